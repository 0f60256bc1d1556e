#include "state/dialogs/pop.h"

#include "platform/tween.h"

namespace zel {

void popIn(Object& object, float seconds) {
    object.setLocalScale(Vec3{poppedOutScale});
    springTo(object, 1, seconds);
}

void springTo(Object& object, float scale, float seconds) {
    tween::scaleTo(object, {.x = scale, .y = scale},
                   {.time = seconds, .ease = Ease::spring, .isLocal = true, .ignoreTimeScale = true});
}

}  // namespace zel
