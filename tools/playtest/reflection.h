#pragma once

#include "platform/scene.h"

namespace zel::playtest {

/// A field or static that a script names as "Class.field".
struct Variable {
    void* value;
    const ValueOps* ops;

    std::string text() const { return ops->text(value); }
};

Variable fieldOf(const Object& object, std::string_view qualifiedName);
Variable staticNamed(std::string_view qualifiedName);

}  // namespace zel::playtest
