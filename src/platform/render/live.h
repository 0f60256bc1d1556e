#pragma once

#include <algorithm>
#include <vector>

#include "platform/run.h"

namespace zel {

/// The live components of one class, in the order in which they were enabled.
template <class T>
class Live final : public System {
public:
    static const std::vector<const T*>& all() { return runSystem<Live>().members; }
    static void join(const T& component) { runSystem<Live>().members.push_back(&component); }
    static void leave(const T& component) { std::erase(runSystem<Live>().members, &component); }

private:
    std::vector<const T*> members;
};

}  // namespace zel
