#pragma once

#include <string>
#include <string_view>

#include "platform/maths.h"

/// What a phone would answer about itself, and what it would be asked to do.
namespace zel::device {

constexpr bool isEditor = false;
constexpr bool isHandheld = true;
/// `build: development` in the configuration file. It shows the frame rate and unlocks every mission.
bool isDevelopmentBuild();
std::string uniqueIdentifier();

/// Opens a web or app link. An empty one is only logged.
void openLink(std::string_view link);

/// The least size at which the 3D pass may be drawn when frames run late; zero until the game asks for one.
glm::ivec2 resolutionFloor();
void setResolutionFloor(glm::ivec2 pixels);

/// The visibility flags of the system bars. A desktop only records them.
int systemBarFlags();
void setSystemBarFlags(int flags);

/// The game's data files, which a phone downloads apart from the program. Here they are the content folder.
struct ExpansionFiles {
    bool hasStorage = false;
    bool hasMain = false;
    bool hasPatch = false;
};

ExpansionFiles findExpansionFiles();
/// The application is paused while the fetch runs, and then resumed.
void fetchExpansionFiles();
/// For tests: what is found from now on.
void pretendExpansionFiles(ExpansionFiles files);

}  // namespace zel::device
