#pragma once

#include <array>
#include <string>
#include <string_view>

/// What the game services know achievements and leaderboards by. The identifiers are in `content/config.yaml`.
namespace zel::GameIds {

struct Id {
    std::string_view configKey;

    std::string value() const;
};

namespace Achievements {

constexpr Id ShadowFist{"achievements.ShadowFist"};
constexpr Id SleepParalysis{"achievements.SleepParalysis"};
constexpr Id Merciless{"achievements.Merciless"};
constexpr Id UndeadDead{"achievements.UndeadDead"};
constexpr Id RichDud{"achievements.RichDud"};
constexpr Id Bomberman{"achievements.Bomberman"};
constexpr Id CompleteSoldier{"achievements.CompleteSoldier"};
constexpr Id Electrocute{"achievements.Electrocute"};
constexpr Id Transparent{"achievements.Transparent"};
constexpr Id Forcefield{"achievements.Forcefield"};
constexpr Id IronFist{"achievements.IronFist"};
constexpr Id Insomniac{"achievements.Insomniac"};
constexpr Id TheGambler{"achievements.TheGambler"};

/// In the order of the cloud record.
inline constexpr std::array ListAll{ShadowFist, SleepParalysis,  Merciless,   UndeadDead,  RichDud,
                                    Bomberman,  CompleteSoldier, Electrocute, Transparent, Forcefield,
                                    IronFist,   Insomniac,       TheGambler};

}  // namespace Achievements

namespace Leaderboards {

constexpr Id LB_Training{"leaderboards.Training"};
constexpr Id LB_Chapter1{"leaderboards.Chapter1"};
constexpr Id LB_Chapter2{"leaderboards.Chapter2"};
constexpr Id LB_Chapter3{"leaderboards.Chapter3"};
constexpr Id LB_Chapter4{"leaderboards.Chapter4"};
constexpr Id LeaderboardId = LB_Training;

/// In the order of the chapters.
inline constexpr std::array ListAll{LB_Training, LB_Chapter1, LB_Chapter2, LB_Chapter3, LB_Chapter4};

}  // namespace Leaderboards
}  // namespace zel::GameIds
