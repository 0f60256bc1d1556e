#include "ai/creatures/zombie_life.h"

#include "player/life/hit_messages.h"
#include "player/spawn.h"
#include "world/parts.h"

namespace zel {

namespace {

constexpr std::string_view ANIM_ATTACKED_G1_L = "damage01";
constexpr std::string_view ANIM_ATTACKED_G1_H = "damage02";
constexpr std::string_view ANIM_DIE_MAN = "death";

// Frames before the corpse is removed.
constexpr int bleedsAt = 100;
constexpr int sinksFrom = 60;

constexpr float fullSinkingSpeed = -0.1f;
constexpr float sinkingEaseSeconds = 20;
constexpr float puddleLift = 0.01f;

}  // namespace

void ZombieLifeScript::describe(Type<ZombieLifeScript>& type) {
    type.field("life", &ZombieLifeScript::life);
    type.field("armor", &ZombieLifeScript::armor);
    type.field("headCollider", &ZombieLifeScript::headCollider);
    type.field("bloodPuddlePrefab", &ZombieLifeScript::bloodPuddlePrefab);
    type.state("isDead", &ZombieLifeScript::isDead);
    type.message(hits::bullet, &ZombieLifeScript::BulletHit);
    type.message(hits::bulletStrong, &ZombieLifeScript::BulletHitStrong);
    type.message(hits::melee, &ZombieLifeScript::MeleeHit);
    type.message(hits::meleeStrong, &ZombieLifeScript::MeleeHitStrong);
    type.message(hits::emp, &ZombieLifeScript::EMPHit);
}

void ZombieLifeScript::BulletHit(float damage) {
    takeHit(damage, {.clip = ANIM_ATTACKED_G1_L, .speed = 1});
}

void ZombieLifeScript::BulletHitStrong(float damage) {
    takeHit(damage, {.clip = ANIM_ATTACKED_G1_H, .speed = 1});
}

void ZombieLifeScript::MeleeHit(float damage) {
    takeHit(damage, {.clip = ANIM_ATTACKED_G1_L, .speed = 1, .restarts = true});
}

void ZombieLifeScript::MeleeHitStrong(float damage) {
    takeHit(damage, {.clip = ANIM_ATTACKED_G1_H, .speed = 1, .restarts = true});
}

void ZombieLifeScript::EMPHit(float damage) {
    takeHit(damage, {.clip = ANIM_ATTACKED_G1_H, .speed = 0.2f, .restarts = true});
}

void ZombieLifeScript::takeHit(float damage, const Cue& reaction) {
    if (damage <= 0 || isDead) return;
    life -= damage;
    if (life <= 0) return PlayDead(*reaction.speed);
    reaction.playOn(ClipPlayer(get<Animation>()));
}

void ZombieLifeScript::PlayDead(float speed) {
    isDead = true;
    switchFirst<Collider>(object(), false);
    if (headCollider) headCollider->setEnabled(false);
    ClipPlayer(get<Animation>()).playOnce(ANIM_DIE_MAN, speed);
}

void ZombieLifeScript::onFrame() {
    if (!isDead) return;
    if (destroyCount <= sinksFrom) {
        moveDownPosition = lerp(moveDownPosition, fullSinkingSpeed, time::delta() / sinkingEaseSeconds);
        object().setPosition(position() + axisUp * moveDownPosition);
        if (destroyCount == 0) return object().destroy();
    }
    if (destroyCount == bleedsAt && headCollider) {
        const Vec3 head = headCollider->position();
        spawnAt(bloodPuddlePrefab, {head.x, position().y + puddleLift, head.z});
    }
    --destroyCount;
}

}  // namespace zel
