#pragma once

#include "platform/input/devices.h"

namespace zel {

bool isDown(const AxisEntry& entry, const Controls& controls);
bool wentDown(const AxisEntry& entry, const Devices& devices);
bool wentUp(const AxisEntry& entry, const Devices& devices);
/// The value of a digital axis one frame on.
float advanceDigital(const AxisEntry& entry, float value, const Controls& controls);
/// -1..1.
float valueOf(const AxisEntry& entry, float digitalValue, const Devices& devices);

}  // namespace zel
