#include "app/game.h"
#include "platform/settings.h"
#include "playtest/driver.h"

namespace zel::playtest {
namespace {

enum class Operator { equal, unequal, less, lessOrEqual, greater, greaterOrEqual, contains };

/// Negative, zero or positive. Numbers compare as numbers, anything else as text.
int compare(const std::string& found, const std::string& wanted) {
    constexpr double tolerance = 1e-4;
    double first = 0, second = 0;
    if (!parseNumber(found, first) || !parseNumber(wanted, second)) return found.compare(wanted);
    return std::abs(first - second) <= tolerance ? 0 : (first < second ? -1 : 1);
}

bool holds(const std::string& found, Operator relation, const std::string& wanted) {
    const int order = compare(found, wanted);
    switch (relation) {
        case Operator::equal: return order == 0;
        case Operator::unequal: return order != 0;
        case Operator::less: return order < 0;
        case Operator::lessOrEqual: return order <= 0;
        case Operator::greater: return order > 0;
        case Operator::greaterOrEqual: return order >= 0;
        case Operator::contains: return found.find(wanted) != std::string::npos;
    }
    return false;
}

void awaitCondition(Driver& driver, Words& words, int framesLeft) {
    const Probe probe = driver.probe(words);
    const auto relation = static_cast<Operator>(words.choice({"==", "!=", "<", "<=", ">", ">=", "contains"}));
    const std::string& wanted = words.next();
    while (true) {
        std::string problem;
        try {
            const std::string found = probe();
            if (holds(found, relation, wanted)) return;
            problem = fmt::format("found \"{}\"", found);
        } catch (const LineFailed& error) {
            problem = error.what();  // The object may yet appear.
        }
        if (framesLeft-- <= 0) throw LineFailed(problem);
        driver.frame();
    }
}

void storeSetting(Driver&, Words& words) {
    const std::string& key = words.next();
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
    table.add("frames N", [](Driver& driver, Words& words) { driver.frames(words.integer()); });
    table.add("wait SECONDS", [](Driver& driver, Words& words) { driver.wait(words.number()); });
    table.add("clock SECONDS", [](Driver& driver, Words& words) { driver.run().moveWallClock(words.number()); });
    table.add("expect VALUE OP X", [](Driver& driver, Words& words) { awaitCondition(driver, words, 0); });
    table.add("until SECONDS VALUE OP X",
              [](Driver& driver, Words& words) { awaitCondition(driver, words, Driver::framesIn(words.number())); });
    table.add("print VALUE", [](Driver& driver, Words& words) { fmt::print("{}\n", driver.probe(words)()); });
    table.add("tree [OBJECT]", [](Driver& driver, Words& words) {
        if (words.left() > 0) return printTree(driver.object(words.next()), 0);
        for (const Ref<Object>& root : scene::roots()) printTree(*root, 0);
    });
}

}  // namespace zel::playtest
