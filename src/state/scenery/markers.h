#pragma once

// Components that only hold scene data for the level designer, and do nothing at run time.

#include "platform/scene.h"

namespace zel {

/// Notes that objects of some name are to be replaced by a template.
class ReplacementNote : public Component {
public:
    static void describe(Type<ReplacementNote>& type) {
        type.field("objectToBeReplaced", &ReplacementNote::objectToBeReplaced);
        type.field("replacement", &ReplacementNote::replacement);
    }

    std::string objectToBeReplaced;
    Ref<Object> replacement;

protected:
    explicit ReplacementNote(std::string usualName) : objectToBeReplaced(std::move(usualName)) {}
};

class ChangeObjectPrefab final : public ReplacementNote {
public:
    static void describe(Type<ChangeObjectPrefab>& type) { type.inherit<ReplacementNote>(); }
    ChangeObjectPrefab() : ReplacementNote("Crate5") {}
};

class ReplaceRootGameObject final : public ReplacementNote {
public:
    static void describe(Type<ReplaceRootGameObject>& type) { type.inherit<ReplacementNote>(); }
    ReplaceRootGameObject() : ReplacementNote("MainPlayer") {}
};

class GlobalAlarmScript final : public Component {
public:
    static void describe(Type<GlobalAlarmScript>& type) {
        type.field("alarmScreenDisplay", &GlobalAlarmScript::alarmScreenDisplay);
    }

    Ref<Object> alarmScreenDisplay;
};

class CutSceneCam final : public Component {};
class MapCameraScript final : public Component {};
class BottomAdjustObjects final : public Component {};
class GetMissionDescriptions final : public Component {};
class FacebookApiScript final : public Component {};

}  // namespace zel
