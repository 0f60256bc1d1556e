/*
 * Works the gear panel, the suit and the bombs by tapping the buttons that a player would tap. The
 * methods compare the game's state with what is wanted, tap only where they differ, and in most
 * cases look again afterwards to fail the line if the tap had no effect. Defusing several bombs is
 * done in two rounds: each unread display is visited first, then the bomb with the least time left
 * is approached. What was read is kept between lines with the time of reading, so that the
 * remaining time can be worked out later.
 */
#include "platform/ui.h"
#include "player/gear/panel/gear_row.h"
#include "player/suit/hud_armor_player_script.h"
#include "player/suit/player_armor_manager.h"
#include "playtest/pilot/pilot.h"
#include "state/game_data.h"
#include "state/mission/mission_monitor.h"
#include "world/explosives/explosive.h"

namespace zel::playtest {
namespace {

// Time given to a panel to slide open or shut, before the next tap and after the last one.
constexpr float panelSlideSeconds = 0.6f;
constexpr std::string_view defuseButton = "BombDefusal/Button";
constexpr std::string_view timerLabel = "BombDefusal/Timer";
constexpr std::string_view suitButton = "ArmorUI/Button";

bool isShown(std::string_view path) {
    return scene::find(path).isSet();
}

/// What a bomb's display showed, and when, in the scaled time that its fuse runs in.
struct Reading {
    Ref<Explosive> bomb;
    float seconds;
    float readAt;

