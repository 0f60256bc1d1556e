#include "playtest/pilot/pilot.h"
#include "playtest/reflection.h"
#include "state/game_data.h"
#include "state/mission/mission_monitor.h"

namespace zel::playtest {
namespace {

constexpr float panelSlideSeconds = 0.6f;
constexpr std::string_view defuseButton = "BombDefusal/Button";

bool isShown(std::string_view path) {
    return scene::find(path).isSet();
}

std::vector<Ref<Object>> liveBombs() {
    std::vector<Ref<Object>> bombs;
    for (const Ref<Object>& root : scene::roots()) {
        root->visit([&](Object& node) {
            const bool isLive = node.isActive() && !senses::flag(node, "isStopped") && !senses::flag(node, "isDead");
            if (isLive && node.nameContains("Bomb") && senses::flag(node, "isTimed")) bombs.emplace_back(node);
        });
    }
    return bombs;
}

}  // namespace

void Pilot::aimByHand() {
    if (gunInSlot() == guns::unarmed) throw LineFailed("the player has no gun");
    if (!GameDataScript::gunSetting.isOn) tap(fmt::format("buttons_Gun{}", gunInSlot()));
}

void Pilot::draw(int gun, int kind) {
    doing = "changing weapons";
    const auto pick = [&](const std::string& slideButton, const std::string& item) {
        const bool hasChoice = isShown(slideButton);
        if (hasChoice) {
            tap(slideButton);
            wait(panelSlideSeconds);
        }
        tap(item);
        if (hasChoice) wait(panelSlideSeconds);
    };
    if (gunInSlot() != gun) pick("buttonSlideGun", fmt::format("buttons_Gun{}", gun));
    const auto ammoButton = [&](int number) { return fmt::format("buttons_Gun{}_Bullet{}", gun, number); };
    if (selectedAmmo(gun) != kind && (kind == ammo::standard || ammoSlot(gun).getState() == kind)) {
        tap(ammoButton(ammoSlot(gun).getState()));
    }
    if (selectedAmmo(gun) != kind) pick("buttonSlideBullet", ammoButton(kind));
    if (gunInSlot() != gun || selectedAmmo(gun) != kind) throw LineFailed("the gear panel did not give that weapon");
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
    const std::vector<Ref<Object>> bombs = liveBombs();
    if (bombs.empty()) throw LineFailed("there is no live bomb");
    const Ref<Object> bomb = *std::ranges::min_element(
        bombs, {}, [](const Ref<Object>& each) { return std::stof(fieldOf(*each, "C4EBombScript.timeTick").text()); });

    doing = "defusing " + bomb->path();
    while (!senses::flag(*bomb, "isStopped")) {
        if (senses::flag(*bomb, "isDead")) throw LineFailed(bomb->path() + " went off");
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
