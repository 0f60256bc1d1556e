/*
 * Holds two small scripts for placed scenery: one passes a setting to an animator when it starts,
 * the other only stores its values.
 */
#pragma once

#include "platform/animation.h"

namespace zel {

/// Sets one flag of an animator at the start.
class AnimatorStarterScript final : public Component {
public:
    static void describe(Type<AnimatorStarterScript>& type) {
        type.field("animator", &AnimatorStarterScript::animator).required();
        type.field("isBool", &AnimatorStarterScript::isBool);
        type.field("animationName", &AnimatorStarterScript::animationName);
        type.field("startAnimation", &AnimatorStarterScript::startAnimation);
    }

    Ref<Animator> animator;
    bool isBool = true;
    std::string animationName = "running";
    // The value written, so false clears the flag rather than skipping the call.
    bool startAnimation = true;

private:
    void onStart() override {
        // With isBool false the animator is left alone, whatever startAnimation says.
        if (isBool) animator->setBool(animationName, startAnimation);
    }
};

/// A note for the level designer; it does nothing at run time.
class RandomizeObjScale final : public Component {
public:
    static void describe(Type<RandomizeObjScale>& type) {
        type.field("objectToBeRescaled", &RandomizeObjScale::objectToBeRescaled);
        type.field("MinScale", &RandomizeObjScale::MinScale);
        type.field("MaxScale", &RandomizeObjScale::MaxScale);
    }

    std::string objectToBeRescaled = "Pine_dObject";
    // The class never reads the two scales or the name; it only registers them as fields.
    Vec3 MinScale{10, 10, 16};
    Vec3 MaxScale{15, 15, 25};
};

}  // namespace zel
