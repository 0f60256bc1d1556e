#pragma once

#include <optional>

#include "platform/scene.h"

namespace zel {

enum class Ease {
    linear,
    spring,
    easeInQuad,
    easeInExpo,
    easeOutExpo,
    easeInOutExpo,
    easeInOutSine,
    easeOutBounce,
    easeInOutBounce,
};

/// How far along a tween is when `progress` (0..1) of its time has passed. A spring overshoots 1.
float eased(Ease ease, float progress);

/// An axis that is not named is left alone.
struct Axes {
    std::optional<float> x{}, y{}, z{};

    static Axes of(Vec3 all) { return {all.x, all.y, all.z}; }
    bool operator==(const Axes&) const = default;
};

struct TweenOptions {
    float time = 1;
    float delay = 0;
    Ease ease = Ease::easeOutExpo;
    bool isLocal = false;  ///< For moves and `rotateTo`; a scale is always local.
    bool ignoreTimeScale = false;
    bool includeChildren = true;  ///< For fades.

    bool operator==(const TweenOptions&) const = default;
};

/// A new tween replaces a running one of its kind, but an identical request is dropped.
namespace tween {

void moveTo(Object& object, Axes target, TweenOptions options = {});
void moveFrom(Object& object, Axes start, TweenOptions options = {});
void scaleTo(Object& object, Axes target, TweenOptions options = {});
void scaleFrom(Object& object, Axes start, TweenOptions options = {});
void rotateTo(Object& object, Axes angles, TweenOptions options = {});
/// Turns by so much more about the object's own axes.
void rotateAdd(Object& object, Axes angles, TweenOptions options = {});
void fadeTo(Object& object, float alpha, TweenOptions options = {});
void fadeFrom(Object& object, float alpha, TweenOptions options = {});
void stop(Object& object);
bool isRunning(const Object& object);

}  // namespace tween

class Run;
void addTweenSystem(Run& run);

}  // namespace zel
