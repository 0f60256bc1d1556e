#pragma once

#include "platform/run.h"
#include "platform/ui.h"

namespace zel {

/// The live parts of the interface.
class Stage final : public System {
public:
    std::vector<Flat*> flats;
    std::vector<Button*> buttons;
    std::vector<ScrollArea*> scrollAreas;
    std::vector<std::string> unansweredClicks;

    /// The scroll area whose content holds the object, or null.
    const ScrollArea* clipperOf(const Object& object) const;

    /// For this frame, draws the object and all below it scaled about its origin. Poses and hit areas stay.
    void drawScaled(Object& object, float scale) { squeezes.push_back({object, scale}); }
    void forgetDrawnScales() { squeezes.clear(); }
    /// The object's matrix with those scales applied.
    Mat4 drawnMatrix(const Object& object) const;

private:
    struct Squeeze {
        Ref<Object> object;
        float scale;
    };

    std::vector<Squeeze> squeezes;
};

/// A place in the order of drawing: the greater is on top.
struct Stacking {
    int cameraPriority;
    long nearness;
    std::uint64_t objectSerial;

    Stacking(const Camera& camera, const Object& object, Vec3 point);
    auto operator<=>(const Stacking&) const = default;
};

/// Where a pixel lies on the object's plane at local `z`, in its units. Empty if that is outside its camera's range, or
/// if the object is scaled to nothing.
std::optional<Vec2> pointOnPlane(const Object& object, Vec2 pixel, float z = 0);
/// Half the width and height of an orthographic camera's view.
Vec2 halfView(const Camera& camera);

}  // namespace zel
