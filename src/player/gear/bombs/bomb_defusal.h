#pragma once

#include "platform/ui.h"
#include "player/gear/defusable.h"

namespace zel {

/// The defuse dialog's panel: the countdown, and the bar that fills while the button is held.
class BombDefusalScript final : public Component {
public:
    static void describe(Type<BombDefusalScript>& type);

    static inline bool isDefusing = false;  ///< The defuse button is held.

    Ref<Text> timerText;
    Ref<Object> progressBar;
    Ref<Object> defuseButton;

    std::string timerString = "00:00.0";
    Ref<Defusable> bombScript;

    void stopBomb();

private:
    void onStart() override;
    void onStep() override;
    void onFrame() override;

    bool isBombStopped() const { return bombScript && bombScript->isDefused(); }
    void showBar(float fraction) { progressBar->setLocalScale({fraction, 1, 1}); }

    float progressScale = 0;
    float scaleLerpValue = 0;
};

/// On "/HUDCamera/BOMBDEFUSALDialog": a time bomb opens the panel through this while the player is in reach.
class BombDefusalDialog final : public Component {
public:
    static void describe(Type<BombDefusalDialog>& type);

    Ref<Object> bombDefusalGUI;

    void showDefuseUI();
    void hideDefuseUI() { bombDefusalGUI->setActive(false); }
    /// In physics steps.
    void setTimer(float timeTick);
    void setBombObject(Object& bombObject) { defusalScript().bombScript = bombObject.get<Defusable>(); }

private:
    BombDefusalScript& defusalScript() const { return *bombDefusalGUI->get<BombDefusalScript>(); }
};

class BombDefuseButton final : public ButtonHandler {
public:
    static void describe(Type<BombDefuseButton>& type) { type.inherit<ButtonHandler>(); }

    void ButtonDown() override;
    void Clicked() override;
};

}  // namespace zel
