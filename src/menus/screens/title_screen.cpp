/*
 * Times the title scene. On start it chooses between the full entrance with a splash and the short
 * one after a return from another menu, then queues the explosion, the title, the buttons, the
 * backdrop, the advert and the sign-in. While the scene runs, it keeps the sign-in button's colour
 * current and adds the settings button if hardware keys become enabled late. The start button
 * plays the exit and then loads ChaptersScene.
 */
#include "menus/screens/title_screen.h"

#include "menus/screens/back_button.h"
#include "player/pad/key_controls.h"
#include "state/services/game_ads.h"
#include "state/services/game_manager.h"
#include "state/sound/menu_music.h"

namespace zel {
namespace {

constexpr float splashSeconds = 3;
constexpr float menuMusicAt = 4.5f;
constexpr float lateSettingsButtonAt = 7;
constexpr float popDelay = 0.05f;
constexpr float exitSeconds = 1.5f;

const Vec3 explosionPlace{1.56f, -1, 16.08f};
const Vec3 circlePlaneStart{-20, 0, 31.22f};
constexpr float circlePlaneRestX = -4.46f;
constexpr float circlePlaneExitX = 1.43f;

}  // namespace

void MainSceneEffectsScript::describe(Type<MainSceneEffectsScript>& type) {
    type.field("splashScreen", &MainSceneEffectsScript::splashScreen).required();
    type.field("titleObject", &MainSceneEffectsScript::titleObject).required();
    type.field("startButton", &MainSceneEffectsScript::startButton).required();
    type.field("sparksEffect", &MainSceneEffectsScript::sparksEffect).required();
    type.field("soundButton", &MainSceneEffectsScript::soundButton).required();
    type.field("musicButton", &MainSceneEffectsScript::musicButton).required();
    type.field("facebookButton", &MainSceneEffectsScript::facebookButton).required();
    type.field("gplaybutton", &MainSceneEffectsScript::gplaybutton).required();
    type.field("settingsbuton", &MainSceneEffectsScript::settingsbuton).required();
    type.field("explosionEffectPrefab", &MainSceneEffectsScript::explosionEffectPrefab).required();
    type.field("circlePlane", &MainSceneEffectsScript::circlePlane).required();
}

void MainSceneEffectsScript::onStart() {
    // The settings button is hidden here because popInButtons touches it only when hardware keys
    // are enabled.
    for (const Ref<Object>& hidden : {settingsbuton, titleObject, sparksEffect}) hidden->setActive(false);
    circlePlane->setPosition(circlePlaneStart);

    // Reading the flag also clears it, so one return gives one short entrance and the next start
    // is full again unless the flag is set anew.
    const bool isFullEntrance = !std::exchange(SquareBackButton::isBackButton, false);
    if (isFullEntrance) showSplash();
    // Shifts the delays that follow the splash: the backdrop moves at 6.5 s in the full entrance
    // and at 3.5 s in the short one.
    const float intro = isFullEntrance ? splashSeconds : 0;
    after(intro, [this] {
        EffectExplode();
        EffectTitleZoom();
    });
    // Called now and not inside a delayed block, because popIn hides each button at once and
    // counts the delay itself.
    popInButtons(intro);
    after(intro + 3.5f, [this] {
        MoveCirclePlane(circlePlaneRestX);
        GoogleAdmobAds::ShowBannerAd();
        gplayLogIn();
    });
    // Counted from the start in both entrances, without the intro; in the full one that is 1.5 s
    // after the explosion.
    after(menuMusicAt, [] { MenuMusicScript::Instance().playMenuMusic(); });
}

void MainSceneEffectsScript::onFrame() {
    // Painted anew each frame, since the sign-in state can change at any time after the request.
    menu::paint(*gplaybutton, GameManager::Instance().Authenticated() ? menu::colors::green : menu::colors::white);
    const bool isLate = time::sinceSceneLoad() > lateSettingsButtonAt;
    // Covers keys that were not yet enabled at the start. The flag is raised on both ways to the
    // button, so it pops in only once.
    if (KeyControls::isHardwareKeysEnabled && isLate && !isSettingsButtonDue) ShowSettingsButon();
}

void MainSceneEffectsScript::showSplash() {
    splashScreen->setActive(true);
    after(1.2f, [] { MenuMusicScript::Instance().playIntro(); });
    // The zoom ends at 2.6 s, before EffectExplode switches the splash off at 3 s.
    after(2.4f, [this] { ZoomSplash(); });
}

void MainSceneEffectsScript::ZoomSplash() {
    tween::scaleTo(*splashScreen, {.x = 10, .y = 10}, menu::motion(0.2f, Ease::easeInExpo));
    tween::fadeTo(*splashScreen, 0, menu::motion(0.18f));
}

void MainSceneEffectsScript::gplayLogIn() {
    if (!GameDataScript::isBuildForSlideMeStore) GameManager::Instance().Authenticate();
}

void MainSceneEffectsScript::EffectExplode() {
    scene::copy(*explosionEffectPrefab, explosionPlace, noRotation);
    sparksEffect->setActive(true);
    // The short entrance comes through here too, so the splash ends up off even when showSplash
    // did not run.
    splashScreen->setActive(false);
}

void MainSceneEffectsScript::EffectTitleZoom() {
    titleObject->setActive(true);
    titleObject->setLocalScale({0.1f, 0.1f, 1});
    tween::scaleTo(*titleObject, {.x = 0.8f, .y = 1}, menu::motion(0.4f, Ease::easeOutBounce));
}

void MainSceneEffectsScript::popInButtons(float introSeconds) {
    isSettingsButtonDue = KeyControls::isHardwareKeysEnabled;
    // In the full entrance this one starts at 6 s and the others follow every 0.3 s, up to the
    // start button at 7.5 s; the short entrance runs from 3 s to 4.5 s.
    if (isSettingsButtonDue) popIn(introSeconds + 3, settingsbuton);
    popIn(introSeconds + 3.3f, gplaybutton);
    popIn(introSeconds + 3.6f, facebookButton);
    popIn(introSeconds + 3.9f, soundButton);
    popIn(introSeconds + 4.2f, musicButton);
    popIn(introSeconds + 4.5f, startButton);
}

void MainSceneEffectsScript::ShowSettingsButon() {
    isSettingsButtonDue = true;
    popIn(popDelay, settingsbuton);
}

void MainSceneEffectsScript::MoveCirclePlane(float xMove) {
    tween::moveTo(*circlePlane, {.x = xMove}, menu::motion(1, Ease::easeInOutExpo));
}

void MainSceneEffectsScript::ActionPressEffect() {
    for (const Ref<Object>& shown : {titleObject, startButton, gplaybutton, facebookButton, soundButton, musicButton}) {
        popOut(popDelay, shown);
    }
    // Kept out of the list above because popOut activates its object at full size before shrinking
    // it: without keys, the hidden button would flash up.
    if (KeyControls::isHardwareKeysEnabled) popOut(popDelay, settingsbuton);
    after(0.3f, [this] { MoveCirclePlane(circlePlaneExitX); });
    sparksEffect->setActive(false);
}

void MainSceneStartButton::describe(Type<MainSceneStartButton>& type) {
    type.inherit<ButtonHandler>();
    type.field("mainSceneEffects", &MainSceneStartButton::mainSceneEffects).required();
}

void MainSceneStartButton::Clicked() {
    if (name() != "PlayButton") return;
    mainSceneEffects->ActionPressEffect();
    // Leaves time for the backdrop, the last exit move to finish: it starts at 0.3 s and takes 1
    // s.
    after(exitSeconds, [] { menu::loadScene("ChaptersScene"); });
}

}  // namespace zel
