#include "player/gear/panel/gear_row.h"
#include "player/suit/hud_armor_player_script.h"
#include "player/suit/player_armor_manager.h"
#include "playtest/pilot/pilot.h"
#include "state/game_data.h"
#include "state/mission/mission_monitor.h"
#include "world/explosives/explosive.h"

namespace zel::playtest {
namespace {

constexpr float panelSlideSeconds = 0.6f;
constexpr std::string_view defuseButton = "BombDefusal/Button";
constexpr std::string_view suitButton = "ArmorUI/Button";

bool isShown(std::string_view path) {
    return scene::find(path).isSet();
}

/// Of the live bombs that can be defused, the one with the least time left.
Ref<Explosive> mostUrgentBomb() {
    Ref<Explosive> urgent;
    for (const Ref<Object>& root : scene::roots()) {
        for (const Ref<Explosive>& bomb : root->getAllBelow<Explosive>()) {
            if (!bomb->isLive() || !bomb->isDefusable || bomb->isStopped || bomb->isDead) continue;
            if (!urgent || bomb->stepsLeft() < urgent->stepsLeft()) urgent = bomb;
        }
    }
    return urgent;
}

}  // namespace

void Pilot::aimByHand() {
    if (gunInSlot() == guns::unarmed) throw LineFailed("the player has no gun");
    if (!GameDataScript::gunSetting.isOn) tap(fmt::format("buttons_Gun{}", gunInSlot()));
}

void Pilot::pick(std::string_view slideButton, std::string_view item) {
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
    if (gunInSlot() != gun) pick("buttonSlideGun", fmt::format("buttons_Gun{}", gun));
    const auto ammoButton = [&](int number) { return fmt::format("buttons_Gun{}_Bullet{}", gun, number); };
    if (selectedAmmo(gun) != kind && (kind == ammo::standard || ammoSlot(gun).getState() == kind)) {
        tap(ammoButton(ammoSlot(gun).getState()));
    }
    if (selectedAmmo(gun) != kind) pick("buttonSlideBullet", ammoButton(kind));
    if (gunInSlot() != gun || selectedAmmo(gun) != kind) throw LineFailed("the gear panel did not give that weapon");
}

void Pilot::use(const std::string& button, bool on) {
    doing = "switching " + button;
    if (!isShown(button)) throw LineFailed("the loadout has no " + button);
    const GearItem item = *GearItem::named(button);
    if (item.slot().getState() != item.number) {
        if (on) pick("buttonSlideGear", button);
    } else if (item.slot().isOn != on) {
        tap(button);
    }
}

void Pilot::enter(Object& suit, const Manner& manner) {
    if (HudArmorPlayerScript::isArmorActive) throw LineFailed("the player is in a suit already");
    doing = "going to " + suit.path();
    const auto isOffered = [&] { return PlayerArmorManager::activeArmor.get() == &suit && isShown(suitButton); };
    travel([&] { return suit.position(); }, isOffered, manner);
    wait(panelSlideSeconds);
    tap(suitButton);
    if (!HudArmorPlayerScript::isArmorActive) throw LineFailed("the suit did not take the player");
}

void Pilot::eject() {
    doing = "leaving the suit";
    if (HudArmorPlayerScript::isArmorActive) tap(suitButton);
    if (HudArmorPlayerScript::isArmorActive) throw LineFailed("the suit did not let the player out");
}

void Pilot::bomb() {
    doing = "placing a bomb";
    if (GameDataScript::gearRemainingBomb <= 0 || !isShown("buttons_Bomb1")) throw LineFailed("the player has no bomb");
    hands.press(driver.object("buttons_Bomb1"));
    for (const int before = MissionMonitor::playerBombPlanted; MissionMonitor::playerBombPlanted == before;) tick();
    hands.release();
    tick();
}

void Pilot::defuse(const Manner& manner) {
    const Ref<Explosive> bomb = mostUrgentBomb();
    if (!bomb) throw LineFailed("there is no live bomb");

    doing = "defusing " + bomb->object().path();
    while (!bomb->isStopped) {
        if (bomb->isDead) throw LineFailed(bomb->object().path() + " went off");
        if (fightBack(manner)) continue;
        if (groundDistanceTo(bomb->position()) < 1 && isShown(defuseButton)) {
            hands.stopSteering();
            hands.stopTurning();
            hands.press(driver.object(defuseButton));
            tick();
            continue;
        }
        hands.release();
        const Gait gait = manner.gait.value_or(Gait::run);
        if (!stepTowards(bomb->position(), gait)) stepAlong(headingOf(bomb->position() - position()), gait);
    }
}

}  // namespace zel::playtest