    // A display that showed 42.5 at time 100 has 32.5 left at time 110.
    float secondsLeft() const { return seconds - (time::now() - readAt); }
};

/// Kept from line to line, as a player remembers what he has read. A bomb of an earlier scene tests as empty.
std::vector<Reading>& readings() {
    static std::vector<Reading> remembered;
    return remembered;
}

std::vector<Ref<Explosive>> liveBombs() {
    std::vector<Ref<Explosive>> live;
    for (const Ref<Object>& root : scene::roots()) {
        for (const Ref<Explosive>& bomb : root->getAllBelow<Explosive>()) {
            // Bombs that cannot be defused, or are over in one way or the other, would keep defuse
            // waiting for an end that cannot come.
            if (bomb->isLive() && bomb->isDefusable && !bomb->isStopped && !bomb->isDead) live.push_back(bomb);
        }
    }
    return live;
}

// The pointer is into the vector, so it holds only until a reading is added or erased.
const Reading* readingOf(const Explosive& bomb) {
    const auto found = std::ranges::find_if(readings(), [&](const Reading& each) { return each.bomb.get() == &bomb; });
    return found == readings().end() ? nullptr : &*found;
}

/// "MM:SS.t" as seconds.
float parseTimer(const std::string& shown) {
    int minutes = 0;
    float seconds = 0;
    // Both numbers must be found: "01:23.4" gives 60 + 23.4 = 83.4, while a blank display fails
    // the line and does not pass for zero seconds.
    if (std::sscanf(shown.c_str(), "%d:%f", &minutes, &seconds) != 2)
        throw LineFailed(fmt::format("the bomb's display shows \"{}\"", shown));
    return static_cast<float>(minutes) * 60 + seconds;
}

}  // namespace

void Pilot::aimByHand() {
    if (gunInSlot() == guns::unarmed) throw LineFailed("the player has no gun");
    // Taps the button of the gun in the slot only when the setting is off, as a further tap could
    // undo it.
    if (!GameDataScript::gunSetting.isOn) tap(fmt::format("buttons_Gun{}", gunInSlot()));
}

void Pilot::pick(std::string_view slideButton, std::string_view item) {
    // The slide button is there only if there is something to choose from. Without it the item is
    // tapped directly and no slide has to be waited for.
    const bool hasChoice = isShown(slideButton);
    if (hasChoice) {
        tap(slideButton);
        wait(panelSlideSeconds);
    }
    tap(item);
    if (hasChoice) wait(panelSlideSeconds);
}

void Pilot::draw(int gun, int kind) {
    doing = "changing weapons";
    // The gun comes first, since the ammunition buttons carry its number.
    if (gunInSlot() != gun) pick("buttonSlideGun", fmt::format("buttons_Gun{}", gun));
    const auto ammoButton = [&](int number) { return fmt::format("buttons_Gun{}_Bullet{}", gun, number); };
    // The button in the slot belongs to the special kind last chosen. It is tapped if that kind is
    // wanted, or if standard is wanted while the special one is selected. With kind 1 in the slot
    // and kind 2 wanted, this step is skipped and the panel is used.
    if (selectedAmmo(gun) != kind && (kind == ammo::standard || ammoSlot(gun).getState() == kind)) {
        tap(ammoButton(ammoSlot(gun).getState()));
    }
    // selectedAmmo is read again, so the panel stays shut if the tap above was enough.
    if (selectedAmmo(gun) != kind) pick("buttonSlideBullet", ammoButton(kind));
    if (gunInSlot() != gun || selectedAmmo(gun) != kind) throw LineFailed("the gear panel did not give that weapon");
}

void Pilot::use(const std::string& button, bool on) {
    doing = "switching " + button;
    if (!isShown(button)) throw LineFailed("the loadout has no " + button);
    const GearItem item = *GearItem::named(button);
    // Another item holds the slot: switching on means picking this one, and switching off leaves
    // nothing to do.
    if (item.slot().getState() != item.number) {
        if (on) pick("buttonSlideGear", button);
    } else if (item.slot().isOn != on) {
        tap(button);
    }
}

void Pilot::enter(Object& suit, const Manner& manner) {
    if (HudArmorPlayerScript::isArmorActive) throw LineFailed("the player is in a suit already");
    doing = "going to " + suit.path();
    // The button alone is not enough, as it could be offering another suit that stands nearby.
    const auto isOffered = [&] { return PlayerArmorManager::activeArmor.get() == &suit && isShown(suitButton); };
    travel([&] { return suit.position(); }, isOffered, manner);
    wait(panelSlideSeconds);
    tap(suitButton);
    if (!HudArmorPlayerScript::isArmorActive) throw LineFailed("the suit did not take the player");
}

void Pilot::eject() {
    doing = "leaving the suit";
    // The same button lets the player in and out, so it is tapped only from inside; outside, the
    // line succeeds without doing anything.
    if (HudArmorPlayerScript::isArmorActive) tap(suitButton);
    if (HudArmorPlayerScript::isArmorActive) throw LineFailed("the suit did not let the player out");
}

void Pilot::bomb() {
    doing = "placing a bomb";
    if (GameDataScript::gearRemainingBomb <= 0 || !isShown("buttons_Bomb1")) throw LineFailed("the player has no bomb");
    hands.press(driver.object("buttons_Bomb1"));
    // Holds the button down until the count of planted bombs changes, however many frames that
    // takes.
    for (const int before = MissionMonitor::playerBombPlanted; MissionMonitor::playerBombPlanted == before;) tick();
    hands.release();
    tick();
}

void Pilot::comeTo(Vec3 point, const Manner& manner) {
    // Lets go of a defuse button that may still be held from the frame before.
    hands.release();
    const Gait gait = manner.gait.value_or(Gait::run);
    // The mesh may end short of the bomb; the rest is walked in a straight line.
    if (!stepTowards(point, gait)) stepAlong(headingOf(point - position()), gait);
}

float Pilot::readDisplay(Explosive& bomb, const Manner& manner) {
    doing = "reading the display of " + bomb.object().path();
    constexpr float popInSeconds = 0.2f;
    while (groundDistanceTo(bomb.position()) >= 1 || !isShown(defuseButton)) {
        if (bomb.isDead) throw LineFailed(bomb.object().path() + " went off");
        // Either branch lets frames pass, so the fuse is checked again at each turn.
        if (!fightBack(manner)) comeTo(bomb.position(), manner);
    }
    halt();
    // The display needs a moment after it appears before its text is read.
    wait(popInSeconds);
    const Ref<Text> timer = driver.object(timerLabel).getBelow<Text>();
    return parseTimer(timer->text);
}

void Pilot::defuse(const Manner& manner) {
    const std::vector<Ref<Explosive>> bombs = liveBombs();
    if (bombs.empty()) throw LineFailed("there is no live bomb");
    // Forgets bombs that are gone or stopped, so that only those still of interest are kept.
    std::erase_if(readings(), [](const Reading& each) { return !each.bomb || each.bomb->isStopped; });
    // One bomb leaves nothing to choose.
    for (Ref<Explosive> unread; bombs.size() > 1;) {
        unread = nullptr;
        for (const Ref<Explosive>& each : bombs) {
            const bool isNearer = !unread || groundDistanceTo(each->position()) < groundDistanceTo(unread->position());
            if (!readingOf(*each) && isNearer) unread = each;
        }
        if (!unread) break;
        const float seconds = readDisplay(*unread, manner);
        readings().push_back({unread, seconds, time::now()});
    }
    // Compares the time left now, not the numbers shown: 80 read at time 100 and 60 read at time
    // 115 are 60 and 55 at time 120, so the second goes first. The 0 for a missing reading matters
    // only for a single bomb.
    const Ref<Explosive> bomb = *std::ranges::min_element(bombs, {}, [](const Ref<Explosive>& each) {
        const Reading* reading = readingOf(*each);
        return reading ? reading->secondsLeft() : 0;
    });

    doing = "defusing " + bomb->object().path();
    while (!bomb->isStopped) {
        if (bomb->isDead) throw LineFailed(bomb->object().path() + " went off");
        if (fightBack(manner)) continue;
        if (groundDistanceTo(bomb->position()) < 1 && isShown(defuseButton)) {
            // The pilot must stand still while he holds the button, but hands.halt-like letting go
            // would drop the press as well, so only steering and turning stop.
            hands.stopSteering();
            hands.stopTurning();
            hands.press(driver.object(defuseButton));
            tick();
            continue;
        }
        comeTo(bomb->position(), manner);
    }
}

}  // namespace zel::playtest
