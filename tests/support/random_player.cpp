/*
 * Feeds the game random input, frame by frame, to see what it survives. For each frame play draws
 * which devices act, passes their events to the simulated input and then advances the driver. The
 * draws share one seeded generator, so a seed repeats its run only as long as the number and order
 * of the draws stay the same.
 */
#include "support/random_player.h"

#include "platform/input/simulated.h"
#include "platform/ui.h"

namespace zel {

void RandomPlayer::play(float seconds, Devices devices) {
    for (int frame = playtest::Driver::framesIn(seconds); frame > 0; --frame) {
        if (chance(0.3f)) moveFinger();
        if (chance(0.2f)) workKey();
        // The devices are checked first, so without the pad no number is drawn for it.
        if (devices == Devices::all && chance(0.4f)) workPad();
        if (chance(0.04f)) tapButton();
        if (chance(0.003f)) {
            driver.run().setFocus(false);
            // The focus is away for one whole frame, on top of those the loop counts; a tapped
            // button adds a frame too.
            driver.frame();
            driver.run().setFocus(true);
        }
        driver.frame();
    }
}

void RandomPlayer::moveFinger() {
    const int id = random.rangeInt(0, std::ssize(isFingerDown));
    // A raised finger can only go down, and a lowered one lifts or moves, so the phases stay in a
    // possible order.
    const FingerPhase phase =
        !isFingerDown[id] ? FingerPhase::down : (chance(0.3f) ? FingerPhase::up : FingerPhase::move);
    simulated::finger(id, phase, {random.range(0, 1), random.range(0, 1)});
    isFingerDown[id] = phase != FingerPhase::up;
}

// Blind fingers would seldom find their way through a dialog.
void RandomPlayer::tapButton() {
    std::vector<Vec2> pixels;
    for (const Ref<Object>& root : scene::roots()) {
        for (const Ref<Button>& button : root->getAllBelow<Button>()) {
            const std::optional<Vec2> pixel = button->isClickable() ? ui::pixelOf(button->object()) : std::nullopt;
            if (pixel) pixels.push_back(*pixel);
        }
    }
    if (pixels.empty()) return;
    const Vec2 place = simulated::placeOf(pixels[random.rangeInt(0, std::ssize(pixels))]);
    // One past the blind fingers, so a tap never disturbs a finger that is already down.
    const int id = std::ssize(isFingerDown);
    simulated::finger(id, FingerPhase::down, place);
    // Press and release need a frame between them for the game to see the button held.
    driver.frame();
    simulated::finger(id, FingerPhase::up, place);
}

void RandomPlayer::workKey() {
    // W is listed three times among sixteen, so that the player mostly walks forward.
    static const char* const keys[] = {"W", "W", "W",          "A", "S", "D", "Space", "F",
                                       "C", "K", "Left Shift", "1", "2", "3", "E",     "B"};
    simulated::key(keys[random.rangeInt(0, std::ssize(keys))], chance(0.5f));
    if (chance(0.1f)) simulated::mouseButton(simulated::MouseButton::right, chance(0.5f));
    // P opens the pause menu, so it is kept out of the list and pressed seldom.
    if (chance(0.02f)) simulated::key("P", chance(0.3f));
}

void RandomPlayer::workPad() {
    static const char* const keys[] = {"Up", "Down", "Left", "Right", "Return", "Escape", "Backspace", "Q"};
    constexpr int buttons = 15, axes = 6;
    switch (random.rangeInt(0, 3)) {
        case 0: simulated::padButton(random.rangeInt(0, buttons), chance(0.3f)); break;
        // Sticks return to the centre four times in ten; a random value would hardly ever hit 0.
        case 1: simulated::padAxis(random.rangeInt(0, axes), chance(0.4f) ? 0 : random.range(-1, 1)); break;
        default: simulated::key(keys[random.rangeInt(0, std::ssize(keys))], chance(0.3f)); break;
    }
    if (chance(0.005f)) simulated::unplugPad();
}

}  // namespace zel
