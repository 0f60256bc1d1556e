#pragma once

#include "platform/ui.h"

namespace zel {

/// Opens and closes a row of the gear panel. Opening any but the guns' switches its gear off until an item is picked.
class GearPanelSlideScript final : public ButtonHandler {
public:
    static void describe(Type<GearPanelSlideScript>& type);

    Ref<Object> gearPanel;
    Ref<Object> gearOff;

    void Clicked() override;

private:
    void switchRowOff();
};

}  // namespace zel
