#pragma once

#include "platform/physics.h"

namespace zel {

/// One of the player's fists, told by its name. The body switches its volume on while a blow is out.
class MeleeAttackScript final : public Component {
public:
    static void describe(Type<MeleeAttackScript>& type);

    Ref<Object> hitEffect;

private:
    void onStep() override;
    void onTriggerEnter(const Collider& other) override;

    std::vector<Ref<Object>> struck;  ///< In this blow: one that touches both head and body still lands once.
};

/// Reports what a sword touches. The damage is its wielder's business.
class SwordCollissionScript final : public Component {
private:
    void onTriggerEnter(const Collider& other) override;
};

}  // namespace zel
