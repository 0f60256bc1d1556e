/*
 * Turns a clip into poses for the whole skeleton at evenly spaced moments. `bake` ties each
 * channel's curve to a slot in the demands of its bone, then for each moment fills the slots and
 * runs the solver. The solver offsets bones from their rest pose, then bends limbs towards goals
 * and turns bones to their aims. Its local poses change with each moment, while the rest placement
 * is worked out once and stays.
 */
#include <algorithm>

#include "platform/animation/curves.h"
#include "platform/animation/rig.h"

namespace zel::animation {
namespace {

constexpr float intervalsPerSecond = 40;
constexpr int minIntervals = 40;
constexpr float tiny = 1e-4f;

/// What a clip asks of one bone at one moment.
struct Demands {
    std::array<Vec4, propertyCount> values{};

    // A scale of zero would collapse the bone, so one that is not animated must be 1.
    Demands() { (*this)[Property::scale] = Vec4(1); }
    Vec4& operator[](Property property) { return values[static_cast<std::size_t>(property)]; }
    const Vec4& operator[](Property property) const { return values[static_cast<std::size_t>(property)]; }
};

Vec3 perpendicularPart(Vec3 vector, Vec3 unitAxis) {
    return vector - unitAxis * dot(vector, unitAxis);
}

/// Works out one moment of a clip. Goals and aims are in the space of the animated object.
class Solver {
public:
    explicit Solver(const std::vector<RigBone>& skeleton) : bones(skeleton) {
        for (const RigBone& bone : bones) local.push_back(bone.rest);
        for (int bone = 0; bone < count(); ++bone) restPlaced.push_back(placed(bone));
    }

    const std::vector<BonePose>& solve(const std::vector<Demands>& demands) {
        // All bones are offset first because `reach` and `turnTo` look at the placement of bones
        // further up. A bone's aim comes after its reach, which turns the two bones above it and
        // would carry the aimed bone along.
        for (int bone = 0; bone < count(); ++bone) offsetFromRest(bone, demands[bone]);
        for (int bone = 0; bone < count(); ++bone) {
            reach(bone, demands[bone]);
            const Vec4 aim = demands[bone][Property::aim];
            if (aim.w > 0) turnTo(bone, fromEuler(Vec3(aim)) * restPlaced[bone].rotation, aim.w);
        }
        return local;
    }

private:
    int count() const { return static_cast<int>(bones.size()); }

    BonePose placed(int bone) const {
        if (bone < 0) return {};
        const BonePose parent = placed(bones[bone].parent);
        const BonePose& own = local[bone];
        return {parent.position + parent.rotation * (parent.scale * own.position), parent.rotation * own.rotation,
                parent.scale * own.scale};
    }

    void offsetFromRest(int bone, const Demands& demands) {
        const BonePose& rest = bones[bone].rest;
        local[bone] = {rest.position + Vec3(demands[Property::move]),
                       rest.rotation * fromEuler(Vec3(demands[Property::turn])),
                       rest.scale * Vec3(demands[Property::scale])};
    }

    void turnTo(int bone, Quat rotation, float weight) {
        local[bone].rotation =
            slerp(local[bone].rotation, glm::inverse(placed(bones[bone].parent).rotation) * rotation, weight);
    }

