#pragma once

#include "platform/ui.h"
#include "player/life/gauge_bar.h"

namespace zel {

/// Swaps the played body between the human and the armour suit, and shows the suit's plating. The two trade the
/// player's name and tag, so whatever looks for the player follows the swap without knowing of it.
class HudArmorPlayerScript final : public Component {
public:
    static void describe(Type<HudArmorPlayerScript>& type);

    static inline bool isArmorActive = false;  ///< The suit is being piloted.

    Ref<Object> armorPlayerGUI;
    Ref<Text> buttonText;
    Ref<Object> lifeBar;

    void showArmorUI();
    void hideArmorUI() { armorPlayerGUI->setActive(false); }
    void EnterEjectButton();
    static bool GetIsArmorActive() { return isArmorActive; }
    void SwitchToArmor();
    void SwitchToOriginal();

private:
    void onStart() override;
    void onLateFrame() override;

    /// Makes `to` the played body, with the gun and the stance of `from`.
    void handOver(Object& from, std::string parkedName, Object& to);
    void showState();

    Ref<Object> alice;
    GaugeBar gauge;
};

/// The button that enters and leaves the suit.
class ArmorEnterButtonScript final : public ButtonHandler {
public:
    static void describe(Type<ArmorEnterButtonScript>& type);

    Ref<HudArmorPlayerScript> armorPlayer;
    Sound enterSound;
    Sound exitSound;

    void Clicked() override;
};

}  // namespace zel
