#pragma once

#include "ai/soldier/agent_nav_mesh_script.h"

namespace zel {

/// A volume in which two characters turn to each other and point.
class LookAtEachOther final : public Component {
public:
    static void describe(Type<LookAtEachOther>& type);

    Ref<AgentNavMeshScript> character1;
    Ref<AgentNavMeshScript> character2;

private:
    void onTriggerStay(const Collider& other) override;
    void onTriggerExit(const Collider& other) override;
};

/// Keeps its node turned to the object with a tag. Without such an object it stays as it is.
class LookAtObject final : public Component {
public:
    static void describe(Type<LookAtObject>& type);

    std::string lookAtObjTag;

private:
    void onCreate() override;
    void onLateFrame() override;

    Ref<Object> lookObj;
};

/// A marker with no behaviour.
class WallDetectionScript final : public Component {};

}  // namespace zel
