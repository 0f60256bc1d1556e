/*
 * Enters the world's components into the registry it is handed, each under a string equal to its
 * class name. Scene text refers to components by such strings, as the tests do with
 * MachineLifeScript: {life: 9000}, so an entry here ties a word in a definition to a C++ type. The
 * function keeps no state of its own, and it needs the full definition of each class, hence the
 * long list of includes.
 */
#include "world/types.h"

#include "world/doors/enclosures.h"
#include "world/doors/hexa_gate_animations.h"
#include "world/doors/room_door_script.h"
#include "world/doors/security_gates.h"
#include "world/doors/teleport_script.h"
#include "world/explosives/c4e_bomb_script.h"
#include "world/explosives/cryo_tank_script.h"
#include "world/explosives/explosion_mat.h"
#include "world/machines/aiming_turrets.h"
#include "world/machines/machine_life_script.h"
#include "world/machines/mounted_cannon_script.h"
#include "world/machines/turret.h"
#include "world/machines/turret_life_script.h"
#include "world/props/collectible_object.h"
#include "world/props/damage_zones.h"
#include "world/props/death_watchers.h"
#include "world/props/nav_mesh_hole_script.h"
#include "world/props/object_life_script.h"
#include "world/props/set_dressing.h"
#include "world/props/switches.h"
#include "world/props/triggers.h"
#include "world/scripted/cinematic_cameras.h"
#include "world/scripted/helicopter.h"
#include "world/scripted/sleep_spell.h"
#include "world/scripted/train.h"

namespace zel {

// The class and its string are written separately and the compiler does not compare them. Renaming
// a class therefore leaves the string as it was, and changing a string cuts off the definitions
// that still use the old one. A new component needs its header above as well as a line here.
void addWorldTypes(Registry& types) {
    types.add<C4EBombScript>("C4EBombScript");
    types.add<CryoTankScript>("CryoTankScript");
    types.add<ExplosionMat>("ExplosionMat");

    types.add<CSingleBarrelTurretScript>("CSingleBarrelTurretScript");
    types.add<DoubleBarrelTurretScript>("DoubleBarrelTurretScript");
    types.add<ElectricTurretAIScript>("ElectricTurretAIScript");
    types.add<MachineLifeScript>("MachineLifeScript");
    types.add<MountedCannonScript>("MountedCannonScript");
    types.add<TurretAIScript>("TurretAIScript");
    types.add<TurretLifeScript>("TurretLifeScript");

    types.add<CollectibleObject>("CollectibleObject");
    types.add<AreaDamage>("AreaDamage");
    types.add<FireBeamDamage>("FireBeamDamage");
    types.add<PlantColliderDamageScript>("PlantColliderDamageScript");
    types.add<DamageColliderScript>("DamageColliderScript");
    types.add<DestructibleDoorScript>("DestructibleDoorScript");
    // Definitions can also take a component away by its name: one demon lord test passes
    // DisableOnDeath: remove, so that he is not swapped for his corpse.
    types.add<DisableOnDeath>("DisableOnDeath");
    types.add<EnableOnDeath>("EnableOnDeath");
    types.add<InstantiateOnDeath>("InstantiateOnDeath");
    types.add<NavMeshHoleScript>("NavMeshHoleScript");
    types.add<ObjectLifeScript>("ObjectLifeScript");
    types.add<ObjectBurnScript>("ObjectBurnScript");
    types.add<ObjectBulletHitScript>("ObjectBulletHitScript");
    types.add<PoweredObjectScript>("PoweredObjectScript");
    types.add<AnimatorStarterScript>("AnimatorStarterScript");
    types.add<RandomizeObjScale>("RandomizeObjScale");
    types.add<OnOffObjectState>("OnOffObjectState");
    types.add<CopyRotation>("CopyRotation");
    types.add<EnableObjectsTrigger>("EnableObjectsTrigger");
    types.add<DisableObjectTrigger>("DisableObjectTrigger");
    types.add<ChildObjectEnabler>("ChildObjectEnabler");
    types.add<PushingRigidBody>("PushingRigidBody");

    types.add<CryoPodScirpt>("CryoPodScirpt");
    types.add<MonsterTrap>("MonsterTrap");
    types.add<HexaGateAnimations>("HexaGateAnimations");
    types.add<RoomDoorScript>("RoomDoorScript");
    types.add<GateDualTriggerScript>("GateDualTriggerScript");
    types.add<GateTriggerScript>("GateTriggerScript");
    types.add<TeleportScript>("TeleportScript");

    types.add<CinematicCamerasKingAndPlayer>("CinematicCamerasKingAndPlayer");
    types.add<SleepSpell>("SleepSpell");
    types.add<HelicopterMain>("HelicopterMain");
    types.add<HelicopterEngineStart>("HelicopterEngineStart");
    types.add<HelicopterFlightStart>("HelicopterFlightStart");
    // These two work as a pair: the side hit holds a reference to a train engine, whose
    // isFastEnoughToHurt() needs a running train and a currentSpeed above 2, which is over 0.2 of
    // travel in the last frame.
    types.add<TrainEngineScript>("TrainEngineScript");
    types.add<TrainSideHitScript>("TrainSideHitScript");
}

}  // namespace zel
