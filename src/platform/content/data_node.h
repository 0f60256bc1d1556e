/*
 * Holds one parsed content value with its place in a file; `shape` tells which of text, items and
 * entries applies.
 */
#pragma once

#include "platform/content/data.h"

namespace zel {

struct Data::Node {
    enum class Shape { nothing, scalar, list, map };

    Shape shape = Shape::nothing;
    std::shared_ptr<const std::string> file;
    int line = 0;
    std::string text;
    std::vector<Data> items;
    std::vector<Entry> entries;
};

}  // namespace zel
