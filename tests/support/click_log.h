#pragma once

#include "platform/log.h"
#include "platform/ui.h"

namespace zel {

/// Logs each click of its button as "clicked NAME", for tests to count.
class ClickLog final : public ButtonHandler {
public:
    static void describe(Type<ClickLog>& type) { type.inherit<ButtonHandler>(); }
    static void addTo(Registry& types) { types.add<ClickLog>("ClickLog"); }

    void Clicked() override { log::info("clicked {}", name()); }
};

}  // namespace zel
