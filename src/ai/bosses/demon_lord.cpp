/*
 * Runs a rooted boss whose state is mainly the clip now playing and how far it has got. The
 * trigger callbacks take or drop `targetObject` and wake him. In the late frame step the follow
 * methods then read the clip's phase to time his power, sounds, damage and flames, and
 * `chooseAttack` comes last to start a new clip. `isAtRest` bars turning and attacking until a
 * growl has nearly ended. Once the crystal's life is gone, `halt` takes the place of all these
 * steps.
 */
#include "ai/bosses/demon_lord.h"

#include "player/life/hit_messages.h"
#include "player/tags.h"
#include "world/parts.h"
#include "world/sounds.h"

namespace zel {

namespace {

constexpr std::string_view ANIM_ATTACKMELEE = "AttackSlam";
constexpr std::string_view ANIM_ATTACKFIREHAND = "AttackFireHand";
constexpr std::string_view ANIM_ATTACKFIREULTI = "AttackUlti";
constexpr std::string_view ANIM_IDLE = "Idle";
constexpr std::string_view ANIM_ATREST = "LayDown";
constexpr std::string_view ANIM_WAKEUP = "WakeUp";
constexpr std::string_view ANIM_GRAWL = "Grawl";

constexpr float slamsWithin = 10;
constexpr float burnsWithin = 50;
constexpr float slamDamage = 400;
constexpr float summonDelay = 2;
constexpr float firePitch = 3;

// Switches the flame's collider together with its particles. The callers repeat this in frame
// after frame of a phase, so particles that already play are not started again.
void setBurning(Particles& flame, bool on) {
    switchFirst<Collider>(flame.object(), on);
    if (!on) return flame.stop();
    if (!flame.isPlaying()) flame.play();
}

// Asks the collider, not the particles, so a flame counts as out at once, even if its last
// particles still fade. A flame with no collider never counts as burning.
bool isBurning(const Particles& flame) {
    const auto volume = flame.get<Collider>();
    return volume && volume->isEnabled();
}

}  // namespace

void AI_DiabloScript::describe(Type<AI_DiabloScript>& type) {
    type.inherit<RootedBoss>();
    type.startOrder(1);  // After the zones of its flames, which switch their volumes on.
    type.field("melleeAttackInterval", &AI_DiabloScript::melleeAttackInterval);
    type.field("fireHandAttackInterval", &AI_DiabloScript::fireHandAttackInterval);
    type.field("ultiAttackInterval", &AI_DiabloScript::ultiAttackInterval);
    type.field("flameEffect1", &AI_DiabloScript::flameEffect1);
    type.field("flameEffect2", &AI_DiabloScript::flameEffect2);
    type.field("flameEffect3", &AI_DiabloScript::flameEffect3);
    type.field("flameEffect4", &AI_DiabloScript::flameEffect4);
    type.field("flameEffectUlti", &AI_DiabloScript::flameEffectUlti).required();
    type.field("flameEffectHand", &AI_DiabloScript::flameEffectHand).required();
    type.field("SlamEffect", &AI_DiabloScript::SlamEffect).required();
    type.field("powerCrystal", &AI_DiabloScript::powerCrystal).required();
    type.field("grawlSound", &AI_DiabloScript::grawlSound);
    type.field("attackSlamSound", &AI_DiabloScript::attackSlamSound);
    type.field("isAtRest", &AI_DiabloScript::isAtRest);
    type.field("isWakeActive", &AI_DiabloScript::isWakeActive);
    type.field("summonEnemies", &AI_DiabloScript::summonEnemies);
    type.field("summonScript", &AI_DiabloScript::summonScript);
    type.state("isWaking", &AI_DiabloScript::isWaking);
    type.message("WakeUp", &AI_DiabloScript::WakeUp);
}

void AI_DiabloScript::onCreate() {
    // `onLateFrame` reads this without a null check, so the crystal must carry an
    // `ObjectLifeScript`.
    crystalLife = powerCrystal->get<ObjectLifeScript>();
}

void AI_DiabloScript::onStart() {
    melleeAttackPauseCount = pauseOf(melleeAttackInterval);
    fireHandAttackPauseCount = pauseOf(fireHandAttackInterval);
    ultiAttackPauseCount = pauseOf(ultiAttackInterval);
    // Or his first turn would snap him round to face the world's origin.
    targetLerpValue = position() + object().forward() * slamsWithin;
    isAtRest ? clips().playOnce(ANIM_ATREST) : growl();
    // Flames and crystal stay hidden until `followGrowl` shows them, also when he starts awake and
    // growls at once.
    showPower(false);
    setBurning(*flameEffectUlti, false);
    setBurning(*flameEffectHand, false);
}

void AI_DiabloScript::WakeUp() {
    // Nothing here clears this again, so `onTriggerEnter` does not wake him a second time. The
    // message reaches this method without a look at `isWakeActive`.
    isWaking = true;
    if (isAtRest) clips().playOnce(ANIM_WAKEUP, 0.4f);
}

void AI_DiabloScript::onTriggerEnter(const Collider& other) {
    if (!isWakeActive || other.object().tag() != tags::player) return;
    // The target is kept even while he sleeps, so that he can turn and attack as soon as the growl
    // has cleared `isAtRest`.
    targetObject = other.object();
    if (!isWaking && isAtRest) WakeUp();
}

void AI_DiabloScript::onTriggerStay(const Collider& other) {
    if (isBody(other) && !isAtRest && targetObject) turnToTarget();
}

void AI_DiabloScript::onTriggerExit(const Collider& other) {
    if (!isBody(other) || !targetObject) return;
    targetObject.reset();
    growl();
}

void AI_DiabloScript::onLateFrame() {
    if (crystalLife->life <= 0) return halt();
    // A paused clip would stay in the window of a sound, and start it again in every frame.
    if (time::delta() == 0) return;
    // The phase from 0.9 to 1 can span several frames. `growl` returns while its own clip plays,
    // so only the first of them starts it and summons.
    if (isInPhase(ANIM_WAKEUP, 0.9f)) growl();
    followGrowl();
    followSlam();
    followFlames();
    if (targetObject && !isAtRest) chooseAttack();
}

void AI_DiabloScript::growl() {
    if (clips().isPlayingAny({ANIM_ATREST, ANIM_GRAWL})) return;
    clips().playOnce(ANIM_GRAWL, 0.7f);
    clips().thenLoop(ANIM_IDLE);
    if (!summonEnemies || !summonScript) return;
    summonScript->SummonGroupTimed(summonDelay, summonIndex);
    // The next growl summons the next kind and the last is followed by the first: with 3 prefabs
    // the index runs 0, 1, 2, 0. An empty list keeps it at 0, which `SummonGroup` then refuses.
    if (++summonIndex >= std::ssize(summonScript->prefabToSummon)) summonIndex = 0;
}

void AI_DiabloScript::showPower(bool shown) const {
    for (const Ref<Particles>& flame : {flameEffect1, flameEffect2, flameEffect3, flameEffect4}) {
        if (flame) flame->object().setActive(shown);
    }
    powerCrystal->setActive(shown);
}

void AI_DiabloScript::followGrowl() {
    if (isInPhase(ANIM_GRAWL, 0.2f, 0.21f)) sounds::playOneShot(object(), grawlSound);
    if (isInPhase(ANIM_GRAWL, 0.3f)) showPower(true);
    // From here on he may turn and attack. A first growl that is cut short before this phase
    // leaves him at rest.
    if (isInPhase(ANIM_GRAWL, 0.9f)) isAtRest = false;
}

void AI_DiabloScript::followSlam() const {
    if (!clips().isPlaying(ANIM_ATTACKMELEE)) return SlamEffect->stop();
    if (!isInPhase(ANIM_ATTACKMELEE, 0.3f, 0.33f) || SlamEffect->isPlaying()) return;
    SlamEffect->play();
    if (targetObject) targetObject->send(hits::meleeStrong, slamDamage);
    sounds::playOneShot(object(), attackSlamSound);
}

void AI_DiabloScript::followFlames() const {
    Particles& hand = *flameEffectHand;
    Particles& ultimate = *flameEffectUlti;
    // The hand burns from 0.3 to 0.8 of its own clip. In the ultimate it burns from 0.1 to 0.4,
    // before the great flame takes over from 0.41 to 0.9. Between a window that lights and one
    // that puts out, nothing is switched, so the flame burns on.
    if (isInPhase(ANIM_ATTACKFIREHAND, 0.3f, 0.4f) || isInPhase(ANIM_ATTACKFIREULTI, 0.1f, 0.2f))
        setBurning(hand, true);
    if (isInPhase(ANIM_ATTACKFIREHAND, 0.8f) || isInPhase(ANIM_ATTACKFIREULTI, 0.4f)) setBurning(hand, false);
    if (isInPhase(ANIM_ATTACKFIREULTI, 0.41f, 0.5f)) setBurning(ultimate, true);
    // This is also true while any other clip plays, so the great flame cannot outlast its own.
    if (!isInPhase(ANIM_ATTACKFIREULTI, 0, 0.9f)) setBurning(ultimate, false);
    if (clips().isPlayingAny({ANIM_ATTACKFIREHAND, ANIM_ATTACKFIREULTI}))
        soundFire(isBurning(hand) || isBurning(ultimate));
    // Puts out a hand flame whose clip was broken off before the phase that would have done so.
    if (clips().isPlaying(ANIM_IDLE)) {
        setBurning(hand, false);
        setBurning(ultimate, false);
    }
}

void AI_DiabloScript::soundFire(bool isOn) const {
    const auto source = get<AudioSource>();
    if (!source) return;
    source->pitch = isOn ? firePitch : 1;
    isOn ? sounds::playIfIdle(object()) : source->stop();
}

void AI_DiabloScript::halt() const {
    // This must come before the colliders are switched off, since `isBurning` reads them. As
    // `halt` runs in every frame after the crystal breaks, the test also keeps it from stopping
    // the audio source again and again.
    if (isBurning(*flameEffectHand) || isBurning(*flameEffectUlti)) soundFire(false);
    setBurning(*flameEffectHand, false);
    setBurning(*flameEffectUlti, false);
    SlamEffect->stop();
}

void AI_DiabloScript::chooseAttack() {
    const float away = object().distanceTo(*targetObject);
    if (away < slamsWithin) return attack(melleeAttackPauseCount, ANIM_ATTACKMELEE, 0.7f, 0);
    if (away > burnsWithin) return;
    if (rangeAttackSwitch) {
        attack(fireHandAttackPauseCount, ANIM_ATTACKFIREHAND, 0.6f, ClipPlayer::usualFade);
    } else {
        attack(ultiAttackPauseCount, ANIM_ATTACKFIREULTI, 0.6f, ClipPlayer::usualFade);
    }
    // The turn passes in each frame at this range, whether or not an attack began, so each flame's
    // pause is ticked only in every second frame. An interval of 300 lets one in 301 calls
    // through, which makes about 602 frames.
    rangeAttackSwitch = !rangeAttackSwitch;
}

void AI_DiabloScript::attack(StepTimer& pause, std::string_view clip, float speed, float idleFade) const {
    // The pause is ticked before the clip is checked, so it also runs during the attack. A turn
    // that falls due while the clip still plays is used up, and the next comes a full interval
    // later.
    if (!pause.tick() || clips().isPlaying(clip)) return;
    clips().playOnce(clip, speed);
    clips().thenLoop(ANIM_IDLE, idleFade);
}

bool AI_DiabloScript::isInPhase(std::string_view clip, float from, float to) const {
    const float phase = clips().normalizedTime(clip);
    return clips().isPlaying(clip) && phase >= from && phase <= to;
}

}  // namespace zel
