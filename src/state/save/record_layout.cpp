/*
 * Builds the table that fixes what the cloud record holds and in which order. recordLayout() pairs
 * stored keys with lists of suffixes, and the helpers above it produce those lists for numbered
 * items, missions, achievements and offers. A field has no other mark than its position, so this
 * table is the single place where writing and reading are kept in step.
 */
#include "state/save/record_layout.h"

#include "state/mission_keys.h"
#include "state/services/game_ids.h"

namespace zel {
namespace {

using Lists = std::vector<RecordField::Suffixes>;

// Both ends are included: numbered(0, 3) gives one list with "0", "1", "2" and "3".
Lists numbered(int first, int last) {
    Lists lists(1);
    for (int number = first; number <= last; ++number) lists.back().push_back(std::to_string(number));
    return lists;
}

// Makes one list per entry of chapterKeys, in that order, so that every chapter becomes a group of
// missionsPerChapter values.
Lists missionsByChapter() {
    Lists lists;
    for (const std::string_view chapter : chapterKeys) {
        lists.emplace_back();
        for (int number = 1; number <= missionsPerChapter; ++number) {
            const MissionKeys keys = MissionKeys::of(chapter, number);
            lists.back().push_back(keys.chapter + keys.mission);
        }
    }
    return lists;
}

// The suffix is the configured identifier, so changing an identifier in the configuration also
// changes the key of its stored flag.
Lists achievements() {
    Lists lists(1);
    for (const GameIds::Id& id : GameIds::Achievements::ListAll) lists.back().push_back(id.value());
    return lists;
}

/// Not the shop's present names, but the ones that stored records carry.
Lists offers() {
    return {RecordField::Suffixes{"FacebookLike", "GameRating", "Vexholm"}};
}

}  // namespace

std::vector<RecordField> recordLayout() {
    using namespace keys;
    // Entries are matched by position: inserting, removing or swapping one shifts the later fields
    // against records written with the earlier order.
    return {
        {timeSaved},
        {totalPlaytime},
        {music},
        {sound},
        {adsDisabled},
        {autoLoginOnce},
        {runSwipeDisplay},
        {missionUnlocked, missionsByChapter()},
        {lastSelectedMission},
        {missionClearTime, missionsByChapter()},
        {enemyAgentSleep},
        {enemyAgentKills},
        {monsterKills},
        {explosivesBlown},
        {baseArmor},
        {armorItems, numbered(0, 3)},
        {overallZadeDirudo},
        {totalZadeDirudo},
        {lastFreeCreditTime},
        {remainingLife},
        {maxLife},
        {regenStartTime},
        {remainingBattery},
        {maxBattery},
        {battRegenStartTime},
        {bombs},
        {gun1Ammo},
        {gun1TranqAmmo},
        {gun2Ammo},
        {gun3Ammo},
        {gun1Addons, numbered(1, 7)},
        {gun2Addons, numbered(1, 7)},
        {gun3Addons, numbered(1, 7)},
        {bombUpgrades, numbered(1, 3)},
        {armorUpgrades, numbered(1, 3)},
        {specialGear, numbered(1, 3)},
        {meleeStuns},
        {tranqShots},
        {enemyKills},
        {zombieKills},
        {bombsPlanted},
        {empHits},
        {playerDeaths},
        {achievementUnlocked, achievements()},
        {freeOfferTaken, offers()},
    };
}

}  // namespace zel
