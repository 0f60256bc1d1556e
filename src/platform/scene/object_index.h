#pragma once

#include <span>
#include <string>
#include <unordered_map>
#include <vector>

#include "platform/scene/object.h"

namespace zel {

/// The scene's objects by a text such as their name, oldest first, so that a search need not walk the scene.
class ObjectIndex {
public:
    void add(const std::string& key, Object& object);
    void remove(const std::string& key, const Object& object);
    std::span<Object* const> operator[](std::string_view key) const;

private:
    struct Hash : std::hash<std::string_view> {
        using is_transparent = void;
    };

    std::unordered_map<std::string, std::vector<Object*>, Hash, std::equal_to<>> groups;
};

}  // namespace zel
