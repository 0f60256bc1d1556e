#pragma once

#include "platform/ui.h"
#include "state/mission_keys.h"

namespace zel {

/// One row of the mission list. That of mission 1 also steers the list for the key cursor.
class missionPanelButton final : public ButtonHandler {
public:
    static void describe(Type<missionPanelButton>& type);

    static inline float scrollValueLerp = 0;  ///< Where the key cursor wants the list.

    Ref<Object> lockImage;
    Ref<Object> circleImage;  ///< Holds the selection bubble while this mission is selected.
    Ref<Object> checkImage;
    Ref<Text> titleText;

    void setMission(MissionKeys missionKeys, int missionNumber);
    void setTitle(std::string title) { titleText->text = std::move(title); }
    void setDescription(std::string description) { descriptionString = std::move(description); }
    void setLock(bool slock);
    void setChecked(bool check, Color color);
    /// `isInitial` shows the briefing at once, instead of unfolding it.
    void setSelected(bool isInitial);
    void Clicked() override;
    void ScrollContainer();

private:
    void onLateFrame() override;
    void takeSelectionBubble();

    MissionKeys keys;
    int number = 0;
    bool isLocked = false;
    std::string descriptionString;
    int scrollWait = 20;  ///< Frames.
};

}  // namespace zel
