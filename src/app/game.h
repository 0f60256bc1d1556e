#pragma once

#include <optional>

#include "platform/run.h"

namespace zel {

constexpr std::string_view loaderScene = "Loader";

/// Every class of every floor.
const Registry& gameTypes();

/// Enters a scene without going through the menus, with its mission selected if it is one.
void startInScene(Run& run, std::string_view sceneName);

/// Reads "1280x720".
std::optional<glm::ivec2> parseScreenSize(std::string_view text);

}  // namespace zel
