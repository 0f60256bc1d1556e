#pragma once

#include "platform/ui.h"

namespace zel {

/// Held down long enough, it places a time bomb at the player's feet.
class PlaceBombButtonScript final : public ButtonHandler {
public:
    static void describe(Type<PlaceBombButtonScript>& type);

    float pacementDelaySec = 3;
    Ref<Text> numOfBombsText;
    Ref<Object> bombPrefab;
    Ref<Panel> progress;  ///< Fills while the button is held.

    void ButtonDown() override;
    void Clicked() override;

private:
    void onStart() override;
    void onStep() override;
    void onFrame() override;

    void placeBomb();
    void standDown(std::string_view animation);
    int fullCount() const { return static_cast<int>(pacementDelaySec * stepsIn(1)); }

    bool isPlacingBomb = false;
    bool isReset = false;
    int placingBombCount = 0;  ///< Steps left to hold.
};

}  // namespace zel
