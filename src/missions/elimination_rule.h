#pragma once

#include "missions/mission_rule.h"

namespace zel {

/// Won as soon as one thing is gone from the scene.
class EliminationRule : public MissionRule {
protected:
    Ref<Object> target;

private:
    void judge() override {
        if (!target) declareWin();
        chaseIf(isHunted());
    }
};

}  // namespace zel
