#pragma once

#include "platform/ui.h"

namespace zel {

/// The "NextButton" of the mission list. It sends "ActionPressEffect" to the HUD camera for the scene's outro.
class MissionNextButton final : public ButtonHandler {
public:
    static void describe(Type<MissionNextButton>& type);

    Ref<Text> descriptionsText;

    void Clicked() override;

private:
    void onFrame() override;
    bool isMissionSelected() const;
};

}  // namespace zel
