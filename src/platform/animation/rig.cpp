/*
 * Fits a clip set to the skeleton below an object, and shares the result between objects whose
 * bones are equal. `fit` lists the bones that the clips name and their ancestors, parents first,
 * then looks for a live rig with the same list before it makes one. `findNodes` walks that list to
 * get the nodes of one object in the same order. Clips are baked on first use, along with the
 * flags that tell the mixer which parts of each bone to write.
 */
#include "platform/animation/rig.h"

#include <algorithm>

#include "platform/animation/curves.h"

namespace zel::animation {
namespace {

/// Adds the node, after those of its ancestors that are not listed yet.
int addBone(const Ref<Object>& node, const Object& object, std::vector<RigBone>& bones, std::vector<Object*>& nodes) {
    // The animated object is not a bone itself; reaching it ends the climb.
    if (node.get() == &object) return -1;
    if (const auto known = std::ranges::find(nodes, node.get()); known != nodes.end()) {
        return static_cast<int>(known - nodes.begin());
    }
    // Parents go in first, so a parent's index is always the smaller: "head" under "spine" under
    // "hips" gives hips 0, spine 1, head 2.
    const int parent = addBone(node->parent(), object, bones, nodes);
    bones.push_back({node->name(), parent, {node->localPosition(), node->localRotation(), node->localScale()}});
    nodes.push_back(node.get());
    return static_cast<int>(bones.size()) - 1;
}

}  // namespace

BonePose blend(const BonePose& from, const BonePose& to, float factor) {
    // A quaternion and its negative are the same rotation. With a negative dot product the sign of
    // `to` is flipped, so that the blend goes the short way round.
    const float side = dot(from.rotation, to.rotation) < 0 ? -factor : factor;
    return {glm::mix(from.position, to.position, factor),
            glm::normalize(from.rotation * (1 - factor) + to.rotation * side), glm::mix(from.scale, to.scale, factor)};
}

int indexOf(const std::vector<RigBone>& bones, std::string_view name) {
    const auto bone = std::ranges::find(bones, name, &RigBone::name);
    return bone == bones.end() ? -1 : static_cast<int>(bone - bones.begin());
}

BonePose BakedClip::sample(std::size_t bone, float phase) const {
    const float moment = phase * static_cast<float>(intervals);
    // With 10 intervals, phase 0.37 is moment 3.7: pose 3 blended 0.7 towards pose 4. Phase 1
    // would start at pose 10 and read past the end, so it uses pose 9 with a factor of 1.
    const int before = std::min(static_cast<int>(moment), intervals - 1);
    const std::size_t first = before * keyed.size() + bone;
    return blend(poses[first], poses[first + keyed.size()], moment - static_cast<float>(before));
}

Rig::Rig(std::shared_ptr<const ClipSet> clips, std::vector<RigBone> skeleton)
    : set(std::move(clips)), boneList(std::move(skeleton)), keyedBySet(boneList.size()), bakedClips(set->clips.size()) {
    for (const Clip& clip : set->clips) {
        // Partial clips stay out, so that their bones are not forced on the full ones.
        if (!clip.isPartial) markKeyed(clip, keyedBySet);
    }
}

std::shared_ptr<Rig> Rig::fit(const std::shared_ptr<const ClipSet>& set, Object& object) {
    std::vector<RigBone> bones;
    std::vector<Object*> nodes;
    std::vector<std::string> missing;
    for (const std::string& name : set->bones) {
        if (const Ref<Object> node = object.descendant(name)) {
            addBone(node, object, bones, nodes);
        } else {
            missing.push_back(name);
        }
    }

    // Must come first: the loop below uses `lock()` without a check for null.
    std::erase_if(set->rigs, [](const auto& rig) { return rig.expired(); });
    for (const auto& known : set->rigs) {
        // Compares rest poses too, so like objects share a rig only if their nodes stand alike
        // when they are fitted.
        if (known.lock()->bones() == bones) return known.lock();
    }
    // Reached only for a new rig, so objects that share one do not repeat the warning.
    for (const std::string& name : missing) log::warning("{}: {} has no node '{}'", set->place, object.path(), name);
    auto rig = std::make_shared<Rig>(set, std::move(bones));
    set->rigs.push_back(rig);
    return rig;
}

std::vector<Ref<Object>> Rig::findNodes(Object& object) const {
    std::vector<Ref<Object>> nodes;
    for (const RigBone& bone : boneList) {
        // The parent's entry is already there, as parents come first. Below a null node all are
        // null.
        const Ref<Object> parent = bone.parent < 0 ? Ref<Object>(object) : nodes[bone.parent];
        nodes.push_back(parent ? parent->child(bone.name) : nullptr);
    }
    return nodes;
}

const BakedClip& Rig::baked(int clip) {
    // The list has its full size from the start, so references given out stay valid while other
    // clips are baked.
    BakedClip& result = bakedClips[clip];
    if (result.intervals > 0) return result;

    const Clip& source = set->clips[clip];
    result = bake(source, boneList);
    // A full clip also writes the bones that only other full clips move; otherwise those would
    // stay where the other clip left them.
    result.keyed = source.isPartial ? std::vector<unsigned>(boneList.size()) : keyedBySet;
    markKeyed(source, result.keyed);
    return result;
}

// Only adds flags, so calls for several clips build their union. A `step` on a foot marks the shin
// and thigh above it, not the foot; that takes an `aim` or a `turn`.
void Rig::markKeyed(const Clip& clip, std::vector<unsigned>& keyed) const {
    for (const Channel& channel : channelsOf(clip)) {
        int bone = indexOf(boneList, channel.bone);
        if (bone < 0) continue;
        if (channel.property == Property::move) {
            keyed[bone] |= keysPosition;
        } else if (channel.property == Property::scale) {
            keyed[bone] |= keysScale;
        } else if (channel.property == Property::turn || channel.property == Property::aim) {
            keyed[bone] |= keysRotation;
        } else {
            // A goal turns the two bones above the one that reaches for it.
            for (int joint = 0; joint < 2 && (bone = boneList[bone].parent) >= 0; ++joint) keyed[bone] |= keysRotation;
        }
    }
}

}  // namespace zel::animation
