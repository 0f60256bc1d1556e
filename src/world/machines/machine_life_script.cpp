/*
 * Turns hits into lost life for a machine or one of its parts, then plays out its death step by
 * step. Bullet, melee and EMP messages all end in takeHit, which flags the attack, subtracts what
 * the armour lets through and calls PlayDead once no life remains. From then on onStep drives
 * stepWreck, whose countdown decides when the wreck burns, sinks and is removed. The main player's
 * own object also draws its life from the game data, and its death changes the music.
 */
#include "world/machines/machine_life_script.h"

#include "player/life/damage.h"
#include "player/life/hit_messages.h"
#include "player/tags.h"
#include "state/game_data.h"
#include "state/sound/mission_music.h"
#include "world/parts.h"

namespace zel {
namespace {

// Steps before the wreck is removed.
constexpr int burnsAt = 200;
// The countdown starts at 260, so fire breaks out 60 steps after death and the sinking starts 160
// steps after it.
constexpr int sinksFrom = 100;

constexpr float fullSinkingSpeed = -0.1f;

void spawnUnder(const Ref<Object>& effect, Vec3 point, const Ref<Object>& parent) {
    if (const Ref<Object> copy = spawnAsAuthored(effect, point)) copy->setParent(parent);
}

}  // namespace

void MachineLifeScript::describe(Type<MachineLifeScript>& type) {
    type.field("life", &MachineLifeScript::life);
    type.field("armor", &MachineLifeScript::armor);
    type.field("isDestructible", &MachineLifeScript::isDestructible);
    type.field("isExplosive", &MachineLifeScript::isExplosive);
    type.field("instantExplode", &MachineLifeScript::instantExplode);
    type.field("disableMelleeDamage", &MachineLifeScript::disableMelleeDamage);
    type.field("smokesPrefab", &MachineLifeScript::smokesPrefab);
    type.field("destroyExplosion", &MachineLifeScript::destroyExplosion);
    type.state("remainingLife", &MachineLifeScript::remainingLife);
    type.state("isDead", &MachineLifeScript::isDead);
    type.state("isAttacked", &MachineLifeScript::isAttacked);
    type.state("isEMPhit", &MachineLifeScript::isEMPhit);
    type.shared("enemyTankCount", enemyTankCount);
    type.shared("enemyVehicleCount", enemyVehicleCount);
    for (const auto hit : {hits::bullet, hits::bulletStrong, hits::cannon, hits::objectBreak}) {
        type.message(hit, &MachineLifeScript::BulletHit);
    }
    for (const auto hit : {hits::melee, hits::meleeStrong}) type.message(hit, &MachineLifeScript::MeleeHit);
    // With an empty handler, sleep hits neither hurt nor raise isAttacked.
    for (const auto hit : {hits::sleep, hits::playerSleep}) type.message(hit, &MachineLifeScript::ignoreHit);
    type.message(hits::emp, &MachineLifeScript::EMPHit);
}

void MachineLifeScript::setLife(int lifeValue, int armorValue) {
    remainingLife = life = static_cast<float>(lifeValue);
    armor = static_cast<float>(armorValue);
}

void MachineLifeScript::onCreate() {
    // This has to precede onStart, which copies life into remainingLife.
    if (isMainPlayer()) life = static_cast<float>(GameDataScript::getRemainingLife());
}

void MachineLifeScript::onStep() {
    if (isDead) stepWreck();
    if (isEMPhit && EMPhitDurationCount.tick()) isEMPhit = false;
    // Only the main player's flag lapses here; other machines stay flagged.
    if (isAttacked && isMainPlayer() && resetIsAttackedCounter.tick()) isAttacked = false;
}

void MachineLifeScript::onTriggerEnter(const Collider& other) {
    if (!isMainPlayer() && other.object().tag() == tags::player) isAttacked = true;
}

void MachineLifeScript::EMPHit(float damage) {
    // Damage comes first, so a machine that this hit kills is not stunned as well.
    BulletHit(damage);
    if (damage <= 0 || isDead) return;
    isEMPhit = true;
    EMPhitDurationCount.restart();
}

void MachineLifeScript::takeHit(float damage, bool hurts) {
    // Raised even by a hit that does no harm, such as a bullet of zero damage.
    isAttacked = true;
    resetIsAttackedCounter.restart();
    if (!hurts || isDead) return;
    remainingLife -= damageAfterArmor(damage, armor);
    if (remainingLife <= 0) PlayDead();
}

void MachineLifeScript::PlayDead() {
    // From here takeHit returns before it reaches PlayDead, so one death is counted once.
    isDead = true;
    switchFirst<Collider>(object(), false);
    if (isMainPlayer()) {
        if (const auto music = scene::find<MusicScript>("GameMusic")) music->setHeartBeatMusic();
        GameDataScript::addNumOfPlayerDeaths();
    }
    if (object().nameContains("AI_Panzer")) ++enemyTankCount;
    if (object().nameContains("AI_Vehicle")) ++enemyVehicleCount;
}

void MachineLifeScript::stepWreck() {
    // instantExplode starts the sinking, and the explosion with it, on the first step after death.
    if (isDestructible && (destroyCount <= sinksFrom || instantExplode)) {
        sink();
        if (destroyCount == 0) return object().destroy();
    }
    if (destroyCount == burnsAt) catchFire();
    // A wreck that stays rests at zero, below burnsAt, so it does not catch fire again.
    if (destroyCount > 0) --destroyCount;
}

void MachineLifeScript::sink() {
    // This runs on each sinking step, and the exchange lets only the first one explode.
    if (isExplosive && !std::exchange(isExploded, true)) spawnUnder(destroyExplosion, position(), object());
    // The speed itself is eased, so the wreck starts slowly: with steps of 0.02 s, the first moves
    // it 0.0001 m.
    moveDownPosition = lerp(moveDownPosition, fullSinkingSpeed, time::stepSeconds / 20);
    object().setPosition(position() + axisUp * moveDownPosition);
}

void MachineLifeScript::catchFire() {
    // The smoke outlives a part that is about to go.
    const Ref<Object> holder = isDestructible ? object().parent() : Ref<Object>(object());
    spawnUnder(smokesPrefab, position(), holder);
    if (isExplosive) spawnUnder(destroyExplosion, position(), holder);
}

bool MachineLifeScript::isMainPlayer() const {
    return name() == mainPlayerName;
}

}  // namespace zel
