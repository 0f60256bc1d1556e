#pragma once

#include "platform/animation/clip_set.h"

namespace zel::animation {

struct BonePose {
    Vec3 position{0};
    Quat rotation{1, 0, 0, 0};
    Vec3 scale{1};

    bool operator==(const BonePose&) const = default;
};

BonePose blend(const BonePose& from, const BonePose& to, float factor);

/// Which parts of a bone's pose a clip writes.
enum Keyed : unsigned { keysPosition = 1, keysRotation = 2, keysScale = 4 };

struct RigBone {
    std::string name;
    int parent = -1;  ///< Comes earlier in the list; -1 is the animated object.
    BonePose rest;

    bool operator==(const RigBone&) const = default;
};

/// A clip as local poses at even intervals, so that playing it costs one blend a bone.
struct BakedClip {
    int intervals = 0;
    std::vector<BonePose> poses;  ///< Bone after bone, for each moment.
    std::vector<unsigned> keyed;  ///< For each bone.

    BonePose sample(std::size_t bone, float phase) const;
};

/// A clip set fitted to one skeleton: the nodes that its clips name, and those between them and the object.
class Rig {
public:
    Rig(std::shared_ptr<const ClipSet> clips, std::vector<RigBone> skeleton);

    /// Takes the present pose of the nodes below `object` as their rest.
    static std::shared_ptr<Rig> fit(const std::shared_ptr<const ClipSet>& set, Object& object);

    const std::vector<RigBone>& bones() const { return boneList; }
    std::vector<Ref<Object>> findNodes(Object& object) const;
    const BakedClip& baked(int clip);

private:
    void markKeyed(const Clip& clip, std::vector<unsigned>& keyed) const;

    std::shared_ptr<const ClipSet> set;
    std::vector<RigBone> boneList;
    std::vector<unsigned> keyedBySet;
    std::vector<BakedClip> bakedClips;
};

/// -1 if there is none of that name.
int indexOf(const std::vector<RigBone>& bones, std::string_view name);
/// Fills in all but `keyed`.
BakedClip bake(const Clip& clip, const std::vector<RigBone>& bones);

}  // namespace zel::animation
