#pragma once

#include "platform/physics.h"

namespace zel {

/// A pit. Whatever walks into it stops for good, and sinks or falls.
class NavMeshHoleScript final : public Component {
public:
    static void describe(Type<NavMeshHoleScript>& type);

    bool addRigidBody = false;  ///< Falls under physics instead of sinking.

private:
    void onTriggerEnter(const Collider& other) override;
    void onTriggerStay(const Collider& other) override;
    void swallow(Object& victim) const;
};

}  // namespace zel
