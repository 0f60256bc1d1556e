/*
 * Judges a finger's press on an object: whether it landed there, whether the object is still
 * moving, and what was reached.
 */
#include "playtest/fingers.h"

#include "platform/tween.h"

namespace zel::playtest {

bool isPressedBy(const Object& object, const Ref<Object>& reached) {
    if (!reached) return false;
    if (object.get<Button>()) return reached.get() == &object;
    return object.isWithin(*reached) || reached->isWithin(object);
}

bool isSettling(const Object& object) {
    // A tween on any parent carries the object along too.
    for (const Object* part = &object; part; part = part->parent().get()) {
        if (tween::isRunning(*part)) return true;
    }
    return false;
}

std::string describeReached(const Ref<Object>& reached) {
    return reached ? reached->path() : "nothing";
}

}  // namespace zel::playtest
