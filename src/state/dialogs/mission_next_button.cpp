/*
 * Keeps the mission list's button in step with the selection and starts what follows it. The
 * description text is the only source: while it holds the placeholder, the button is grey and
 * takes no clicks. Unarmed training loads the mission directly; other missions go to the character
 * scene.
 */
#include "state/dialogs/mission_next_button.h"

#include "state/dialogs/loading_screen.h"
#include "state/game_data.h"
#include "state/sound/menu_music.h"

namespace zel {
namespace {

constexpr Color greyedOut{0.5f, 0.5f, 0.5f, 1};
constexpr float outroSeconds = 1;

}  // namespace

void MissionNextButton::describe(Type<MissionNextButton>& type) {
    type.inherit<ButtonHandler>();
    type.field("descriptionsText", &MissionNextButton::descriptionsText).required();
}

bool MissionNextButton::isMissionSelected() const {
    // The placeholder must match the text written to the label exactly, or the button would count
    // as usable with nothing selected.
    return descriptionsText->text.find("- No Mission Selected -") == std::string::npos;
}

void MissionNextButton::onFrame() {
    const bool isUsable = isMissionSelected();
    get<Renderer>()->color = isUsable ? Color{} : greyedOut;
    get<Collider>()->setEnabled(isUsable);
}

void MissionNextButton::Clicked() {
    // A pad's shortcut gets here even while the hit area is off.
    if (name() != "NextButton" || !isMissionSelected()) return;
    const Ref<LoadingScreen> loading = scene::find<LoadingScreen>("/Main Camera/HUDCamera/LoadingScreen");
    if (GameDataScript::isUnarmedTrainingSelected()) {
        const Ref<MenuMusicScript> music = MenuMusicScript::Instance__NoCreate();
        // This way leads straight into the mission, so the menu music ends here; the other branch
        // lets it play on.
        if (music && music->isPlaying) music->stopMenuMusic();
        loading->LoadSelectedMission();
    } else {
        scene::find("/Main Camera/HUDCamera")->send("ActionPressEffect");
        // The reference is captured by value because the load runs a second later, after this
        // method has returned.
        after(outroSeconds, [loading] { loading->LoadNoScreen("CharacterScene"); });
    }
}

}  // namespace zel
