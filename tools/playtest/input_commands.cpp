#include "platform/input/simulated.h"
#include "platform/ui.h"
#include "playtest/driver.h"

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

Vec2 pixelToTouch(const Object& object) {
    if (!object.isActive()) throw LineFailed(object.path() + " is not active");
    const std::optional<Vec2> pixel = ui::pixelOf(object);
    if (!pixel) throw LineFailed(object.path() + " is not on the screen");
    return *pixel;
}

/// The button that the object is a part of may take the finger, and so may nothing at all.
void requireUncovered(const Object& object) {
    const Ref<Object> taker = ui::objectAt(pixelToTouch(object));
    if (!taker) return;
    const bool isReached =
        object.get<Button>() ? taker.get() == &object : object.isWithin(*taker) || taker->isWithin(object);
    if (!isReached) throw LineFailed(taker->path() + " takes the finger");
}

void hold(Driver& driver, const Object& object, int frames) {
    const Vec2 place = simulated::placeOf(pixelToTouch(object));
    simulated::finger(tappingFinger, FingerPhase::down, place);
    driver.frames(std::max(frames, 1));
    simulated::finger(tappingFinger, FingerPhase::up, place);
    driver.frame();
}

void addPointerCommands(Commands& table) {
    table.add("tap OBJECT", [](Driver& driver, Words& words) {
        const Object& object = driver.object(words.next());
        requireUncovered(object);
        hold(driver, object, 1);
    });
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
