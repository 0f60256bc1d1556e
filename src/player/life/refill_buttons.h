#pragma once

#include "platform/audio.h"
#include "platform/ui.h"

namespace zel {

/// "healButton" or "chargeButton": fills the saved life or battery for ZadeDirudo.
class RecoverHealthBattScript final : public ButtonHandler {
public:
    static void describe(Type<RecoverHealthBattScript>& type);

    static constexpr int price = 1000;

    Sound successSound;
    Sound errorSound;

    void Clicked() override;

private:
    void play(Sound sound) const;
};

/// Slides the panel of the refill buttons in or out.
class LifeBattDialogScript final : public ButtonHandler {
public:
    static void describe(Type<LifeBattDialogScript>& type) { type.inherit<ButtonHandler>(); }

    void Clicked() override;
};

}  // namespace zel
