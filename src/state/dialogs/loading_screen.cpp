/*
 * Puts the loading overlay up and then starts the load. The picture stays hidden from creation
 * until a load with a picture asks for it, while the text appears for every load.
 */
#include "state/dialogs/loading_screen.h"

#include "state/game_data.h"

namespace zel {

void LoadingScreen::describe(Type<LoadingScreen>& type) {
    // Only the text is required; the backdrop may be absent and is checked before use.
    type.field("loadingText", &LoadingScreen::loadingText).required();
    type.field("backdrop", &LoadingScreen::backdrop);
    type.field("truckLoadingImage", &LoadingScreen::truckLoadingImage);
    type.field("planeLoadingImage", &LoadingScreen::planeLoadingImage);
}

void LoadingScreen::onCreate() {
    get<Sprite>()->setEnabled(false);
}

void LoadingScreen::Load(std::string_view sceneName) {
    showPictureFor(sceneName);
    LoadNoScreen(sceneName);
}

void LoadingScreen::LoadSelectedMission() {
    // The picture is chosen by the mission's name here, whereas Load goes by the scene's name.
    showPictureFor(GameDataScript::selectedMissionString);
    loadingText->setActive(true);
    GameDataScript::loadMission();
}

void LoadingScreen::LoadNoScreen(std::string_view sceneName) {
    loadingText->setActive(true);
    scene::load(sceneName);
}

void LoadingScreen::showPictureFor(std::string_view name) {
    const Ref<Sprite> picture = get<Sprite>();
    // The match is case-sensitive and works anywhere in the name.
    picture->icon = name.find("Training") != name.npos ? truckLoadingImage : planeLoadingImage;
    picture->setEnabled(true);
    if (backdrop) backdrop->setActive(true);
}

}  // namespace zel
