/*
 * Registers the commands that change the running game directly, among them making, moving and
 * removing objects, writing fields and sending messages. Each handler takes its operands from the
 * line from left to right. `spawn` and `set` both find a field with `fieldOf` and write it with
 * `assign`, so values are spelled alike in both. One helper marks every command added here as
 * staging.
 */
#include "platform/scene/world.h"
#include "playtest/driver.h"
#include "playtest/reflection.h"

namespace zel::playtest {
namespace {

/// Writes a value as a scene would give it: "none" empties a reference, and "[...]" is a list.
void assign(Driver& driver, const Variable& variable, const std::string& text) {
    // Only types that can visit references treat "none" specially; for others it remains an
    // ordinary word.
    const bool isEmptyReference = variable.ops->visitRefs && text == "none";
    const Data value = text.starts_with('[') ? Data::parse(text, "value") : Data().withText(text);
    // The callback turns the name of an object in the text into the object itself, by the same
    // lookup that commands use for their OBJECT word.
    variable.ops->read(variable.value, isEmptyReference ? Data() : value,
                       [&](const Data& path) -> Object& { return driver.object(path.text()); });
}

/// The object's starts run once its fields are set, so that what it reads as it starts can be staged too.
void spawn(Driver& driver, Words& words) {
    const Data none;
    std::vector<Data::Entry> definition{{"prefab", none.withText(words.next())}};
    std::vector<Data> place;
    // Each coordinate is read as a number and written back as text, so a bad one is refused before
    // anything is spawned.
    for (int axis = 0; axis < 3; ++axis) place.push_back(none.withText(valueText(words.number())));
    definition.emplace_back("at", none.withItems(std::move(place)));
    // The name is optional, so "with" has to be ruled out first and cannot serve as a name.
    if (words.left() > 0 && words.peek() != "with") definition.emplace_back("name", none.withText(words.next()));
    Object& object = driver.run().spawn(none.withEntries(std::move(definition)));
    if (words.take("with")) {
        if (words.left() == 0) throw BadScript("'with' wants a field and a value");
        // Pairs are taken up to the end of the line; a field without a value fails in `next`.
        while (words.left() > 0) {
            const Variable variable = fieldOf(object, words.next());
            assign(driver, variable, words.next());
        }
    }
    driver.run().runPendingStarts();
}

void place(Driver& driver, Words& words) {
    Object& object = driver.object(words.next());
    // The braces matter: they guarantee evaluation from left to right, so the words become x, y
    // and z in that order. Without a yaw the rotation stays as it is.
    object.setPosition({words.number(), words.number(), words.number()});
    if (words.left() > 0) object.setRotation(fromYaw(words.number()));
}

void set(Driver& driver, Words& words) {
    const std::string& owner = words.next();
    const Variable variable =
        owner == "static" ? staticNamed(words.next()) : fieldOf(driver.object(owner), words.next());
    assign(driver, variable, words.next());
}

Argument takeArgument(Words& words) {
    if (words.left() == 0) return {};
    // Integers are tried first because they would pass as numbers too: "3" is sent as an int,
    // "3.5" as a float, "up" as text, and a missing word as an empty argument.
    if (words.isIntegerNext()) return words.integer();
    if (words.isNumberNext()) return words.number();
    return words.next();
}

void send(Driver& driver, Words& words) {
    Object& object = driver.object(words.next());
    const std::string& message = words.next();
    object.send(message, takeArgument(words));
}

}  // namespace

void addStagingCommands(Commands& table) {
    const auto add = [&](std::string_view usage, Commands::Action action) {
        table.add(usage, std::move(action), Fairness::staging);
    };
    add("spawn PREFAB X Y Z [NAME] [with Class.field VALUE...]", spawn);
    add("place OBJECT X Y Z [YAW]", place);
    add("remove OBJECT", [](Driver& driver, Words& words) {
        driver.object(words.next()).destroy();
        // Carries the removal out within the command instead of leaving the destroyed object to a
        // later step.
        driver.run().world().runRemovals();
    });
    add("set OBJECT|static Class.field VALUE", set);
    add("send OBJECT MESSAGE [ARG]", send);
    // The options are listed with "off" first, so "on" has the index 1.
    add("focus on|off", [](Driver& driver, Words& words) { driver.run().setFocus(words.choice({"off", "on"}) == 1); });
    add("kill", [](Driver& driver, Words& words) {
        // Checked first, so that a stray word is reported while the power is still on.
        words.requireEnd();
        driver.cutPower();
    });
}

}  // namespace zel::playtest
