#pragma once

#include "player/life/life_script.h"
#include "world/props/object_life_script.h"

namespace zel {

/// Marks a door's life dead once any of its panels has been removed.
class DestructibleDoorScript final : public Component {
public:
    static void describe(Type<DestructibleDoorScript>& type);

    std::vector<Ref<ObjectLifeScript>> doorlives;
    Ref<LifeScript> mainLife;

private:
    void onLateFrame() override;
};

/// Acts once, when a prop dies or, failing a prop, a character.
class DeathWatcher : public Component {
public:
    static void describe(Type<DeathWatcher>& type);

    Ref<ObjectLifeScript> objectLife;
    Ref<LifeScript> life;

private:
    void onLateFrame() final;
    virtual void act() = 0;

    bool isSpawn = false;
};

class DisableOnDeath final : public DeathWatcher {
public:
    static void describe(Type<DisableOnDeath>& type);

    Ref<Object> objectToDisable;

private:
    void act() override;
};

class EnableOnDeath final : public DeathWatcher {
public:
    static void describe(Type<EnableOnDeath>& type);

    Ref<Object> objectToEnable;

private:
    void act() override;
};

class InstantiateOnDeath final : public DeathWatcher {
public:
    static void describe(Type<InstantiateOnDeath>& type);

    Ref<Object> objectToSpawn;

private:
    void act() override;
};

}  // namespace zel
