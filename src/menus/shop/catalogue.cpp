/*
 * Answers what can be bought, what is owned and how much of a stock may be carried, from a
 * constant table and the saved game. The table holds no state: ownership is asked through the
 * function pointers of an upgrade's chain at the moment of the call, so a purchase shows in the
 * next answer without a cache to refresh. Upgrades refer to one another by button name and to
 * stocks by address, and the lookups below follow those two kinds of link. The order of the rows
 * carries meaning, since the stock queries depend on which row comes first and which comes last.
 */
#include "menus/shop/catalogue.h"

namespace zel::shop {
namespace {

// The chains stand before the table because its rows store their addresses, which are constant
// expressions only for objects with static storage. An upgrade's index counts from 1 within its
// chain and is handed unchanged to these functions, so it is part of the saved game: renumbering a
// row makes an old save unlock a different upgrade. A new upgrade should take a fresh index,
// whatever its place in the table.
constexpr Chain gun1{keys::gun1Addons, GameDataScript::getUnlockedGun1Addons, GameDataScript::setUnlockedGun1Addons};
constexpr Chain gun2{keys::gun2Addons, GameDataScript::getUnlockedGun2Addons, GameDataScript::setUnlockedGun2Addons};
constexpr Chain gun3{keys::gun3Addons, GameDataScript::getUnlockedGun3Addons, GameDataScript::setUnlockedGun3Addons};
constexpr Chain bomb{keys::bombUpgrades, GameDataScript::getUnlockedBomb, GameDataScript::setUnlockedBomb};
constexpr Chain armor{keys::armorUpgrades, GameDataScript::getUnlockedArmor, GameDataScript::setUnlockArmor};
constexpr Chain gear{keys::specialGear, GameDataScript::getUnlockedSpecialGear, GameDataScript::setUnlockedSpecialGear};

// Button, stored key, title, cost, what it needs, description; then its stock, with the capacity and starter grant.
constexpr Upgrade upgrades[] = {
    {"buttons_Gun1",
     {&gun1, 1},
     "MK22",
     1000,
     "",
     "Nicknamed the \"Hush Puppy\" because of its intended function of killing enemy watch dogs. Uses 9mm parabellum "
     "projectile and can be used with 9mm tranquilizer rounds.",
     {&stocks::pistolRounds, 54, 10}},
    {"buttons_Gun1_Bullet1",
     {&gun1, 2},
     "TRANQUILIZER FITTING",
     1500,
     "buttons_Gun1",
     "A 9mm tranquilizer rounds for MK22 fitted with silencer, capable of putting a target to sleep for a short time. "
     "Effective only by shooting on the head.",
     {&stocks::darts, 7, 4}},
    {"buttons_Gun1_Bullet2",
     {&gun1, 3},
     "LASER/SILENCE FITTING",
     5000,
     "buttons_Gun1_Bullet1",
     "MK22 silencer and laser fitting with standard 9mm rounds. The laser improves accuracy by 15% and the silencer is "
     "a great tool for Stealth."},
    {"buttons_Gun1_Bullet1_UP1",
     {&gun1, 4},
     "TRANQUILIZER AMMO 10",
     3000,
     "buttons_Gun1_Bullet2",
     "An improvement in design allows a maximum ammo capacity for tranquilizer to 10. Due to fragility nature of these "
     "rounds you cannot carry more.",
     {&stocks::darts, 10}},
    {"buttons_Gun1_Bullet1_UP2",
     {&gun1, 5},
     "TRANQUILIZER AMMO 15",
     10000,
     "buttons_Gun1_Bullet1_UP1",
     "A more effective storage allows a maximum ammo capacity for tranquilizer to 15. Due to fragility nature of these "
     "rounds you cannot carry more.",
     {&stocks::darts, 15}},
    {"buttons_Gun1_Bullet3",
     {&gun1, 6},
     "MK22 ENERGY SHOT",
     11000,
     "buttons_Gun1_Bullet1_UP2",
     "The standard 9mm round is charged with high power energy which increases damage equivalent to three 9mm rounds "
     "shot simultaneously. Saves ammo but requires energy from battery."},
    {"buttons_Gun1_Bullet1_UP3",
     {&gun1, 7},
     "TRANQUILIZER AMMO 22",
     20000,
     "buttons_Gun1_Bullet3",
     "A new double pocket storage allows a maximum ammo capacity for tranquilizer to 22. Due to fragility nature of "
     "these rounds you cannot carry more.",
     {&stocks::darts, 22}},
    {"buttons_Gun2",
     {&gun2, 1},
     "DESERT EAGLE",
     7000,
     "buttons_Gun1_Bullet1",
     "A powerful large-framed gas-operated semi-automatic pistol, a design normaly found on rifles. Uses .44 Magnum "
     "rounds and accurate at long range.",
     {&stocks::magnumRounds, 20, 8}},
    {"buttons_Gun2_UP1",
     {&gun2, 2},
     "AMMO 40",
     5000,
     "buttons_Gun2",
     "A pocket upgrade that enables you to carry a maximum of 40 Magnum rounds without creating too much noise while "
     "moving.",
     {&stocks::magnumRounds, 40}},
    {"buttons_Gun2_Bullet1",
     {&gun2, 3},
     "TRIPLE SHOT",
     9000,
     "buttons_Gun2_UP1",
     "A spring fitting that allows the gun to shoot 3 bullets at almost the same time, but due to the fast recoil "
     "accuracy is decreased. Good for armored guards or machines."},
    {"buttons_Gun2_UP2",
     {&gun2, 4},
     "AMMO 60",
     5000,
     "buttons_Gun2_Bullet1",
     "A pocket upgrade that enables you to carry a maximum of 60 Magnum rounds without creating too much noise while "
     "moving.",
     {&stocks::magnumRounds, 60}},
    {"buttons_Gun2_Bullet2",
     {&gun2, 5},
     "ELECTRO SHOT",
     16000,
     "buttons_Gun2_UP2",
     "The .44 magnum round is charged with high density energy that expands on impact and creates an Electro Magnetic "
     "Pulse (EMP) capable of disabling Machines or Organics for a short period of time."},
    {"buttons_Gun2_UP3",
     {&gun2, 6},
     "AMMO 90",
     12000,
     "buttons_Gun2_Bullet2",
     "Th ultimate upgrade that enables you to carry a maximum of 90 Magnum rounds without creating too much noise "
     "while moving.",
     {&stocks::magnumRounds, 90}},
    {"buttons_Gun2_Bullet3",
     {&gun2, 7},
     "DEAGLE ENERGY SHOT",
     30000,
     "buttons_Gun2_UP3",
     "The .44 magnum round is charged with high power energy which increases damage equivalent to three .44 magnum "
     "rounds shot simultaneously. Saves ammo but requires energy from battery."},
    {"buttons_Gun3",
     {&gun3, 1},
     "COMBAT SHOTGUN",
     16000,
     "buttons_Gun2_Bullet1",
     "A powerful manually operated pump-action loading type designed for military use. Uses a .78 shells with medium "
     "spread. This is leathal on short distances but useless on long range.",
     {&stocks::shells, 24, 12}},
    {"buttons_Gun3_Bullet1",
     {&gun3, 2},
     "DOUBLE SHOT",
     4000,
     "buttons_Gun3",
     "A double barrel fitting enables to fire 2 shells at the same time. Good for heavily armored opponents but a "
     "waste of shell for some enimies."},
    {"buttons_Gun3_UP1",
     {&gun3, 3},
     "AMMO 36",
     4000,
     "buttons_Gun3_Bullet1",
     "A pocket upgrade that enables you to carry a maximum of 36 .78 shells without creating too much noise while "
     "moving.",
     {&stocks::shells, 36}},
    {"buttons_Gun3_Bullet2",
     {&gun3, 4},
     "WIDE SHOT",
     16000,
     "buttons_Gun3_UP1",
     "A new .78W shell with wider spread and 2x the pellets. Suitable for short range destruction."},
    {"buttons_Gun3_UP2",
     {&gun3, 5},
     "AMMO 68",
     9000,
     "buttons_Gun3_Bullet2",
     "A pocket upgrade that enables you to carry a maximum of 68 .78 shells without creating too much noise while "
     "moving.",
     {&stocks::shells, 68}},
    {"buttons_Gun3_UP3",
     {&gun3, 6},
     "AMMO 86",
     13000,
     "buttons_Gun3_UP2",
     "The ultimate upgrade that enables you to carry a maximum of 86 .78 shells without creating too much noise while "
     "moving.",
     {&stocks::shells, 86}},
    {"buttons_Gun3_Bullet3",
     {&gun3, 7},
     "ENERGY SHOT",
     38000,
     "buttons_Gun3_UP3",
     "Each pellets of the .78 shell is charged with high power energy which increases damage equivalent to three .78 "
     "shotgun shell shot simultaneously. Saves ammo but requires energy from battery."},
    {"buttons_Bomb1",
     {&bomb, 1},
     "C3 TIMED BOMB",
     30100,
     "buttons_Gun1_Bullet1",
     "An explosive device with a timer set to explode within 30 sec. C-3 is very stable and cannot be detonated by a "
     "gunshot, however when you shoot the detonator device it will instantly explode. ",
     {&stocks::bombs, 2, 1}},
    {"buttons_Bomb1_UP1",
     {&bomb, 2},
     "C3 CAPACITY 4",
     60500,
     "buttons_Bomb1",
     "A more compact design allows you to carry a maximum of 4 explosives without the weight and bulk of the previous "
     "model.",
     {&stocks::bombs, 4}},
    {"buttons_Bomb1_UP2",
     {&bomb, 3},
     "C3 CAPACITY 8",
     84200,
     "buttons_Bomb1_UP1",
     "The ultimate miniature design allows you to carry a maximum of 8 explosives without the weight and bulk of the "
     "previous model.",
     {&stocks::bombs, 8}},
    {"buttons_Armor1",
     {&armor, 1},
     "HEAVY ARMOR",
     50000,
     "buttons_Gun3",
     "A Tactical Vest with ballistic plates that resists bullets and has 10 available slots. Great for light battles."},
    {"buttons_Armor2",
     {&armor, 2},
     "BATTLE ARMOR",
     100000,
     "buttons_Armor1",
     "An Advance Battle suit with a Sphere Energy Shield that repels bullets when activated. This needs power and has "
     "15 slots. Suitable for War."},
    {"buttons_Armor3",
     {&armor, 3},
     "STEALTH CAMO",
     150000,
     "buttons_Armor2",
     "An Advance Sneaking suit that blends in its surroundings activated. This needs power and has 4 slots. The best "
     "for sneaking."},
    {"buttons_Gear1",
     {&gear, 1},
     "SILENT RUN",
     250000,
     "buttons_Armor3",
     "When activated, a cushion of air is created in the sole of the boots thus silencing movement and adds speed. "
     "Combined with Stealth Camo and your virtualy undetectable."},
    {"buttons_Gear2",
     {&gear, 2},
     "DRAGON HEAL",
     300000,
     "buttons_Gear1",
     "An experimental device added to the armor that injects stimulants and energy to accelerate healing. Useful on "
     "high allert level missions."},
    {"buttons_Gear3",
     {&gear, 3},
     "ENEMY LOCATOR",
     500000,
     "buttons_Gear2",
     "Triangulates the position of enemies using an echo location device. Very useful for knowing enemy position and "
     "patrol routes."},
};

}  // namespace

// The span looks at the static array itself, so it stays valid for the whole run and nobody has to
// own or free it. Rows come in table order.
std::span<const Upgrade> catalogue() {
    return upgrades;
}

// Compares the whole name, case included, over some thirty rows. Callers pass object names
// straight from the scene as well as the `needs` of other rows, so an unknown name is an ordinary
// input and has to be tested for.
const Upgrade* findUpgrade(std::string_view button) {
    const auto found = std::ranges::find(upgrades, button, &Upgrade::button);
    // Searching a plain array yields a pointer, so a match can be returned as it is; just the
    // past-the-end result has to be turned into null.
    return found == std::end(upgrades) ? nullptr : found;
}

// An owned upgrade is not ready, so "owned", "ready" and neither of them are three separate
// states, which the shop's buttons rely on. The check goes one step back, not down the whole
// chain: DESERT EAGLE is ready as soon as TRANQUILIZER FITTING is owned, whatever else is missing.
bool Upgrade::isReady() const {
    // The empty test must come first, as the first row needs nothing and has no row to look up.
    // The result of the lookup is used unchecked, so every other `needs` has to spell the button
    // of an existing row exactly.
    return !isOwned() && (needs.empty() || findUpgrade(needs)->isOwned());
}

// Does not look at price, readiness or present ownership; the caller settles these first. Granting
// the same upgrade twice would hand out its starter amount twice. Nothing is flushed here either,
// so the caller does that once the purchase is complete.
void Upgrade::grant() const {
    key.chain->unlock(key.index);
    // This test also guards the pointer: rows without a supply have a null stock and a starter of
    // 0. Capacity upgrades stop here too, so MK22 brings 10 rounds while AMMO 40 brings none.
    if (supply.starter > 0) supply.stock->add(supply.starter);
}

// Takes the first row that names this stock, so the row that introduces a stock must stand above
// those that enlarge it. For the darts that is TRANQUILIZER FITTING, not MK22. The match is by
// address, so it works for the objects in `stocks` but not for a copy of one. The result is used
// unchecked, so a new stock needs at least one row before this is called.
bool Stock::isOnSale() const {
    return std::ranges::find(upgrades, this, [](const Upgrade& upgrade) { return upgrade.supply.stock; })->isOwned();
}

// The limit set by the last owned row of this stock, or by its first row if none is owned. Darts
// have rows of 7, 10, 15 and 22: with the first three owned the answer is 15, and with none owned
// it is still 7. A stock without rows gives 0.
int Stock::capacity() const {
    int most = 0;
    for (const Upgrade& upgrade : upgrades) {
        // While `most` is 0 the first matching row is taken whether owned or not; after that a row
        // has to be owned to replace it. Later rows win without a comparison of size, so the
        // capacities of a stock must rise down the table.
        if (upgrade.supply.stock == this && (most == 0 || upgrade.isOwned())) most = upgrade.supply.capacity;
    }
    return most;
}

}  // namespace zel::shop
