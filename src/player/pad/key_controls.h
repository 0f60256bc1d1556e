#pragma once

#include "player/pad/button_cursor.h"
#include "state/game_data.h"

namespace zel {

/// The menus' cursor for pad and keys. A menu may set `selectedButton` to say where it goes first.
class KeyControls final : public ButtonCursor {
public:
    static void describe(Type<KeyControls>& type);

    /// Once on, the game is played by pad or keys for the rest of the run, and the touch controls stay hidden.
    static inline bool& isHardwareKeysEnabled = GameDataScript::isHardwareKeysEnabled;

private:
    void onStart() override;
    void onFrame() override;
    void onLateFrame() override;
    void moveCursor(Direction direction) override;
    /// None before a key use gives one, so that a shortcut's press leaves touch mode on.
    bool hasFocus() const override { return isHardwareKeysEnabled && selectedButton; }

    static bool answerShortcuts();
    void navigate();
    void submit();
    void releaseSubmit();
    void goToSelectedButton();

    bool cancelDelaySetSelect = false;
};

}  // namespace zel
