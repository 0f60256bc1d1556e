#pragma once

#include "ai/soldier/agent_nav_mesh_script.h"
#include "state/game_data.h"
#include "support/test_run.h"

namespace zel {

/// The scene `guard_yard`, past the camera's opening move. The player has a pistol, and is far from the origin.
class GuardYard : public TestRun {
public:
    explicit GuardYard(
        void (*addTypes)(Registry&) = [](Registry&) {}, playtest::Options options = {})
        : TestRun(addTypes, std::move(options)) {
        script("setting ArmorItems_0 string buttons_Gun1-\nsetting GUN1_TotalAmmo int 20");
        GameDataScript::selectedMissionString = "Training_9";
        run().loadNow("guard_yard");
        wait(1.5f);
    }

    void wait(float seconds) { script(fmt::format("wait {}", seconds)); }
    Object& player() { return object("MainPlayer"); }
    LifeScript& playerLife() { return *player().get<LifeScript>(); }
    void placePlayer(float x, float z) { script(fmt::format("place MainPlayer {} 0 {}", x, z)); }

    AgentNavMeshScript& person(std::string_view definition) { return *spawn(definition).get<AgentNavMeshScript>(); }
    void makeNoise(std::string_view prefab, Vec3 at) { scene::copy(scene::prefab(prefab), at, noRotation); }

    /// Whether he comes within `reach` of the place in time.
    [[nodiscard]] bool reaches(const Component& walker, Vec3 place, float seconds, float reach = 1) {
        return until(seconds, [&] { return distance(walker.position(), place) < reach; });
    }
    static bool shows(Object& character, std::string_view mark) {
        return character.descendant(fmt::format("{}_mark(Clone)", mark)).isSet();
    }
};

}  // namespace zel
