/*
 * Keeps a model's bones in a list where a parent's index is lower than its child's, which lets
 * `restPose` work out the matrices in a single pass. `define` gathers the options of a line into a
 * Bone and hands it to `put`, which replaces a bone of the same name or appends a new one, and
 * does so again for a mirrored twin. Index 0 doubles as "not found" in `find`, so searches begin
 * at 1.
 */
#include "platform/render/model/skeleton.h"

#include "platform/render/mesh.h"

namespace zel {
namespace {

std::string twinName(std::string name) {
    if (name.ends_with("_r") || name.ends_with("_l")) name.back() = name.back() == 'r' ? 'l' : 'r';
    return name;
}

/// Restores the order after an inherited bone has been hung on a later one.
std::vector<Bone> parentsFirst(const std::vector<Bone>& bones, const Data& line) {
    std::vector<Bone> ordered{bones.front()};
    std::vector<int> formerIndices{0};
    // `ordered` grows while it is walked: each round appends the children of one bone, which get
    // their own round later. Parents in `bones` are old indices, hence `formerIndices`. If bone 1
    // hangs on bone 2 and bone 2 on 0, the first round adds old 2 as new 1, and the next adds old
    // 1 as new 2 with parent 1.
    for (int parent = 0; parent < std::ssize(ordered); ++parent) {
        for (int index = 1; index < std::ssize(bones); ++index) {
            if (bones[index].parent != formerIndices[parent]) continue;
            ordered.emplace_back(bones[index]).parent = parent;
            formerIndices.push_back(index);
        }
    }
    // Bones in a ring can't be reached from bone 0, so they are left out and the count falls
    // short.
    if (ordered.size() < bones.size()) line.fail("a bone cannot hang on itself or on one below it");
    return ordered;
}

}  // namespace

void Skeleton::define(const Data& line) {
    Words words(line);
    Bone bone{std::string(words.next())};
    // A bone that is already there lends its values, and the line changes only the options it
    // names.
    if (const int inherited = find(bone.name); inherited > 0) bone = bones[inherited];
    bool isMirrored = false;
    while (!words.atEnd()) {
        if (words.take("on")) {
            bone.parent = require(words.next(), words);
        } else if (words.take("at")) {
            bone.position = words.vector();
        } else if (words.take("rot")) {
            bone.rotation = fromEuler(words.vector());
        } else if (words.take("mirror")) {
            isMirrored = true;
        } else {
            words.failUnknown("option", words.peek(), {"on", "at", "rot", "mirror"});
        }
    }
    put(bone, line);
    if (!isMirrored) return;
    if (twinName(bone.name) == bone.name) line.fail("the name of a mirrored bone ends in _r or _l");
    const Quat turn = bone.rotation;
    // Mirrors across x: a position of 0.2,1,0 becomes -0.2,1,0, and negating y and z of the
    // quaternion reverses turns about those axes but keeps those about x.
    put({twinName(bone.name), twinOf(bone.parent), bone.position * Vec3{-1, 1, 1},
         Quat{turn.w, turn.x, -turn.y, -turn.z}},
        line);
}

void Skeleton::put(const Bone& bone, const Data& line) {
    if (const int existing = find(bone.name); existing > 0) {
        bones[existing] = bone;
        // Replacing keeps the index, so only a parent at the same or a later place breaks the
        // order.
        if (bone.parent >= existing) bones = parentsFirst(bones, line);
        return;
    }
    // Bone 0 counts too, which leaves room for 64 named bones.
    if (bones.size() == mostBones) line.fail("too many bones");
    bones.push_back(bone);
}

int Skeleton::find(std::string_view name) const {
    for (std::size_t index = 1; index < bones.size(); ++index) {
        if (bones[index].name == name) return static_cast<int>(index);
    }
    return 0;
}

int Skeleton::require(std::string_view name, const Words& usedIn) const {
    if (const int bone = find(name); bone > 0) return bone;
    std::vector<std::string> names;
    for (const Bone& bone : std::span(bones).subspan(1)) names.push_back(bone.name);
    usedIn.failUnknown("bone", name, names);
}

int Skeleton::twinOf(int bone) const {
    const int twin = find(twinName(bones[bone].name));
    return twin > 0 ? twin : bone;
}

std::vector<Mat4> Skeleton::restPose() const {
    std::vector<Mat4> matrices{Mat4{1}};
    for (const Bone& bone : std::span(bones).subspan(1)) {
        matrices.push_back(matrices[bone.parent] * poseMatrix(bone.position, bone.rotation));
    }
    return matrices;
}

}  // namespace zel
