#pragma once

#include "platform/render/mesh.h"
#include "platform/render/model/skeleton.h"

namespace zel {

/// A model of `content/models/`, built with one palette. It lasts as long as the run.
struct PaintedModel {
    static const PaintedModel& of(std::string_view name, const Palette& palette, const Data& usedAt = {});

    std::string name;
    Skeleton skeleton;
    Mesh mesh;  ///< Each vertex and lamp is in the space of its bone.
    std::vector<Extent> extentOfBone;
    Mesh atRest;

    /// `pose` as `Model::pose` gives it.
    Extent extent(std::span<const Mat4> pose) const;
};

}  // namespace zel
