#pragma once

#include "platform/render/model/loft.h"
#include "platform/render/model/words.h"

namespace zel {

/// What the first words of a piece describe. A loft is built only once the options have had their say.
struct Shape {
    Loft loft;
    Mesh mesh;  ///< For a shape that is no loft.
    Mat4 placement{1};
    bool isSphere = false;
    bool isOtherModel = false;

    Mesh build() const;
};

/// Reads up to the first option.
Shape readShape(Words& words, const Palette& palette);

}  // namespace zel
