#pragma once

#include "platform/render.h"

namespace zel {

/// Keeps a world-space line stretched from its object to a mark.
class LaserPointerScript final : public Component {
public:
    static void describe(Type<LaserPointerScript>& type) {
        type.field("aimCircle", &LaserPointerScript::aimCircle).required();
        type.field("laserTrail", &LaserPointerScript::laserTrail).required();
    }

    Ref<Object> aimCircle;
    Ref<Line> laserTrail;

private:
    void onFrame() override {
        laserTrail->from = position();
        laserTrail->to = aimCircle->position();
    }
};

}  // namespace zel
