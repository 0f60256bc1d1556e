/*
 * Turns the lines of a playtest script into calls on a Pilot. Each handler reads its words from
 * left to right, settles which objects and which manner are meant, and then hands flyPilot a
 * lambda that makes a single call, so a line is read to its end before the pilot acts on it. Names
 * stored by `spot` outlive their line, and commands that take an object look there before they
 * look in the scene. addPilotCommands puts the handlers into the table beside their usage texts.
 */
#include "playtest/pilot/pilot.h"

namespace zel::playtest {
namespace {

/// The names that `spot` gave, kept from line to line. One whose object has gone with its scene tests as empty.
std::map<std::string, Ref<Object>, std::less<>>& spotted() {
    static std::map<std::string, Ref<Object>, std::less<>> names;
    return names;
}

/// A name that `spot` gave, or else an object of the scene.
Ref<Object> objectOf(Driver& driver, std::string_view word) {
    // The map's std::less<> lets a string_view be looked up without building a string first.
    const auto found = spotted().find(word);
    if (found == spotted().end()) return driver.object(word);
    // A spotted name does not fall back to the scene. If its object is gone or inactive the line
    // fails, as a fresh search by that word could turn up something else.
    if (!found->second.isSet() || !found->second->isActive())
        throw LineFailed(fmt::format("{} is no longer to be seen", word));
    return found->second;
}

// Takes all the words that are left, so a manner has to come last on a line. Options may stand in
// any order, and of two that set the same field the later wins: `walk run` ends as run. A gait
// that is not given stays unset, which lets the pilot choose by situation.
Manner readManner(Words& words) {
    // choice gives a position in its list, counted from 0, so this order and that of the list must
    // match: `head` is fifth in both and arrives as 4.
    enum Option { walk, run, crouch, within, head, once, still, charged, fighting, keeping };
    Manner manner;
    while (words.left() > 0) {
        switch (words.choice(
            {"walk", "run", "crouch", "within", "head", "once", "still", "charged", "fighting", "keeping"})) {
            case walk: manner.gait = Gait::walk; break;
            case run: manner.gait = Gait::run; break;
            case crouch: manner.gait = Gait::crouch; break;
            case within: manner.within = words.number(); break;
            case head: manner.spot = senses::Spot::head; break;
            case once: manner.isOnce = true; break;
            case still: manner.isStill = true; break;
            case charged: manner.isCharged = true; break;
            case keeping: manner.keptDistance = words.number(); break;
            case fighting: manner.foes = words.next(); break;
        }
    }
    return manner;
}

/// A line whose words are an object and a manner.
Commands::Action withObject(void (Pilot::*goal)(Object&, const Manner&)) {
    // The member pointer is captured by value because the action outlives this call. The inner
    // lambda refers to locals, so it may run only while flyPilot has not yet returned.
    return [goal](Driver& driver, Words& words) {
        const Ref<Object> object = objectOf(driver, words.next());
        const Manner manner = readManner(words);
        flyPilot(driver, [&](Pilot& pilot) { (pilot.*goal)(*object, manner); });
    };
}

void go(Driver& driver, Words& words) {
    if (!words.isNumberNext()) return withObject(&Pilot::go)(driver, words);
    // Braces fix the order of the two reads, X and then Z; as arguments in parentheses they could
    // be read either way round.
    const Vec2 ground{words.number(), words.number()};
    const Manner manner = readManner(words);
    flyPilot(driver, [&](Pilot& pilot) { pilot.go(ground, manner); });
}

void spot(Driver& driver, Words& words) {
    const std::string name = words.next();
    // objectOf prefers spotted names, so a name shared with the scene would hide that object from
    // later lines.
    if (driver.findObject(name)) throw BadScript(fmt::format("{} already names an object", name));
    const bool isOpening = words.choice({"opening", "shrugging"}) == 0;
    const std::string what = words.next();
    const Manner manner = readManner(words);
    Ref<Object> found;
    flyPilot(driver, [&](Pilot& pilot) { found = isOpening ? pilot.opener(what) : pilot.shrugger(what, manner); });
    // When nothing was found, an earlier entry under this name stays; otherwise it is replaced.
    if (found) spotted()[name] = found;
}

void push(Driver& driver, Words& words) {
    const Ref<Object> load = objectOf(driver, words.next()), place = objectOf(driver, words.next());
    const Manner manner = readManner(words);
    flyPilot(driver, [&](Pilot& pilot) { pilot.push(*load, *place, manner); });
}

void clear(Driver& driver, Words& words) {
    const std::string text = words.next();
    // Without this check a misspelt text would pass as success, since Pilot::clear ends at once
    // when its list is empty.
    if (std::ranges::none_of(scene::roots(), [&](const Ref<Object>& root) { return root->nameContains(text); })) {
        throw LineFailed(fmt::format("nobody in scene '{}' has '{}' in his name", scene::currentName(), text));
    }
    const Manner manner = readManner(words);
    flyPilot(driver, [&](Pilot& pilot) { pilot.clear(text, manner); });
}

void defend(Driver& driver, Words& words) {
    const float seconds = words.number();
    const std::string text = words.next();
    const Manner manner = readManner(words);
    flyPilot(driver, [&](Pilot& pilot) { pilot.defend(seconds, text, manner); });
}

void draw(Driver& driver, Words& words) {
    // Relies on the guns being numbered without gaps in the order of this list, starting at
    // pistol.
    const int gun = words.choice({"pistol", "magnum", "shotgun"}) + guns::pistol;
    int kind = ammo::standard;
    // Each gun has its own list, and a position in it becomes a kind by adding 1: `draw magnum
    // emp` finds position 1 and asks for kind 2. With no further word the kind stays standard.
    if (words.left() > 0 && gun == guns::pistol) kind = words.choice({"darts", "laser", "energy"}) + 1;
    if (words.left() > 0 && gun == guns::magnum) kind = words.choice({"triple", "emp", "energy"}) + 1;
    if (words.left() > 0 && gun == guns::shotgun) kind = words.choice({"double", "wide", "energy"}) + 1;
    flyPilot(driver, [&](Pilot& pilot) { pilot.draw(gun, kind); });
}

void use(Driver& driver, Words& words) {
    constexpr std::array buttons{"buttons_Armor2", "buttons_Armor3", "buttons_Gear1", "buttons_Gear2", "buttons_Gear3"};
    // Both lists run in parallel: `heal` is at position 3 and so means buttons_Gear2.
    const std::string button = buttons[words.choice({"shield", "camo", "silence", "heal", "locator"})];
    // Leaving out the last word means on.
    const bool on = words.left() == 0 || words.choice({"on", "off"}) == 0;
    flyPilot(driver, [&](Pilot& pilot) { pilot.use(button, on); });
}

}  // namespace

void addPilotCommands(Commands& table) {
    table.add("go OBJECT|X Z [walk|run|crouch] [within METRES] [fighting TEXT]", go);
    table.add("spot NAME opening|shrugging TEXT|MODEL [within METRES] [walk|run|crouch]", spot);
    table.add("push OBJECT PLACE [within METRES]", push);
    table.add("shoot OBJECT [head] [once] [still] [within METRES] [walk|run|crouch] [fighting TEXT]",
              withObject(&Pilot::shoot));
    table.add("strike OBJECT [once] [charged] [walk|run|crouch]", withObject(&Pilot::strike));
    table.add("clear TEXT [head] [still] [within METRES] [walk|run|crouch]", clear);
    table.add("defend SECONDS TEXT [head] [within METRES]", defend);
    table.add("draw pistol|magnum|shotgun [AMMUNITION]", draw);
    table.add("face OBJECT", [](Driver& driver, Words& words) {
        const Ref<Object> target = objectOf(driver, words.next());
        flyPilot(driver, [&](Pilot& pilot) { pilot.face(*target); });
    });
    table.add("use shield|camo|silence|heal|locator [on|off]", use);
    table.add("enter OBJECT [walk|run|crouch] [fighting TEXT]", withObject(&Pilot::enter));
    table.add("eject", [](Driver& driver, Words&) { flyPilot(driver, [](Pilot& pilot) { pilot.eject(); }); });
    table.add("bomb", [](Driver& driver, Words&) { flyPilot(driver, [](Pilot& pilot) { pilot.bomb(); }); });
    table.add("defuse [walk|run|crouch] [fighting TEXT]", [](Driver& driver, Words& words) {
        const Manner manner = readManner(words);
        flyPilot(driver, [&](Pilot& pilot) { pilot.defuse(manner); });
    });
}

}  // namespace zel::playtest
