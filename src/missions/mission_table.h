#pragma once

#include <optional>
#include <span>
#include <string>
#include <vector>

#include "state/mission_keys.h"

namespace zel {

/// How a mission finds its extraction point in its first frame.
enum class ExitAtStart { closed, open, asInScene };

/// All that is known of a mission without loading its scene.
struct MissionInfo {
    MissionKeys keys;
    std::string ruleName;               ///< The component that judges it.
    std::string panelString;            ///< "Mission 03\nTech Document".
    std::string descriptionStringMain;  ///< The briefing.
    std::string descriptionString;      ///< The briefing and the difficulty line.
    float timeSecBonusLimit = 0;
    int timeBonusTP = 0;
    int numOfEnemies = 0;  ///< Weighs the no-kill and stealth bonuses; many rules also count towards it.
    ExitAtStart exit = ExitAtStart::closed;
    std::optional<float> fogDensity;
    bool completesChapter = false;  ///< Its first win brings the chapter dialog.
    std::vector<MissionKeys> unlocks;
};

/// The hundred missions, in the order of the campaign.
std::span<const MissionInfo> allMissions();
/// `number` counts from 1. Throws `std::out_of_range` for a mission that does not exist.
const MissionInfo& missionInfo(std::string_view chapter, int number);

}  // namespace zel
