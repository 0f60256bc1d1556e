#pragma once

#include "platform/scene.h"

namespace zel {

/// Where a mounted cannon gets its targets from.
class EnemyMonitor {
public:
    virtual ~EnemyMonitor() = default;

    /// Empty while there is none.
    virtual Ref<Object> firstEnemy() const = 0;
};

}  // namespace zel
