/*
 * Answers the game's questions about the phone, mostly from values that the setters here keep in a
 * system of the current run. Links do go out, through SDL.
 */
#include "platform/device.h"

#include <SDL.h>

#include "platform/content.h"
#include "platform/files.h"
#include "platform/log.h"
#include "platform/phone/answers.h"
#include "platform/run.h"

namespace zel::device {
namespace {

struct Device final : System {
    glm::ivec2 resolutionFloor{0};
    int systemBarFlags = 0;
    std::optional<ExpansionFiles> pretendedFiles;
};

}  // namespace

bool isDevelopmentBuild() {
    return content::config("build") == "development";
}

std::string uniqueIdentifier() {
    // Derived from the path of the user folder, so it changes if that folder moves; padded to 16
    // hexadecimal digits.
    return fmt::format("{:016x}", std::filesystem::hash_value(files::userFolder()));
}

void openLink(std::string_view link) {
    log::info("Open link: {}", link.empty() ? "(none is configured)" : link);
    if (link.empty()) return;
    if (SDL_OpenURL(std::string(link).c_str()) != 0) log::warning("The link did not open: {}", SDL_GetError());
}

glm::ivec2 resolutionFloor() {
    return runSystem<Device>().resolutionFloor;
}

void setResolutionFloor(glm::ivec2 pixels) {
    runSystem<Device>().resolutionFloor = pixels;
}

int systemBarFlags() {
    return runSystem<Device>().systemBarFlags;
}

void setSystemBarFlags(int flags) {
    runSystem<Device>().systemBarFlags = flags;
}

ExpansionFiles findExpansionFiles() {
    const bool isPresent = content::folderExists();
    // Once set, pretended files hide the real state of the content folder.
    return runSystem<Device>().pretendedFiles.value_or(ExpansionFiles{true, isPresent, isPresent});
}

void fetchExpansionFiles() {
    log::info("Looking for the expansion files again");
    answerLater([] {
        // Focus goes on one frame and returns on the next. The calls are nested because two
        // answers requested together would run in the same frame.
        Run::current().setFocus(false);
        answerLater([] { Run::current().setFocus(true); });
    });
}

void pretendExpansionFiles(ExpansionFiles files) {
    runSystem<Device>().pretendedFiles = files;
}

}  // namespace zel::device
