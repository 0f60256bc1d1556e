#pragma once

#include <optional>

#include "platform/scene.h"

namespace zel {

enum class Ease { linear, spring, easeOutExpo };

/// An axis that is not named is left alone.
struct Axes {
    std::optional<float> x{}, y{}, z{};

    static Axes of(Vec3 all) { return {all.x, all.y, all.z}; }
};

struct TweenOptions {
    float time = 1;
    float delay = 0;
    Ease ease = Ease::easeOutExpo;
    bool isLocal = false;
    bool ignoreTimeScale = false;
};

/// A new tween replaces a running one of its kind, but an identical request is dropped.
namespace tween {

void moveTo(Object& object, Axes target, TweenOptions options = {});
void moveFrom(Object& object, Axes start, TweenOptions options = {});
void scaleTo(Object& object, Axes target, TweenOptions options = {});
void scaleFrom(Object& object, Axes start, TweenOptions options = {});
void rotateTo(Object& object, Axes angles, TweenOptions options = {});
/// Covers the renderers of the children too.
void fadeTo(Object& object, float alpha, TweenOptions options = {});
void fadeFrom(Object& object, float alpha, TweenOptions options = {});
void stop(Object& object);

}  // namespace tween
}  // namespace zel
