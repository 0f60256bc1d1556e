/*
 * Leads one step back according to the current scene's name; in a scene not named here a click
 * does nothing.
 */
#include "menus/screens/back_button.h"

#include "menus/hud.h"

namespace zel {

void SquareBackButton::describe(Type<SquareBackButton>& type) {
    type.inherit<ButtonHandler>();
    type.shared("isBackButton", isBackButton);
}

void SquareBackButton::Clicked() {
    const std::string& here = scene::currentName();
    if (here == "CharacterScene") {
        menu::loadScene("MissionSelectScene");
    } else if (here == "MissionSelectScene") {
        menu::loadScene("ChaptersScene");
    } else if (here == "ChaptersScene") {
        // Read and cleared by the title scene's onStart, which then leaves out the splash.
        isBackButton = true;
        menu::loadScene("MainScene");
    }
}

}  // namespace zel
