#pragma once

#include "platform/render/mesh.h"
#include "platform/render/model/skeleton.h"

namespace zel {

/// Builds one line of a model's `pieces`, with all its copies, into the meshes of the bones.
void addPiece(std::vector<Mesh>& meshOfBone, const Data& line, const Skeleton& skeleton, const Palette& palette);

}  // namespace zel
