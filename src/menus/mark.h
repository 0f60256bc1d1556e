#pragma once

#include "menus/hud.h"

namespace zel::menu {

/// A badge on a button, such as a padlock: there is one or none.
class Mark {
public:
    void show(bool isWanted, const Ref<Object>& source, Object& button) {
        if (isWanted && !badge) badge = attachCopy(*source, button);
        if (!isWanted) remove();
    }

    void remove() {
        if (badge) std::exchange(badge, nullptr)->destroy();
    }

private:
    Ref<Object> badge;
};

}  // namespace zel::menu
