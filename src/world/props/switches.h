#pragma once

#include "platform/scene.h"

namespace zel {

/// Blinks another object, beginning with the time off.
class OnOffObjectState final : public Component {
public:
    static void describe(Type<OnOffObjectState>& type);

    bool isEnabled = true;  ///< While false, the object and the count both stay as they are.
    Ref<Object> controlObject;
    float OffTimeSec = 1;
    float OnTimeSec = 1;

private:
    void onStart() override;
    void onStep() override;

    int offTimeCounter = 0;
    int onTimeCounter = 0;
    int mainCounter = 0;
};

/// Follows another object's rotation, after everything has moved.
class CopyRotation final : public Component {
public:
    static void describe(Type<CopyRotation>& type);

    Ref<Object> transformOBj;
    bool alsoCopyPosition = false;

private:
    void onLateFrame() override;
};

}  // namespace zel
