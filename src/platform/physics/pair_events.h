#pragma once

#include "platform/physics/proximity.h"
#include "platform/physics/shape_tree.h"

namespace zel::physics {

/// Remembers which shapes touch, and raises enter, stay and exit. Pairs are known by their colliders, so they outlast
/// being resized, or switched off and on between two steps.
class PairEvents {
public:
    /// Looks at what is near a shape that has a carrier. Call it for each of them, then `raise`.
    void detect(const Shape& carried, const ShapeTree& shapes);
    void raise();

private:
    struct Side {
        Ref<Collider> collider;
        Ref<Object> carrier;
        std::uint64_t revision = 0;
    };

    struct Pair {
        Side first;
        Side second;
        bool isTrigger = false;
        bool isNear = false;
        bool isTouching = false;
        bool hasEntered = false;
        Touch touch{};  ///< As the first side feels it.
        Vec3 relativeVelocity{0};
        std::optional<Triangle> witness;
    };

    enum class Phase { enter, stay, exit };

    static void measure(Pair& pair, const Shape& first, const Shape& second);
    static void raiseFor(Pair& pair);
    static void deliver(const Pair& pair, Phase phase);
    static void deliverContact(const Side& side, const Contact& contact, Phase phase);

    std::map<std::pair<std::uint64_t, std::uint64_t>, Pair> pairs;
};

}  // namespace zel::physics