    /// Bends the two bones above `end` so that it arrives at its goal, or points them there if it is too far.
    void reach(int end, const Demands& demands) {
        const Vec4 at = demands[Property::at];
        const Vec4 step = demands[Property::step];
        const float weight = clamp01(at.w + step.w);
        const int middle = bones[end].parent;
        const int upper = middle < 0 ? -1 : bones[middle].parent;
        // A weight of 0 would divide by zero below, and without two bones above there is no limb
        // to bend.
        if (weight == 0 || upper < 0) return;

        // With `at` and `step` both at weight 0.5, the goal lies halfway between the rest place
        // and `at`, moved by `step`. With `step` alone it is the rest place plus `step`.
        const Vec3 goal = glm::mix(restPlaced[end].position, Vec3(at), at.w / weight) + Vec3(step);
        const Vec3 origin = placed(upper).position;
        const Vec3 restUpper = restPlaced[middle].position - restPlaced[upper].position;
        const Vec3 restLower = restPlaced[end].position - restPlaced[middle].position;
        const float a = length(restUpper);
        const float b = length(restLower);
        if (a < tiny || b < tiny || distance(goal, origin) < tiny) return;

        // The joint points the way it does at rest, carried along by the body and by the swing of the limb.
        const Vec3 restLine = normalized(restUpper + restLower);
        Vec3 restBulge = perpendicularPart(restUpper, restLine);
        // A limb that is straight at rest shows no bend, so forward is used; the trace of up still
        // gives a direction when the limb itself points forward.
        if (length(restBulge) < tiny) restBulge = perpendicularPart(axisForward + tiny * axisUp, restLine);
        restBulge = glm::normalize(restBulge);
        const Quat body = placed(bones[upper].parent).rotation * bones[upper].rest.rotation *
                          glm::inverse(restPlaced[upper].rotation);
        const Vec3 line = normalized(goal - origin);
        const Vec3 bulge =
            angleAxis(demands[Property::swivel].x, line) * fromToRotation(body * restLine, line) * body * restBulge;

        // For bones of 3 and 4 and a goal 5 away, `along` is (9 - 16 + 25) / 10 = 1.8 and the
        // joint stands sqrt(9 - 3.24) = 2.4 off the line. A goal 9 away is cut to 7, which gives 3
        // and 0: a straight limb. The lower limit keeps `span` above zero when both bones are
        // equally long.
        const float span = std::clamp(distance(goal, origin), std::abs(a - b) + tiny, a + b);
        const float along = (a * a - b * b + span * span) / (2 * span);
        const Vec3 toJoint = line * along + bulge * std::sqrt(std::max(a * a - along * along, 0.0f));

        const Vec3 restHinge = cross(restLine, restBulge);
        const Vec3 hinge = cross(line, bulge);
        // Matching the hinge as well as the direction fixes the roll of the bone, which a
        // direction alone would leave open.
        const auto pointing = [&](int bone, Vec3 restDirection, Vec3 direction) {
            return lookRotation(direction, hinge) * glm::inverse(lookRotation(restDirection, restHinge)) *
                   restPlaced[bone].rotation;
        };
        const Quat upperRotation = pointing(upper, restUpper, toJoint);
        // Relative to the fully turned upper bone, so at a partial weight each joint blends by its
        // own angle.
        const Quat bend = glm::inverse(upperRotation) * pointing(middle, restLower, line * span - toJoint);
        turnTo(upper, upperRotation, weight);
        local[middle].rotation = slerp(local[middle].rotation, bend, weight);
    }

    const std::vector<RigBone>& bones;
    std::vector<BonePose> local;
    std::vector<BonePose> restPlaced;
};

}  // namespace

BakedClip bake(const Clip& clip, const std::vector<RigBone>& bones) {
    std::vector<Demands> demands(bones.size());
    std::vector<std::pair<Curve, Vec4*>> curves;
    for (const Channel& channel : channelsOf(clip)) {
        const int bone = indexOf(bones, channel.bone);
        // Keeps a pointer into `demands`, so that vector must not be resized from here on.
        // Channels of bones that the skeleton lacks are dropped.
        if (bone >= 0) curves.emplace_back(Curve(clip, channel), &demands[bone][channel.property]);
    }

    BakedClip baked;
    // A clip of 2.5 seconds gets 100 intervals, one of 0.5 seconds gets 40 rather than 20. The
    // loop below includes both ends, so it yields one more moment than there are intervals.
    baked.intervals = std::max(minIntervals, roundToInt(clip.length * intervalsPerSecond));
    Solver solver(bones);
    for (int moment = 0; moment <= baked.intervals; ++moment) {
        const float phase = static_cast<float>(moment) / static_cast<float>(baked.intervals);
        for (auto& [curve, demand] : curves) *demand = curve.at(clip.isReversed ? 1 - phase : phase);
        const std::vector<BonePose>& poses = solver.solve(demands);
        // A bone's pose ends up at moment * bone count + bone. It has to be copied, since the next
        // `solve` overwrites it.
        baked.poses.insert(baked.poses.end(), poses.begin(), poses.end());
    }
    return baked;
}

}  // namespace zel::animation
