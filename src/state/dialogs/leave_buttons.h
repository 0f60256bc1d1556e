#pragma once

#include "platform/ui.h"

namespace zel {

/// "buttons_menu" and "buttons_restart". Neither saves anything of the mission.
class PauseMenuButtons final : public ButtonHandler {
public:
    static void describe(Type<PauseMenuButtons>& type) { type.inherit<ButtonHandler>(); }

    void Clicked() override;
};

/// "QuitButton" and "RetryButton". Both save what the lost mission has used up.
class FailDialogButtons final : public ButtonHandler {
public:
    static void describe(Type<FailDialogButtons>& type) { type.inherit<ButtonHandler>(); }

    void Clicked() override;
};

/// The "NextButton" of the result dialog and of the chapter dialog.
class NextMissionButton final : public ButtonHandler {
public:
    static void describe(Type<NextMissionButton>& type) { type.inherit<ButtonHandler>(); }

    void Clicked() override;
};

}  // namespace zel
