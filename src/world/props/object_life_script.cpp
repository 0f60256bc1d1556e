/*
 * Gives props their reactions to hit messages. describe() binds each kind of hit to a handler; in
 * ObjectLifeScript the handlers funnel into loseLife(), which calls PlayDead() once the points run
 * out, while onStep() runs the EMP float and onFrame() the removal. The other scripts answer such
 * messages with a fire, with nothing, or with a spell of power.
 */
#include "world/props/object_life_script.h"

#include "platform/navigation.h"
#include "platform/render.h"
#include "player/life/hit_messages.h"
#include "player/spawn.h"
#include "world/parts.h"
#include "world/sounds.h"

namespace zel {
namespace {

// Taken for an EMP hit whatever damage the message carries, so a life of 100 ends at the
// twentieth.
constexpr float empDamage = 5;
constexpr float floatingForce = 0.1f;
constexpr float lingerSeconds = 3;

}  // namespace

void ObjectLifeScript::describe(Type<ObjectLifeScript>& type) {
    type.field("life", &ObjectLifeScript::life);
    type.field("destroyEffectPrefab", &ObjectLifeScript::destroyEffectPrefab);
    type.field("removeRigidBody", &ObjectLifeScript::removeRigidBody);
    type.field("noRenderRemoval", &ObjectLifeScript::noRenderRemoval);
    type.state("isDead", &ObjectLifeScript::isDead);
    type.state("isEMPhit", &ObjectLifeScript::isEMPhit);
    type.message(hits::bullet, &ObjectLifeScript::BulletHit);
    for (const auto hit : {hits::objectBreak, hits::melee, hits::meleeStrong}) {
        type.message(hit, &ObjectLifeScript::ObjectBreakHit);
    }
    type.message(hits::emp, &ObjectLifeScript::EMPHit);
}

void ObjectLifeScript::onStart() {
    if (removeRigidBody) dropRigidBody(object());
}

void ObjectLifeScript::onStep() {
    if (!isEMPhit) return;
    isEMPhit = !EMPhitDurationCount.tick();
    const auto body = get<RigidBody>();
    if (!body) return;
    // On the step that ends the float isEMPhit is already false, so this line gives gravity back
    // and no more lift is added.
    body->setUseGravity(!isEMPhit);
    if (isEMPhit) body->addForce(axisUp * floatingForce);
}

void ObjectLifeScript::onFrame() {
    // Counts frames from death. At 60 frames a second this comes after about one second, before
    // the three that PlayDead() asks for; below 20 frames a second the latter comes first.
    if (isDead && destroyDelayCount.tick()) object().destroy();
}

void ObjectLifeScript::ObjectBreakHit(float damage) {
    if (damage > 0) loseLife(damage);
}

void ObjectLifeScript::EMPHit(float damage) {
    if (damage <= 0) return;
    loseLife(empDamage);
    // A prop that these points have killed must not start to float.
    if (isDead) return;
    isEMPhit = true;
    EMPhitDurationCount.restart();
}

void ObjectLifeScript::loseLife(float points) {
    // Hits after death are dropped, so they cannot run PlayDead() again.
    if (isDead) return;
    life -= points;
    if (life <= 0) PlayDead();
}

void ObjectLifeScript::PlayDead() {
    isDead = true;
    spawnAt(destroyEffectPrefab, position());
    sounds::playIfIdle(object());
    switchOffAll<Collider>(object());
    switchOffAll<NavObstacle>(object());
    // With noRenderRemoval the rigid body stays as well as the look.
    if (!noRenderRemoval) {
        for (const auto& look : object().getAllBelow<Renderer>()) look->setEnabled(false);
        dropRigidBody(object());
    }
    object().destroy(lingerSeconds);
}

void ObjectBurnScript::describe(Type<ObjectBurnScript>& type) {
    type.field("burningEffectPrefab", &ObjectBurnScript::burningEffectPrefab).required();
    type.field("yOffset", &ObjectBurnScript::yOffset);
    type.message(hits::objectBreak, &ObjectBurnScript::ObjectBreakHit);
}

void ObjectBurnScript::ObjectBreakHit() {
    if (!std::exchange(onlyOnce, true)) spawnAt(burningEffectPrefab, position() + axisUp * yOffset);
}

void ObjectBulletHitScript::describe(Type<ObjectBulletHitScript>& type) {
    type.message(hits::bullet, &ObjectBulletHitScript::BulletHit);
}

void PoweredObjectScript::describe(Type<PoweredObjectScript>& type) {
    type.field("isPowered", &PoweredObjectScript::isPowered);
    type.field("powerUpDurationSec", &PoweredObjectScript::powerUpDurationSec);
    type.field("powerUpEffect", &PoweredObjectScript::powerUpEffect);
    for (const auto hit : {hits::bullet, hits::objectBreak, hits::melee, hits::meleeStrong}) {
        type.message(hit, &PoweredObjectScript::ignoreHit);
    }
    type.message(hits::emp, &PoweredObjectScript::EMPHit);
}

void PoweredObjectScript::onStep() {
    if (isPowered && EMPhitDurationCount.tick()) isPowered = false;
}

void PoweredObjectScript::EMPHit() {
    // A hit while powered is ignored and does not prolong the time.
    if (std::exchange(isPowered, true)) return;
    // The cast applies before the product: 10 gives 11 seconds of steps, and 2.5 gives 3.
    EMPhitDurationCount.start(static_cast<int>(powerUpDurationSec + 1) * time::stepsPerSecond);
    spawnOn(powerUpEffect, position(), object());
    if (const auto source = get<AudioSource>()) source->play();
}

}  // namespace zel
