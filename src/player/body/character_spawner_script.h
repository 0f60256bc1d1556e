#pragma once

#include "platform/scene.h"

namespace zel {

/// Makes copies of a template where it stands, each time that `spawnNow` is raised.
class CharacterSpawnerScript final : public Component {
public:
    static void describe(Type<CharacterSpawnerScript>& type) {
        type.field("objectToSpawn", &CharacterSpawnerScript::objectToSpawn).required();
        type.field("numOfSpawns", &CharacterSpawnerScript::numOfSpawns);
        type.field("spawnNow", &CharacterSpawnerScript::spawnNow);
    }

    Ref<Object> objectToSpawn;
    int numOfSpawns = 1;  ///< One more than this many appear.
    bool spawnNow = false;

    void SpawnAway(int count) const {
        for (int made = 0; made <= count; ++made) {
            scene::copy(*objectToSpawn, position(), objectToSpawn->rotation()).setActive(true);
        }
    }

private:
    void onLateFrame() override {
        if (std::exchange(spawnNow, false)) SpawnAway(numOfSpawns);
    }
};

}  // namespace zel
