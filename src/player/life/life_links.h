#pragma once

#include "player/life/life_script.h"

namespace zel {

/// Ties the life on its object to another: when either dies, so does the other.
class DoubleDeathScript final : public Component {
public:
    static void describe(Type<DoubleDeathScript>& type);

    Ref<LifeScript> otherLife;

private:
    void onStart() override { thisLife = get<LifeScript>(); }
    void onLateFrame() override;

    Ref<LifeScript> thisLife;
};

/// Brings a waiting character in where this one dies.
class SwitchCharacterOnDeath final : public Component {
public:
    static void describe(Type<SwitchCharacterOnDeath>& type);

    Ref<Object> charToSwitch;

private:
    void onStart() override { thisLife = get<LifeScript>(); }
    void onLateFrame() override;

    Ref<LifeScript> thisLife;
};

/// A volume that takes the lingering effects of damage zones off those who walk in.
class RemoveAilmentsScript final : public Component {
public:
    static void describe(Type<RemoveAilmentsScript>& type);

    std::vector<std::string> targetNames{"MainPlayer", "AI_Enemy"};

private:
    void onTriggerEnter(const Collider& other) override;
};

}  // namespace zel
