/*
 * Writes the live state of a pad's axes and buttons into two on-screen tables, so that the
 * numbering of an unfamiliar pad can be read off. Each frame fillIn walks both tables and asks for
 * one state per cell.
 */
#include "player/pad/setup/detect_unknown_controller_mappings.h"

namespace zel {
namespace {

const char* axisState(int axis) {
    const float value = input::rawAxis(axis);
    if (value == 0) return "";
    return value > 0 ? "positive" : "negative";
}

const char* buttonState(int button) {
    return input::isKeyHeld(input::joystickButton(button)) ? "pressed" : "";
}

void fillIn(const Object& table, const char* (*stateOf)(int)) {
    int index = 0;
    // A cell's place among the children is the axis or button number it shows, so reordering cells
    // changes their meaning. Each needs a child "Value" with a Text.
    for (const Ref<Object>& cell : table.children()) cell->child("Value")->get<Text>()->text = stateOf(index++);
}

}  // namespace

void DetectUnknownControllerMappings::describe(Type<DetectUnknownControllerMappings>& type) {
    type.field("axes", &DetectUnknownControllerMappings::axes).required();
    type.field("buttons", &DetectUnknownControllerMappings::buttons).required();
}

void DetectUnknownControllerMappings::onFrame() {
    fillIn(*axes, axisState);
    fillIn(*buttons, buttonState);
}

}  // namespace zel
