/*
 * Turns presses and releases into sounds, signals and a drawn squeeze, and ties handlers to those
 * signals. A press raises down; its end raises released and then, if it counts as a click,
 * clicked. Handlers are subscribed while they are enabled, and the message "Clicked" reaches them
 * without passing through the button.
 */
#include "platform/ui/pointers.h"

namespace zel {
namespace {

constexpr float springBackSeconds = 0.1f;

}  // namespace

void Button::describe(Type<Button>& type) {
    type.field("key", &Button::key);
    type.field("pressedScale", &Button::pressedScale);
    type.field("downSound", &Button::downSound);
    type.field("upSound", &Button::upSound);
    type.field("clickSound", &Button::clickSound);
    type.state("isPressed", &Button::pressed);
}

bool Button::isClickable() const {
    const std::optional<Vec2> pixel = isLive() ? ui::pixelOf(object()) : std::nullopt;
    // Only this one pixel is tested, so a button covered there is not clickable even if its edges
    // show.
    return pixel && PointerTarget::at(*pixel).button.get() == this;
}

void Button::playClickSound() const {
    audio::play(clickSound);
}

void Button::playUpSound() const {
    audio::play(upSound);
}

void Button::onEnable() {
    runSystem<Stage>().buttons.push_back(this);
}

void Button::onDisable() {
    std::erase(runSystem<Stage>().buttons, this);
    pressDepth = 0;
    // Ends a press that is still held, so that handlers hear of it, but without a click.
    release(false);
}

void Button::onFrame() {
    // Down at once, back over 0.1 s: after 0.05 s the depth is 0.5, and a pressedScale of 0.93 is
    // drawn as 0.965.
    pressDepth = pressed ? 1 : moveTowards(pressDepth, 0, time::frameSeconds / springBackSeconds);
    if (shownScale() != 1) runSystem<Stage>().drawScaled(object(), shownScale());
}

void Button::press() {
    pressed = true;
    audio::play(downSound);
    down.raise();
}

void Button::release(bool click) {
    // Cleared before any signal, so a handler that disables the button does not cause a second
    // release.
    if (!std::exchange(pressed, false)) return;
    playUpSound();
    released.raise();
    // Tested after released was raised, as its handlers may have disabled the button or begun a
    // load.
    if (!click || !isLive() || scene::isLoadPending()) return;
    playClickSound();
    clicked.raise();
}

void ButtonHandler::describe(Type<ButtonHandler>& type) {
    type.message("Clicked", &ButtonHandler::answerClickedMessage);
}

void ButtonHandler::answerClickedMessage() {
    // As with a finger, the first button to leave the scene is the last to act, so a dialog answers only once.
    if (!scene::isLoadPending()) Clicked();
}

void ButtonHandler::onEnable() {
    const Ref<Button> button = get<Button>();
    if (!button) return;
    button->down.subscribe(*this, [this] { ButtonDown(); });
    button->released.subscribe(*this, [this] { ButtonReleased(); });
    button->clicked.subscribe(*this, [this] { Clicked(); });
}

void ButtonHandler::onDisable() {
    const Ref<Button> button = get<Button>();
    if (!button.isSet()) return;
    button->down.unsubscribe(*this);
    button->released.unsubscribe(*this);
    button->clicked.unsubscribe(*this);
}

}  // namespace zel
