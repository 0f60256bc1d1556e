#pragma once

#include "support/test_run.h"

namespace zel {

/// A run of the real menus.
class MenuRun : public TestRun {
public:
    using TestRun::TestRun;

    /// Enters a menu, and waits until its last button has popped in.
    void enter(std::string_view sceneName) {
        start(sceneName);
        wait(3.5f);
    }

    /// Taps, and waits for whatever slides or springs.
    void tap(std::string_view path) { script(fmt::format("tap {}\nwait 1", path)); }
};

}  // namespace zel
