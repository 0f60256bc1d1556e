#pragma once

#include "platform/render/model/words.h"

namespace zel {

struct Bone {
    std::string name;
    int parent = 0;
    Vec3 position{0};
    Quat rotation{1, 0, 0, 0};
};

/// Bone 0 stands for the object itself, and a parent always comes before its children.
struct Skeleton {
    static constexpr int mostBones = 65;

    std::vector<Bone> bones{Bone{}};

    /// Reads a line of a model's `bones`.
    void define(const Data& line);
    int require(std::string_view name, const Words& usedIn) const;
    /// The bone on the other side of the body; one in the middle is its own twin.
    int twinOf(int bone) const;
    std::vector<Mat4> restPose() const;

private:
    int find(std::string_view name) const;
    void put(const Bone& bone, const Data& line);
};

}  // namespace zel
