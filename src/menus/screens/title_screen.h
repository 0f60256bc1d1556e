#pragma once

#include "menus/screens/menu_effects.h"

namespace zel {

/// The title scene's entrance and exit. Coming back from another menu skips the splash.
class MainSceneEffectsScript final : public MenuEffects {
public:
    static void describe(Type<MainSceneEffectsScript>& type);

    Ref<Object> splashScreen;
    Ref<Object> titleObject;
    Ref<Object> startButton;
    Ref<Object> sparksEffect;
    Ref<Object> soundButton;
    Ref<Object> musicButton;
    Ref<Object> facebookButton;
    Ref<Object> gplaybutton;
    Ref<Object> settingsbuton;  ///< Only shown to a player with a pad or keys.
    Ref<Object> explosionEffectPrefab;
    Ref<Object> circlePlane;  ///< Slides into the background, and on again at the exit.

    void ActionPressEffect();
    void ShowSettingsButon();

private:
    void onStart() override;
    void onFrame() override;

    void showSplash();
    void ZoomSplash();
    static void gplayLogIn();
    void EffectExplode();
    void EffectTitleZoom();
    void popInButtons(float introSeconds);
    void MoveCirclePlane(float xMove);

    bool isSettingsButtonDue = false;
};

/// "PlayButton" of the title scene.
class MainSceneStartButton final : public ButtonHandler {
public:
    static void describe(Type<MainSceneStartButton>& type);

    Ref<MainSceneEffectsScript> mainSceneEffects;

    void Clicked() override;
};

}  // namespace zel
