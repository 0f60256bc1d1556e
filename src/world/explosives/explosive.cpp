/*
 * Takes an explosive from a hit, a countdown or a step on a mine to its single explosion. Each
 * route ends in Explode(), which marks it dead, closes the defusal dialog, calls the subclass's
 * burst() and then vanish(). The object outlives the blast, unseen and without colliders, because
 * the rings that burst() schedules still work from it. Defusing sets isStopped, which halts the
 * countdown and makes Explode() return at once.
 */
#include "world/explosives/explosive.h"

#include "platform/navigation.h"
#include "player/gear/bombs/bomb_defusal.h"
#include "player/life/hit_messages.h"
#include "player/life/life_script.h"
#include "player/tags.h"
#include "state/game_data.h"
#include "world/parts.h"

namespace zel {
namespace {

constexpr float fuseSeconds = 0.1f;
// Must stay above the longest ring delay, 0.3 seconds, since the delayed rings measure from this
// object.
constexpr float lingerSeconds = 3;
constexpr float defuseReach = 1;

}  // namespace

void Explosive::describe(Type<Explosive>& type) {
    type.field("life", &Explosive::life);
    type.field("bombRange", &Explosive::bombRange);
    type.field("bombDamage", &Explosive::bombDamage);
    type.field("timeTickSec", &Explosive::timeTickSec);
    type.field("isTimeBomb", &Explosive::isTimeBomb);
    type.field("islandMine", &Explosive::islandMine);
    type.field("doRaycast", &Explosive::doRaycast);
    type.field("isStopped", &Explosive::isStopped);
    type.field("explosionEffectPrefab", &Explosive::explosionEffectPrefab);
    type.field("ignitorEffectPrefab", &Explosive::ignitorEffectPrefab);
    type.field("isIgnitor", &Explosive::isIgnitor);
    type.field("isDefusable", &Explosive::isDefusable);
    type.field("bombRedLight", &Explosive::bombRedLight);
    type.field("soundTagBomb", &Explosive::soundTagBomb);
    type.state("isDead", &Explosive::isDead);
    type.state("explodeCounter", &Explosive::explodeCounter);
    type.state("partEmmissionRate", &Explosive::partEmmissionRate);
    type.message(hits::bullet, &Explosive::BulletHit);
    type.message(hits::bulletStrong, &Explosive::BulletHit);
    type.message(hits::objectBreak, &Explosive::ObjectBreakHit);
    type.message(hits::melee, &Explosive::MeleeHit);
    type.message(hits::meleeStrong, &Explosive::MeleeHit);
}

void Explosive::onCreate() {
    initialYpos = position().y;
    if (object().nameContains("Bomb")) defuseDialog = scene::find<BombDefusalDialog>("/HUDCamera/BOMBDEFUSALDialog/");
    if (!bombRedLight) bombRedLight = get<Particles>();
    if (islandMine && bombRedLight) bombRedLight->setEmitting(false);
}

void Explosive::onStart() {
    explodeCounter = stepsIn(timeTickSec);
}

void Explosive::onStep() {
    if (!isTimeBomb || isDead || isStopped || islandMine) return;
    if (bombRedLight) quickenLight();
    // A counter of 1 drops to 0 and returns here; the explosion comes in the step after.
    if (explodeCounter > 0) {
        --explodeCounter;
        return;
    }
    Explode();
    isTimeBomb = false;
}

void Explosive::quickenLight() {
    const int total = stepsIn(timeTickSec);
    // The tests run from wide to narrow, and the last that holds wins. With 1200 steps in total,
    // the rate becomes 2 at 600 left, 3 at 300 and 4 at 200.
    if (explodeCounter <= total / 2) partEmmissionRate = 2;
    if (explodeCounter <= total / 4) partEmmissionRate = 3;
    if (explodeCounter <= total / 6) partEmmissionRate = 4;
}

void Explosive::onFrame() {
    if (bombRedLight) bombRedLight->setEmissionRate(static_cast<float>(partEmmissionRate));
    if (!isDefusable || isDead) return;
    offerDefusal();
    if (bombRedLight && isStopped) bombRedLight->setEmitting(false);
}

void Explosive::offerDefusal() {
    if (!defuseDialog || !GameDataScript::mainPlayer) return;
    showDialog(object().distanceTo(*GameDataScript::mainPlayer) <= defuseReach);
    // The dialog is given the time left in steps, not in seconds.
    if (isDefuseUIShown) defuseDialog->setTimer(static_cast<float>(explodeCounter));
}

void Explosive::showDialog(bool shown) {
    // offerDefusal() calls this in each frame, so only a change may pass. An explosive that never
    // had a dialog always returns here, which lets Explode() call it without a check.
    if (shown == isDefuseUIShown) return;
    isDefuseUIShown = shown;
    log::info("{} Defuse UI", shown ? "Show" : "Hide");
    if (shown) {
        defuseDialog->showDefuseUI();
        defuseDialog->setBombObject(object());
    } else {
        defuseDialog->hideDefuseUI();
    }
    BombDefusalScript::isDefusing = false;
}

void Explosive::onTriggerEnter(const Collider& other) {
    if (!islandMine || isDead) return;
    const std::string& tag = other.object().tag();
    if (tag != tags::head && tag != tags::body && tag != tags::destructible && tag != tags::player) return;
    log::info("Mine set off by {}", tag);
    Explode();
}

void Explosive::BulletHit(float damage) {
    if (isDead) return;
    life -= damage;
    // isDead stays false while the fuse burns, so further hits may schedule further calls;
    // Explode() lets only the first through. The delay also makes neighbouring explosives go off
    // one after another instead of inside one call.
    if (life <= 0) TimedExplode(fuseSeconds);
}

void Explosive::TimedExplode(float seconds) {
    after(seconds, [this] { Explode(); });
}

void Explosive::ObjectBreakHit(float damage) {
    if (damage > 0) BulletHit(damage);
}

void Explosive::Explode() {
    if (isStopped || isDead) return;
    // Set before burst(), so that anything the blast sets off finds this one already dead.
    isDead = true;
    showDialog(false);
    burst();
    vanish();
}

void Explosive::showBlast() const {
    if (isIgnitor) {
        spawnAsAuthored(ignitorEffectPrefab, {position().x, initialYpos, position().z});
    } else {
        spawnAsAuthored(explosionEffectPrefab, position());
    }
}

// The object stays a while for its sound and its rings, but must be in nobody's way.
void Explosive::vanish() {
    // The colliders are about to go, and a body still under physics could fall away from the spot
    // where the rings are centred.
    dropRigidBody(object());
    switchOffAll<Renderer>(object());
    switchOffAll<Collider>(object());
    switchOffAll<NavObstacle>(object());
    for (const Ref<Object>& child : object().children()) child->destroy();
    object().destroy(lingerSeconds);
}

std::vector<Ref<Object>> Explosive::livingWithTag(std::string_view tag) {
    auto characters = scene::findAllWithTag(tag);
    std::erase_if(characters, [tag](const Ref<Object>& character) {
        const auto characterLife = character->get<LifeScript>();
        return !characterLife || characterLife->isDead || (tag == tags::body && character->nameContains("Dummy"));
    });
    return characters;
}

}  // namespace zel
