#pragma once

#include <unordered_map>

#include "platform/physics/pair_events.h"
#include "platform/physics/simulation.h"
#include "platform/run.h"

namespace zel::physics {

/// Keeps a shape for each live collider. Changes are only noted, and caught up with by the next query or step.
class PhysicsSystem final : public System {
public:
    Shape& addShape(Collider& collider);
    void removeShape(Shape& shape);
    void markStale(Shape& shape);
    /// Every shape as it stands now, but for the camera's volumes.
    const ShapeTree& shapes();
    /// The camera's volumes, apart: they are many and large, and every other query would have to pass them by.
    const ShapeTree& cameraVolumes();

    /// A rigid body or a controller: it makes the shapes on and below its object report. `body` moves them, if set.
    void addCarrier(const Component& carrier, DynamicBody* body);
    void removeCarrier(const Component& carrier);
    Simulation& simulation() { return dynamics; }

    void onPhysicsStep() override;

private:
    struct Carrier {
        const Component* component;
        DynamicBody* body;
    };

    void refresh(Shape& shape);
    void findCarrier(Shape& shape);
    void releaseShapesBelow(Object& object);
    void wakeBodiesAround(const Shape& shape);

    std::map<std::uint64_t, Shape> liveShapes;
    /// The shapes that report their contacts, by serial so that they report in the same order every run.
    std::map<std::uint64_t, Shape*> reportingShapes;
    std::vector<Shape*> staleShapes;
    std::unordered_map<const Object*, std::vector<Carrier>> carriers;
    std::uint64_t lastRevision = 0;
    ShapeTree tree;
    ShapeTree cameraTree;
    Simulation dynamics;
    PairEvents events;
};

}  // namespace zel::physics
