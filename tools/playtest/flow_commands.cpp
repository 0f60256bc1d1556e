/*
 * Registers the commands that prepare a run, start it, let time pass and question its state.
 * Settings are accepted only before the start, and a game starts only once; both rules rest on
 * `hasStarted`. `expect` and `until` share `awaitCondition`, which reads its value afresh before
 * each comparison, so the two differ only in how many frames they may spend.
 */
#include "app/game.h"
#include "platform/settings.h"
#include "playtest/driver.h"

namespace zel::playtest {
namespace {

// The order must match the list of signs in `awaitCondition`, where the index of the choice is
// cast to this type.
enum class Operator { equal, unequal, less, lessOrEqual, greater, greaterOrEqual, contains };

/// Seconds: about three centuries, which no date overflows on.
constexpr float longestClockMove = 1e10f;

/// Numbers compare as numbers, anything else as text.
bool holds(const std::string& found, Operator relation, const std::string& wanted) {
    // Only equality is tolerant. 1.00005 equals 1 here and is also greater than 1, so both `==`
    // and `>` hold.
    constexpr double tolerance = 1e-4;
    double first = 0, second = 0;
    // Both sides must be numbers: 10 is greater than 9, but "10" sorts before "9a" as text.
    const bool areNumbers = parseNumber(found, first) && parseNumber(wanted, second);
    const bool isEqual = areNumbers ? std::abs(first - second) <= tolerance : found == wanted;
    const bool isLess = areNumbers ? first < second : found < wanted;
    const bool isGreater = areNumbers ? first > second : found > wanted;
    switch (relation) {
        case Operator::equal: return isEqual;
        case Operator::unequal: return !isEqual;
        case Operator::less: return isLess;
        case Operator::lessOrEqual: return isLess || isEqual;
        case Operator::greater: return isGreater;
        case Operator::greaterOrEqual: return isGreater || isEqual;
        // Works on the text even for numbers, so 125 contains 2.
        case Operator::contains: return found.find(wanted) != std::string::npos;
    }
    return false;
}

// With `framesLeft` at 0 the condition is tested once and no frame runs. With 2 it is tested up to
// three times, with a frame between each test and the next.
void awaitCondition(Driver& driver, Words& words, int framesLeft) {
    const Probe probe = driver.probe(words);
    const auto relation = static_cast<Operator>(words.choice({"==", "!=", "<", "<=", ">", ">=", "contains"}));
    const std::string& wanted = words.next();
    // Checked before the loop, so that a stray word fails at once and not after the whole wait.
    words.requireEnd();
    while (true) {
        std::string problem;
        // Only the reading is guarded. A fault in `driver.frame()` below is outside the `try` and
        // ends the wait immediately.
        try {
            const std::string found = probe();
            if (holds(found, relation, wanted)) return;
            problem = fmt::format("found \"{}\"", found);
        } catch (const LineFailed& error) {
            problem = error.what();  // The object may yet appear.
        }
        // Tells what the last attempt found, or why it could not read the value.
        if (framesLeft-- <= 0) throw LineFailed(problem);
        driver.frame();
    }
}

/// On one line, with line breaks written as a script writes them.
void printValue(Driver& driver, Words& words) {
    std::string line;
    for (const char letter : driver.probe(words)()) line += letter == '\n' ? "\\n" : std::string(1, letter);
    fmt::print("{}\n", line);
}

void storeSetting(Driver&, Words& words) {
    const std::string& key = words.next();
    // The cases follow the order of the listed words, with "string" as the default.
    switch (words.choice({"int", "float", "string"})) {
        case 0: return settings::setInt(key, words.integer());
        case 1: return settings::setFloat(key, words.number());
        default: return settings::setString(key, words.next());
    }
}

void printTree(const Object& object, int depth) {
    std::string types;
    for (const auto& component : object.components()) types += " " + component->type().name;
    const Vec3 at = object.position();
    // The empty text padded to `depth * 2` makes the indent, two spaces for each level.
    fmt::print("{:{}}{}{} ({:.2f}, {:.2f}, {:.2f}){}\n", "", depth * 2, object.name(),
               object.activeSelf() ? "" : " [inactive]", at.x, at.y, at.z, types);
    for (const Ref<Object>& child : object.children()) printTree(*child, depth + 1);
}

}  // namespace

void addFlowCommands(Commands& table) {
    table.add("setting KEY int|float|string VALUE", [](Driver& driver, Words& words) {
        if (driver.hasStarted()) throw BadScript("settings come before 'start'");
        storeSetting(driver, words);
    });
    table.add("start [SCENE]", [](Driver& driver, Words& words) {
        if (driver.hasStarted()) throw BadScript("the game has started already");
        driver.start(words.left() > 0 ? words.next() : loaderScene);
    });
    table.add("frames N", [](Driver& driver, Words& words) {
        const int count = words.integer();
        if (count < 0) throw BadScript("frames cannot be taken back");
        driver.frames(count);
    });
    table.add("wait SECONDS", [](Driver& driver, Words& words) { driver.wait(words.seconds()); });
    table.add("clock SECONDS", [](Driver& driver, Words& words) {
        // A negative number turns the clock back; the limits keep the date from overflowing.
        driver.run().moveWallClock(words.numberWithin(-longestClockMove, longestClockMove));
    });
    table.add("expect VALUE OP X", [](Driver& driver, Words& words) { awaitCondition(driver, words, 0); });
    table.add("until SECONDS VALUE OP X",
              [](Driver& driver, Words& words) { awaitCondition(driver, words, Driver::framesIn(words.seconds())); });
    table.add("print VALUE", printValue);
    table.add("tree [OBJECT]", [](Driver& driver, Words& words) {
        if (words.left() > 0) return printTree(driver.object(words.next()), 0);
        for (const Ref<Object>& root : scene::roots()) printTree(*root, 0);
    });
}

}  // namespace zel::playtest
