/*
 * Finds HUD objects by their path under one camera and changes them in place, for the menu
 * components to share. Lookups are dereferenced at once, so the named object has to exist.
 */
#include "menus/hud.h"

#include "player/pad/key_controls.h"
#include "state/dialogs/loading_screen.h"
#include "state/dialogs/pop.h"
#include "state/game_data.h"

namespace zel::menu {
namespace {

constexpr float springSeconds = 0.3f;

}  // namespace

std::string hudPath(std::string_view below) {
    return fmt::format("/Main Camera/HUDCamera/{}", below);
}

Object& hudObject(std::string_view below) {
    return *scene::find(hudPath(below));
}

void refresh(std::string_view message) {
    // The empty name stands for the HUD camera itself, the root of the broadcast.
    hudObject("").broadcast(message);
}

void loadScene(std::string_view sceneName) {
    hudObject("LoadingScreen").get<LoadingScreen>()->LoadNoScreen(sceneName);
}

void bounce(Object& object, Vec3 fromScale) {
    object.setLocalScale(fromScale);
    // A tween that is still running would go on changing the object alongside the new spring.
    tween::stop(object);
    springTo(object, 1, springSeconds);
}

void paint(Object& object, Color color) {
    for (const auto& component : object.components()) {
        // Components that draw nothing fail the cast and are skipped.
        if (auto* renderer = dynamic_cast<Renderer*>(component.get())) renderer->color = color;
    }
}

void setTouchable(Object& button, bool on) {
    button.get<Collider>()->setEnabled(on);
}

void setUsable(Object& button, bool on) {
    paint(button, on ? colors::white : colors::grey);
    setTouchable(button, on);
}

Object& attachCopy(const Object& source, Object& owner) {
    Object& copy = scene::copy(source, owner.position(), noRotation);
    copy.setParent(owner);
    // Set after the parent, so that the scale counts relative to the owner and the template's own
    // scale is dropped.
    copy.setLocalScale(Vec3{1});
    return copy;
}

void playSound(Sound sound) {
    if (GameDataScript::isSoundOn) audio::play(sound);
}

bool holdsKeyCursor(Object& button) {
    return KeyControls::isHardwareKeysEnabled && button.getBelow<KeyControls>();
}

}  // namespace zel::menu
