#pragma once

#include "missions/mission_table.h"
#include "platform/ui.h"

namespace zel {

/// Fills the list with a panel for each mission of the selected chapter.
class MissionSelectionsScript final : public Component {
public:
    static void describe(Type<MissionSelectionsScript>& type);

    Ref<Object> missionPanelPrefab;
    Ref<ScrollArea> scrollArea;

    /// The scroll value that shows the mission of that number in the middle.
    static float scrollPosition(int panelNum);

private:
    void onStart() override;

    void createMissionPanel(const MissionInfo& mission, int number, Color panelColor);
    void MovePanelEffect(float sec, Object& panelObj, float yPosition);
    static void setKeySelection(Object& button);

    float scrollYPos = 0;
};

}  // namespace zel
