#pragma once

#include "platform/animation/pose_book.h"

namespace zel::animation {

/// `definition` has its `like` already merged in.
Clip readClip(const std::string& name, const Data& definition, PoseBook& poses);
Machine readMachine(const Data& definition, const ClipSet& set);

}  // namespace zel::animation
