/*
 * Makes a placed noise known to those who can hear it and keeps the number of noise flags down. On
 * start a flag finds its kind by its object's name, removes the weaker flags within its range,
 * then tells the listeners; later it may tell them again until its timer destroys it. A name not
 * in the table leaves the flag without a kind, and it then only waits to expire. Gunfire flags
 * share a count, which shortens their lives when there are too many.
 */
#include "player/noise/sound_flag_expire_script.h"

#include "player/life/life_script.h"
#include "player/same_floor.h"
#include "player/tags.h"

namespace zel {

struct NoiseKind {
    std::string_view name;
    NoiseLevel level;
    int family;
    int drowns;  ///< The families whose flags it removes within its range.
};

namespace {

// Single bits, so that one `drowns` value can hold several families. A bomb drowns 1 + 2 + 4 + 8 =
// 15, which leaves gunfire at 16 untouched.
enum Family { step = 1, knock = 2, blast = 4, fall = 8, gunfire = 16, other = 32 };

constexpr NoiseKind kinds[] = {
    {"SoundTagFootstep(Clone)", minorNoise, step, knock},
    {"SoundTagSmallObjects(Clone)", minorNoise, knock, step | knock},
    {"SoundTagObjectHit(Clone)", minorNoise, knock, step | knock},
    {"SoundTagMeleeAttack(Clone)", majorNoise, other, step | knock},
    {"SoundTagObjects(Clone)", majorNoise, other, 0},
    {"SoundTagSleeping(Clone)", majorNoise, fall, 0},
    {"SoundTagBomb(Clone)", majorNoise, blast, step | knock | blast | fall},
    {"SoundTagHGun1(Clone)", majorNoise, gunfire, step | knock | blast | fall},
    {"SoundTagHGun2(Clone)", majorNoise, gunfire, step | knock | blast | fall},
    {"SoundTagShotGun(Clone)", majorNoise, gunfire, step | knock | blast | fall},
};

constexpr float tankHearing = 1;
constexpr float sameFloorHeight = 2;  ///< Minor noises do not carry to other floors.

const NoiseKind* kindOf(const Object& flag) {
    // The match is exact, "(Clone)" included, so renaming a template silences its flags.
    const auto found = std::ranges::find(kinds, flag.name(), &NoiseKind::name);
    return found == std::end(kinds) ? nullptr : found;
}

bool isGunfire(const NoiseKind* kind) {
    return kind && kind->family == gunfire;
}

/// How far beyond a noise's own range the listener hears; nothing for one who hears nothing.
std::optional<float> hearingOf(const Object& listener) {
    // Comes before the life check, so a tank hears whether or not it has a LifeScript.
    if (listener.tag() == tags::body && listener.nameContains("AI_Panzer")) return tankHearing;
    const auto life = listener.get<LifeScript>();
    if (life && life->isAwakeAndAlive()) return life->hearingSensitivity;
    return std::nullopt;
}

}  // namespace

void SoundFlagExpireScript::describe(Type<SoundFlagExpireScript>& type) {
    type.field("expiration", &SoundFlagExpireScript::expiration);
    type.field("audibleRange", &SoundFlagExpireScript::audibleRange);
    type.field("isActiveNotify", &SoundFlagExpireScript::isActiveNotify);
    type.field("gunfireTagsLimit", &SoundFlagExpireScript::gunfireTagsLimit);
    type.state("expireCount", &SoundFlagExpireScript::expireCount);
    type.shared("gunfireTagsCount", gunfireTagsCount);
}

void SoundFlagExpireScript::onStart() {
    expireCount.start(stepsIn(expiration));
    kind = kindOf(object());
    if (!kind) return;
    // Counted only once the kind is known. A flag destroyed before its start still has no kind, so
    // onDestroy does not subtract it either.
    if (isGunfire(kind)) ++gunfireTagsCount;
    removeWeakerFlags();
    tellAllies();
    tellEnemies();
}

void SoundFlagExpireScript::onStep() {
    if (expireCount.tick()) object().destroy();
    // With the default ten-second life this repeats once, at seven seconds. The test for a kind
    // matters because tell reads it unchecked.
    if (kind && isActiveNotify && notifyCount.tick()) {
        tellEnemies();
        tellAllies();
    }
}

void SoundFlagExpireScript::onLateFrame() {
    const bool isCrowded = isGunfire(kind) && gunfireTagsCount >= gunfireTagsLimit;
    // The limit includes this flag. Its first second is spared, and only the timer is cut here,
    // leaving the removal to onStep.
    if (isCrowded && expireCount.elapsed() > stepsIn(1)) expireCount.setRemaining(0);
}

void SoundFlagExpireScript::onDestroy() {
    if (isGunfire(kind)) --gunfireTagsCount;
}

void SoundFlagExpireScript::removeWeakerFlags() const {
    for (const Ref<Object>& flag : scene::findAllWithTag(tags::soundFlag)) {
        if (flag.get() == &object() || flag->distanceTo(object()) > audibleRange) continue;
        // Looked up by name, because a flag that has not started yet has no kind of its own. Both
        // pointers lead into the one table, so equal pointers mean the same kind.
        const NoiseKind* itsKind = kindOf(*flag);
        // Of two blasts in one frame the later stays. If each removed the other, nobody could come and look.
        if (itsKind == kind && !flag->get<SoundFlagExpireScript>()->kind) continue;
        if (itsKind && (kind->drowns & itsKind->family) != 0) flag->destroy();
    }
}

void SoundFlagExpireScript::tellAllies() const {
    // Allies react to gunfire alone, while enemies are told of every kind.
    if (!isGunfire(kind)) return;
    for (const Ref<Object>& ally : scene::findAllWithTag(tags::player)) tell(*ally);
}

void SoundFlagExpireScript::tellEnemies() const {
    for (const Ref<Object>& enemy : scene::findAllWithTag(tags::body)) tell(*enemy);
}

void SoundFlagExpireScript::tell(Object& listener) const {
    const std::optional<float> hearing = hearingOf(listener);
    // The two distances add up: a range of 10 and a sensitivity of 1 reach 11 metres. No value at
    // all, unlike a sensitivity of 0, means deaf.
    if (!hearing || listener.distanceTo(object()) > audibleRange + *hearing) return;
    if (kind->level == minorNoise && !isOnSameFloor(object(), listener, sameFloorHeight)) return;
    listener.send(soundSenseMessage, static_cast<int>(kind->level), Receiver::optional);
}

}  // namespace zel
