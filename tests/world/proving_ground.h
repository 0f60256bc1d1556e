#pragma once

#include "player/life/life_script.h"
#include "support/test_run.h"

namespace zel {

/// A mission on open ground with these objects in it, one to a line. The player stands at the origin, facing +Z.
class ProvingGround : public TestRun {
public:
    explicit ProvingGround(std::string_view objects) {
        load(fmt::format("extends: mission\nsite: proving_ground\nstart: centre\nobjects:\n{}", objects));
    }

    /// Someone who only stands there, and whose armour stops exactly 3 of every hit.
    Object& target(std::string_view name, Vec3 at) {
        return spawn(fmt::format("{{prefab: humanoid, tag: Body, name: {}, at: [{}, {}, {}], life: 10000, armor: 3}}",
                                 name, at.x, at.y, at.z));
    }

    float lifeLost(std::string_view name) {
        const auto& life = component<LifeScript>(name);
        return life.life - life.remainingLife;
    }

    void toughenPlayer() {
        frame();
        component<LifeScript>("MainPlayer").setLife(10000, 3);
    }
};

}  // namespace zel
