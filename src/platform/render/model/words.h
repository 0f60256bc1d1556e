#pragma once

#include <vector>

#include "platform/content/data.h"

namespace zel {

/// Reads one line of a model from left to right. Whatever does not fit is a `ContentError` at that line.
class Words {
public:
    explicit Words(const Data& line);

    const Data& line() const { return source; }
    bool atEnd() const { return position == words.size(); }
    /// Empty at the end.
    std::string_view peek(std::size_t ahead = 0) const;
    std::string_view next();
    /// Takes the next word if it is this one.
    bool take(std::string_view word);
    /// Whether the next word is a group of numbers.
    bool atNumbers() const;

    float number() { return numbers(1, 1)[0]; }
    int count(int least, int most);
    /// One number stands for all three.
    Vec3 vector();
    std::vector<float> numbers(std::size_t least, std::size_t most) { return numbersIn(next(), least, most); }
    std::vector<float> numbersIn(std::string_view group, std::size_t least, std::size_t most) const;

    [[noreturn]] void failUnknown(std::string_view what, std::string_view word, std::vector<std::string> valid) const;

private:
    Data source;
    std::vector<std::string_view> words;
    std::size_t position = 0;
};

}  // namespace zel
