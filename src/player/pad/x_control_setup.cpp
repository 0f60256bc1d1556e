/*
 * Builds a controller's folder path and loads its bindings from there; controller 0 reads
 * "Controller_0/input_config.xml" below the user folder.
 */
#include "player/pad/x_control_setup.h"

#include "platform/files.h"

namespace zel {
namespace {

constexpr std::string_view fileName = "input_config.xml";

}  // namespace

std::filesystem::path XControlSetup::GetInputSaveFolder(int controller) {
    return files::userFolder() / fmt::format("Controller_{}", controller);
}

void XControlSetup::LoadControlSettings(int controller) {
    input::load(GetInputSaveFolder(controller) / fileName);
}

}  // namespace zel
