/*
 * Shows a dialog by centring it and springing it up from 0.3 of its size, and hides it by
 * springing it back down, then moving it to its parking place at full scale.
 */
#include "state/dialogs/pop.h"

#include "platform/tween.h"

namespace zel {
namespace {

constexpr float poppedOutScale = 0.3f;
constexpr float dialogSeconds = 0.3f;
constexpr float parkDelay = 0.2f;

}  // namespace

void popIn(Object& object, float seconds) {
    object.setLocalScale(Vec3{poppedOutScale});
    springTo(object, 1, seconds);
}

void springTo(Object& object, float scale, float seconds) {
    tween::scaleTo(object, {.x = scale, .y = scale},
                   {.time = seconds, .ease = Ease::spring, .isLocal = true, .ignoreTimeScale = true});
}

void showDialog(Object& dialog) {
    // Only x and y are centred; z stays, so the dialog keeps its depth.
    dialog.setLocalPosition({0, 0, dialog.localPosition().z});
    popIn(dialog, dialogSeconds);
}

void parkDialog(Component& owner, Object& dialog, Vec3 parkingPlace) {
    springTo(dialog, poppedOutScale, dialogSeconds);
    owner.after(parkDelay, [parked = Ref<Object>(dialog), parkingPlace] {
        parked->setLocalPosition(parkingPlace);
        parked->setLocalScale(Vec3{1});
    });
}

}  // namespace zel
