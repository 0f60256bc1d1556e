/*
 * Declares the one function that registers the pad's component types.
 */
#pragma once

#include "platform/scene.h"

namespace zel {

void addPadTypes(Registry& types);

}  // namespace zel
