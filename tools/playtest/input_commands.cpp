#include <variant>

#include "platform/input/simulated.h"
#include "platform/ui.h"
#include "playtest/driver.h"
#include "playtest/fingers.h"

namespace zel::playtest {
namespace {

/// Out of the way of the fingers that scripts number themselves.
constexpr int tappingFinger = -1;

Vec2 readPlace(Words& words) {
    const float x = words.number();
    return {x, words.number()};
}

/// Reads "down", "up" or "press", and then does as `change` says with the word after it.
void operate(Driver& driver, Words& words, const std::function<void(Words, bool down)>& change) {
    enum Motion { down, up, press };
    const int motion = words.choice({"down", "up", "press"});
    const Words control({words.next()});
    change(control, motion != up);
    if (motion != press) return;
    driver.frame();
    change(control, false);
    driver.frame();
}

/// Where a finger would go to press the object now, or why it would not press it.
std::variant<Vec2, std::string> aimAt(const Object& object) {
    if (!object.isActive()) return object.path() + " is not active";
    const std::optional<Vec2> pixel = ui::pixelOf(object);
    if (!pixel) return object.path() + " is not on the screen";
    const Ref<Object> reached = ui::objectAt(*pixel);
    if (!isPressedBy(object, reached)) return "a finger on " + object.path() + " reaches " + describeReached(reached);
    return *pixel;
}

/// Holds a finger on the object for so many frames and lifts it, failing the line unless the object takes it. It first
/// lets the object settle, and a press that reaches nothing is tried again in the next frames.
void hold(Driver& driver, const Object& object, int frames) {
    for (int wait = 0; wait < framesToSettle && isSettling(object); ++wait) driver.frame();
    std::string problem;
    for (int attempt = 0; attempt <= framesForAPressToLand; ++attempt) {
        if (attempt > 0) driver.frame();
        const auto aim = aimAt(object);
        if (const auto* why = std::get_if<std::string>(&aim)) {
            problem = *why;
            continue;
        }
        const Vec2 pixel = std::get<Vec2>(aim), place = simulated::placeOf(pixel);
        simulated::finger(tappingFinger, FingerPhase::down, place);
        driver.frame();
        const Ref<Object> held = ui::heldBy(tappingFinger);
        if (isPressedBy(object, held)) {
            driver.frames(std::max(frames, 1) - 1);
            // A button clicks only if the finger leaves it where it came down. The click may end the scene.
            const Ref<Object> under = ui::objectAt(pixel);
            const std::string failure =
                isPressedBy(object, under)
                    ? ""
                    : fmt::format("{} moved from under the finger, onto {}", object.path(), describeReached(under));
            simulated::finger(tappingFinger, FingerPhase::up, place);
            driver.frame();
            if (failure.empty()) return;
            throw LineFailed(failure);
        }
        simulated::finger(tappingFinger, FingerPhase::up, place);
        // Another button has been pressed instead, and lifting clicks it: trying again would hide that.
        if (held) {
            driver.frame();
            throw LineFailed(fmt::format("the press on {} reached {}", object.path(), held->path()));
        }
        problem = "the press on " + object.path() + " reached nothing";
    }
    throw LineFailed(problem);
}

void addPointerCommands(Commands& table) {
    table.add("tap OBJECT", [](Driver& driver, Words& words) { hold(driver, driver.object(words.next()), 1); });
    table.add("hold OBJECT SECONDS", [](Driver& driver, Words& words) {
        const Object& object = driver.object(words.next());
        hold(driver, object, Driver::framesIn(words.seconds()));
    });
    table.add("touch ID down|move|up X Y", [](Driver&, Words& words) {
        const int id = words.integer();
        const auto phase = static_cast<FingerPhase>(words.choice({"down", "move", "up"}));
        simulated::finger(id, phase, readPlace(words));
    });
    table.add("point X Y", [](Driver&, Words& words) { simulated::mouseMove(readPlace(words)); });
    table.add("wheel NOTCHES", [](Driver&, Words& words) { simulated::mouseWheel(words.number()); });
    table.add("mouse down|up|press left|right", [](Driver& driver, Words& words) {
        operate(driver, words, [](Words button, bool down) {
            simulated::mouseButton(static_cast<simulated::MouseButton>(button.choice({"left", "right"})), down);
        });
    });
}

void addKeyAndPadCommands(Commands& table) {
    table.add("key down|up|press NAME", [](Driver& driver, Words& words) {
        operate(driver, words, [](Words name, bool down) {
            if (!simulated::key(name.peek(), down)) throw BadScript("there is no key '" + name.peek() + "'");
        });
    });
    table.add("pad down|up|press N", [](Driver& driver, Words& words) {
        operate(driver, words, [](Words button, bool down) {
            if (!simulated::padButton(button.integer(), down)) throw BadScript("the pad has no such button");
        });
    });
    table.add("axis N VALUE", [](Driver&, Words& words) {
        const int axis = words.integer();
        if (!simulated::padAxis(axis, words.numberWithin(-1, 1))) throw BadScript("the pad has no such axis");
    });
    table.add("unplug", [](Driver&, Words&) { simulated::unplugPad(); });
}

}  // namespace

void addInputCommands(Commands& table) {
    addPointerCommands(table);
    addKeyAndPadCommands(table);
    table.addValue("text", [](Driver& driver, Words& words) {
        return [&driver, path = words.next()] {
            const Ref<Text> label = driver.object(path).getBelow<Text>();
            if (!label) throw LineFailed(path + " has no text");
            return label->text;
        };
    });
}

}  // namespace zel::playtest
