#pragma once

#include <filesystem>
#include <stdexcept>
#include <string>
#include <vector>

namespace zel::playtest {

/// The script itself is wrong: exit status 2.
class BadScript : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

/// The game is not as a line expects: exit status 1.
class LineFailed : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

/// The words of a line, taken from the left. Taking what is not there throws `BadScript`.
class Words {
public:
    explicit Words(std::vector<std::string> all) : words(std::move(all)) {}

    std::size_t left() const { return words.size() - position; }
    const std::string& peek() const;
    const std::string& next();
    float number();
    float numberWithin(float least, float most);
    float seconds();
    int integer();
    /// The position of the next word among `options`.
    int choice(std::initializer_list<std::string_view> options);
    /// Takes the next word only if it is `word`.
    bool take(std::string_view word);
    bool isNumberNext() const;
    bool isIntegerNext() const;
    void requireEnd() const;

private:
    std::vector<std::string> words;
    std::size_t position = 0;
};

struct Line {
    std::string place;  ///< "file:line".
    std::string text;
    std::vector<std::string> words;
};

using Script = std::vector<Line>;

/// Includes are read in place, relative to `folder`.
Script parseScript(std::string_view text, const std::string& name, const std::filesystem::path& folder = ".");
Script readScript(const std::filesystem::path& file);

bool parseNumber(std::string_view text, double& number);

}  // namespace zel::playtest
