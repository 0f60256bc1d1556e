#pragma once

// The questions that rules ask about their objects. A removed object still answers with its last flags.

#include <algorithm>
#include <span>

#include "player/life/life_script.h"

namespace zel {

inline bool isRemoved(const RefBase& thing) {
    return !thing;
}

/// A pickup deactivates itself when it is taken.
inline bool isTaken(const Ref<Object>& pickup) {
    return !pickup->isActive();
}

/// There, but not yet brought in.
inline bool isWaiting(const Ref<Object>& object) {
    return object && !object->isActive();
}

inline bool isDown(const Ref<LifeScript>& life) {
    return !life->isAwakeAndAlive();
}

/// False for something that has been removed.
inline bool isNear(const Ref<Object>& object, const Ref<Object>& place, float metres) {
    return object && object->distanceTo(*place) <= metres;
}

inline bool allRemoved(std::span<const Ref<Object>> things) {
    return std::ranges::all_of(things, isRemoved);
}

inline bool anyRemoved(std::span<const Ref<Object>> things) {
    return std::ranges::any_of(things, isRemoved);
}

inline bool allTaken(std::span<const Ref<Object>> pickups) {
    return std::ranges::all_of(pickups, isTaken);
}

/// Whether everyone has been brought to the place.
inline bool haveArrived(std::span<const Ref<Object>> escorted, const Ref<Object>& place) {
    constexpr float arrivalDistance = 4;
    return std::ranges::all_of(escorted, [&](const Ref<Object>& each) { return isNear(each, place, arrivalDistance); });
}

/// Whether every one of some components has a flag set: `all(bombs, &C4EBombScript::isStopped)`.
template <class Things, class Flag>
bool all(const Things& things, Flag flag) {
    return std::ranges::all_of(things, [&](const auto& each) { return std::invoke(flag, *each); });
}

template <class Things, class Flag>
bool any(const Things& things, Flag flag) {
    return std::ranges::any_of(things, [&](const auto& each) { return std::invoke(flag, *each); });
}

/// Both ends included.
inline bool isBetween(float value, float from, float to) {
    return value >= from && value <= to;
}

/// True the first time that it is asked with the condition holding, and never again.
class Once {
public:
    bool when(bool condition) { return condition && !std::exchange(isDone, true); }
    bool hasHappened() const { return isDone; }

private:
    bool isDone = false;
};

/// Pays for a ZadeDirudo pickup as soon as it has been taken.
class PickupCredit {
public:
    explicit PickupCredit(int value) : techPointValue(value) {}

    void payIfTaken(const Ref<Object>& pickup);
    void reduceForReplay(Object& pickup);
    void withdraw(Object& pickup);

private:
    int techPointValue;
    Once payment;
};

}  // namespace zel
