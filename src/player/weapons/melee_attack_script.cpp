/*
 * Turns the touch of a fist's volume into one hit for each target in a blow. The tag decides who
 * can be struck and whether the object or its root takes the hit; the fist's name then picks the
 * left or right strike, which sets the message and the damage. The list of struck targets lasts
 * until the volume is seen switched off. Swords only write a log line.
 */
#include "player/weapons/melee_attack_script.h"

#include "player/gear/gun_selection_script.h"
#include "player/life/hit_messages.h"
#include "player/noise/player_sfx_script.h"
#include "player/tags.h"
#include "player/weapons/guns.h"
#include "state/game_data.h"
#include "state/mission/mission_monitor.h"

namespace zel {
namespace {

constexpr float leftHandDamage = 50;
constexpr float suitBonus = 100;
constexpr float propPushForce = 300;
// Straight behind the target the angle is 180, and face to face it is 0, so 120 admits anyone
// within 60 degrees of its back.
constexpr float behindAngle = 120;  ///< Between the target's facing and the way to the player.

float bonusOf(const Object& player) {
    return player.layer() == layers::suit ? suitBonus : 0;
}

/// The right hand strikes with whatever it holds.
float rightHandDamage(const Object& player) {
    const auto selection = player.get<GunSelectionScript>();
    // A player without the selection component strikes as if unarmed, for 25. With a pistol in the
    // suit the damage is 30 + 100 = 130.
    switch (selection ? selection->selectedGunIndex : guns::unarmed) {
        case guns::pistol: return 30;
        case guns::magnum: return 40;
        case guns::shotgun: return 60;
        default: return 25;
    }
}

void strikeWithLeft(const Object& player, Object& target) {
    target.send(hits::meleeStrong, leftHandDamage + bonusOf(player));
    if (target.tag() != tags::destructible) return;
    // Only destructible objects are pushed, and only those with a rigid body; the damage is sent
    // either way.
    if (const auto body = target.get<RigidBody>()) body->addForce(player.forward() * propPushForce);
}

void strikeWithRight(const Object& player, Object& target) {
    const float damage = rightHandDamage(player) + bonusOf(player);
    if (target.tag() == tags::destructible) {
        target.send(hits::melee, damage);
        // Hitting a prop with the right hand also leaves a noise at the player's position, not at
        // the prop's.
        if (const auto noises = player.get<SoundSensingFlagsScript>()) noises->placetagObjectHit(player.position());
        return;
    }
    const bool isFromBehind = angleBetween(player.position() - target.position(), target.forward()) >= behindAngle;
    // The name checked is that of the target's root. Robots take a plain melee hit even from
    // behind and don't add to the sleep count.
    if (!isFromBehind || target.nameContains("Robot")) return target.send(hits::melee, damage);
    target.send(hits::sleep, damage);
    ++MissionMonitor::playerMeleeSleepHits;
}

}  // namespace

void MeleeAttackScript::describe(Type<MeleeAttackScript>& type) {
    type.field("hitEffect", &MeleeAttackScript::hitEffect);
}

void MeleeAttackScript::onStep() {
    // The volume must be off during a step before the same target can be struck again.
    if (!get<Collider>()->isEnabled()) struck.clear();
}

void MeleeAttackScript::onTriggerEnter(const Collider& other) {
    const std::string& tag = other.object().tag();
    if (tag != tags::head && tag != tags::body && tag != tags::destructible && tag != tags::player) return;
    // Head and body resolve to the same root here, which is what lets the list below recognise
    // them as one target.
    Object& target = tag == tags::destructible ? other.object() : other.object().root();
    // The player's own tag is accepted above, so this keeps a fist from striking the body it hangs
    // on.
    if (object().isWithin(target) || std::ranges::count(struck, Ref<Object>(target)) > 0) return;
    struck.emplace_back(target);

    const Object& player = *GameDataScript::mainPlayer;
    spawnAt(hitEffect, position());
    if (const auto sounds = player.get<PlayerSFXScript>()) sounds->PlayMeleeHit(0);
    // The names carry the "(Clone)" ending of spawned copies. A fist under another name still
    // shows the effect and plays the sound, but deals no damage.
    if (name() == "MeleeLhand(Clone)") strikeWithLeft(player, target);
    if (name() == "MeleeRhand(Clone)") strikeWithRight(player, target);
}

void SwordCollissionScript::onTriggerEnter(const Collider& other) {
    const std::string& tag = other.object().tag();
    if (tag == tags::player || tag == tags::destructible) log::info("Sword Collided {}", tag);
}

}  // namespace zel
