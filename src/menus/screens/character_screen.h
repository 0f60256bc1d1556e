#pragma once

#include "menus/screens/menu_effects.h"

namespace zel {

/// The character scene's entrance, and the choice of the vehicle that waits there.
class CharacterSceneEffects final : public MenuEffects {
public:
    static void describe(Type<CharacterSceneEffects>& type);

    Ref<Object> mainCamera;
    Ref<Object> titleText;
    Ref<Object> playerStats;
    Ref<Object> baseArmorPanel;
    Ref<Object> slotsPanel;
    Ref<Object> ammoButton;
    Ref<Object> upgradesButton;
    Ref<Object> startButton;
    Ref<Object> backButton;
    Ref<Object> planeObj;
    Ref<Object> truckObk;

private:
    void onCreate() override;
    void onStart() override;
};

/// "PlayButton" of the character scene. It starts the selected mission, once.
class StartButtonScript final : public ButtonHandler {
public:
    static void describe(Type<StartButtonScript>& type) { type.inherit<ButtonHandler>(); }

    void Clicked() override;

private:
    bool isLoading = false;
};

}  // namespace zel
