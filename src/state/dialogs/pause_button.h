#pragma once

#include "platform/ui.h"

namespace zel {

/// "buttons_pause" and "buttons_play": they swap the HUD for the pause panel and back.
class GamePausePlayButton final : public ButtonHandler {
public:
    static void describe(Type<GamePausePlayButton>& type);

    Ref<Object> topHud;
    Ref<Object> topRightHud;
    Ref<Object> gearsPanel;
    Ref<Object> pausePanel;
    Ref<Object> touchWidgets;  ///< The stick and the zones, which lie in the HUD apart from "_GAME_STATE".
    Ref<Object> pauseShade;    ///< Dims the game.

    void Clicked() override;

private:
    void onCreate() override;
    void pause();
    void resume();
    void showHud(bool on);

    Ref<Object> touchControls;
};

}  // namespace zel
