#pragma once

#include "platform/ui.h"

namespace zel {

/// The controller file.
class XControlSetup final : public Component {
public:
    static std::filesystem::path GetInputSaveFolder(int controller);
    /// Without a readable file the bindings stay as they are.
    static void LoadControlSettings(int controller);
};

}  // namespace zel
