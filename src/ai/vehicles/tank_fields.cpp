/*
 * Describes the settings, running state and messages that both tank agents share. Each agent's own
 * describe function inherits this one and then adds what is its own. The references marked
 * required are largely those the pursuit and weapon code uses without testing, while turretHead
 * and cannonY are tested there and may be absent.
 */
#include "ai/vehicles/tank.h"
#include "player/noise/sound_flag_expire_script.h"

namespace zel {

void Tank::describe(Type<Tank>& type) {
    type.inherit<PatrolAgent>();
    describeSeats(type);
    type.field("isRunning", &Tank::isRunning);
    type.field("tankOperators", &Tank::tankOperators);
    type.field("walkSpeed", &Tank::walkSpeed);
    type.field("runSpeed", &Tank::runSpeed);
    type.field("posXChar", &Tank::posXChar);
    type.field("posZChar", &Tank::posZChar);
    type.field("aimingPanSpeed", &Tank::aimingPanSpeed);
    type.field("gunRange", &Tank::gunRange);
    type.field("cannonRange", &Tank::cannonRange);
    type.field("cannonAccuracy", &Tank::cannonAccuracy);
    type.field("cannonLoadingInterval", &Tank::cannonLoadingInterval);
    type.field("shellExplodeDelay", &Tank::shellExplodeDelay);
    type.field("shellRange", &Tank::shellRange);
    type.field("turretLife", &Tank::turretLife).required();
    type.field("leftTrackLife", &Tank::leftTrackLife).required();
    type.field("rightTrackLife", &Tank::rightTrackLife).required();
    type.field("engineLife", &Tank::engineLife).required();
    type.field("bodyLife", &Tank::bodyLife).required();
    type.field("lookPoint", &Tank::lookPoint).required();
    type.field("gunY", &Tank::gunY).required();
    // The muzzle points are switched on and off around each flash, and cannonPoint also supplies
    // the first aim point of the turret, so neither may be empty.
    type.field("gunPoint", &Tank::gunPoint).required();
    type.field("gunFireTrail", &Tank::gunFireTrail).required();
    type.field("cannonPoint", &Tank::cannonPoint).required();
    type.field("cannonShellPrefab", &Tank::cannonShellPrefab).required();
    type.field("leftTrack", &Tank::leftTrack);
    type.field("rightTrack", &Tank::rightTrack);
    // Without a turret head the tank does not look for enemies, and its cannon burst does not
    // advance.
    type.field("turretHead", &Tank::turretHead);
    type.field("cannonY", &Tank::cannonY);
    type.field("hitObjectEffect", &Tank::hitObjectEffect);
    type.field("bloodEffect", &Tank::bloodEffect);
    type.field("tankEngineSound", &Tank::tankEngineSound);
    type.field("tankCannonSound", &Tank::tankCannonSound);
    type.field("tankGunSound", &Tank::tankGunSound);
    type.field("allertSound", &Tank::allertSound);
    // These change while the tank runs. The two counts are steps left in a burst: arming refills
    // them, and the weapon steps wear them down.
    type.state("isAttacked", &Tank::isAttacked);
    type.state("gunShootingCount", &Tank::gunShootingCount);
    type.state("cannonShootingCount", &Tank::cannonShootingCount);
    type.state("cannonShootInterval", &Tank::cannonShootInterval);

    type.message(soundSenseMessage, &Tank::SoundSenseMsg);
    type.message("IdleAnim", &Tank::IdleAnim);
    // These two messages refill a burst of 55 steps directly, without the range, crew and view
    // tests that armGun and armCannon make first.
    type.message("MachineGunAttack", &Tank::MachineGunAttack);
    type.message("CannonAttack", &Tank::CannonAttack);
    // The tank accepts these reactions and does nothing with them, because its condition is read
    // from the lives of its parts.
    for (const auto message : vehicles::hitReactions) type.message(message, &Tank::ignoreMessage);
    for (const auto message : vehicles::meleeEvents) type.message(message, &Tank::ignoreMessage);
    for (const auto message : {"WalkingAnim", "RunningAnim", "PlayerGotHit"})
        type.message(message, &Tank::ignoreMessage);
}

}  // namespace zel
