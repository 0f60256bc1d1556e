/*
 * Routes a click by the button's object name. While signed out, a click only starts the sign-in,
 * so the screen takes another click afterwards.
 */
#include "state/services/login_button.h"

#include "state/services/game_manager.h"

namespace zel {

void GPlayLoginButton::Clicked() {
    const bool isForAchievements = name() == "achievementsButton";
    const bool isForLeaderboards = name() == "buttons_googleplay" || name() == "leaderboardsButton";
    if (!isForAchievements && !isForLeaderboards) return;

    GameManager& manager = GameManager::Instance();
    if (!manager.Authenticated()) {
        // Clicks during a sign-in do nothing, so it is not started twice.
        if (!manager.Authenticating()) manager.Authenticate();
    } else if (isForAchievements) {
        manager.ShowAchievementsUI();
    } else {
        manager.ShowLeaderboardUI();
    }
}

}  // namespace zel
