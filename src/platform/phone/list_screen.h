#pragma once

#include <string>
#include <vector>

namespace zel {

struct ListRow {
    std::string title;
    std::string description;
    std::string value;
    bool isEarned = false;
};

/// The screen of the game services' achievements or leaderboards.
void showListScreen(const std::string& title, const std::vector<ListRow>& rows);

}  // namespace zel
