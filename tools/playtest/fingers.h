#pragma once

#include "platform/ui.h"

namespace zel::playtest {

/// A button that was switched on this frame may take a finger only in a later one; no longer than this.
constexpr int framesForAPressToLand = 10;
/// A dialog springs in or a panel slides for at most so long; a press waits for it to settle.
constexpr int framesToSettle = 30;

/// Whether a finger that `reached` something presses the object: its own button, or the button or widget that the
/// object is a part of. Reaching nothing presses nothing.
bool isPressedBy(const Object& object, const Ref<Object>& reached);
/// While the object or what holds it is still springing or sliding into place, a press would land where it was.
bool isSettling(const Object& object);
/// For a failed line: the path of what a finger reached, or "nothing".
std::string describeReached(const Ref<Object>& reached);

}  // namespace zel::playtest
