#pragma once

#include "platform/ui.h"

namespace zel {

class MissionMonitor;

/// Something that the player takes by walking into it. Rules notice that its object has gone inactive.
class CollectibleObject final : public Component {
public:
    static void describe(Type<CollectibleObject>& type);

    std::string objectName = "DOCUMENT";
    Ref<Text> objectText;
    bool isTimed = false;  ///< Can be taken only between two times of the mission timer.
    float timeActivatedSec = 0;
    float timeDeactivatedSec = 10;

    bool isProcurementFail = false;

    void setObjectText(const std::string& text);

private:
    void onCreate() override { setObjectText(objectName); }
    void onStart() override;
    void onLateFrame() override;
    void onTriggerEnter(const Collider& other) override;
    void offer(bool isAvailable, const std::string& label, Color color);

    Ref<MissionMonitor> missionMonitor;
    bool isTaken = false;
};

}  // namespace zel
