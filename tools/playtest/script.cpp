/*
 * Turns script text into a flat list of lines split into words, and hands out the words of a line
 * one by one with checks. `readScript` loads a file for `parseScript`, which starts `append`; that
 * calls `splitWords` on each line and itself on each include, so no include line is left in the
 * result. `Words` is a cursor over one line, and its taking methods move past a word before they
 * judge it. Malformed input ends in `BadScript`.
 */
#include "playtest/script.h"

#include <fmt/format.h>

#include <algorithm>
#include <charconv>
#include <cmath>
#include <limits>
#include <sstream>

#include "platform/files.h"

namespace zel::playtest {
namespace {

// A cycle is noticed by depth and not by comparing paths: sixteen includes may nest, and one more
// is refused.
constexpr int deepestInclude = 16;
constexpr float largestFloat = std::numeric_limits<float>::max();

template <class Number>
bool parseWhole(std::string_view text, Number& number) {
    // The whole text must be used up: as an int, "12" passes but "12s" and "1.5" do not. Empty
    // text and numbers out of range fail as well.
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), number);
    return error == std::errc{} && end == text.data() + text.size();
}

std::string takeQuoted(std::string_view& text, const std::string& place) {
    std::string word;
    for (text.remove_prefix(1); !text.starts_with('"'); text.remove_prefix(1)) {
        // Checked inside the loop because an empty text does not start with a quote either, so the
        // loop is entered once more at the end of the line.
        if (text.empty()) throw BadScript(place + ": a quote is not closed");
        // A backslash makes the next character literal, so \" does not end the word; only \n means
        // something else, a line break. A backslash at the very end of the line stands for itself.
        const bool isEscape = text.size() > 1 && text[0] == '\\';
        if (isEscape) text.remove_prefix(1);
        word += isEscape && text[0] == 'n' ? '\n' : text[0];
    }
    text.remove_prefix(1);
    return word;
}

std::vector<std::string> splitWords(std::string_view text, const std::string& place) {
    constexpr std::string_view blanks = " \t\r";
    std::vector<std::string> words;
    while (true) {
        text.remove_prefix(std::min(text.find_first_not_of(blanks), text.size()));
        // A comment starts only where a word could: "a#b # c" gives the single word "a#b".
        if (text.empty() || text[0] == '#') return words;
        if (text[0] == '"') {
            words.push_back(takeQuoted(text, place));
        } else {
            text.remove_prefix(words.emplace_back(text.substr(0, text.find_first_of(blanks))).size());
        }
    }
}

void append(Script& script, std::string_view text, const std::string& name, const std::filesystem::path& folder,
            int depth) {
    std::istringstream lines{std::string(text)};
    int number = 0;
    for (std::string line; std::getline(lines, line);) {
        const std::string place = fmt::format("{}:{}", name, ++number);
        std::vector<std::string> words = splitWords(line, place);
        if (words.empty()) continue;
        if (words[0] != "include") {
            script.push_back({place, line, std::move(words)});
            continue;
        }
        if (words.size() != 2) throw BadScript(place + ": usage: include FILE");
        if (depth == deepestInclude) throw BadScript(place + ": a script includes itself");
        // The folder is that of the including file, since the call below passes on the new file's
        // own folder. An absolute path replaces it altogether.
        const std::filesystem::path file = folder / words[1];
        const std::optional<std::string> included = files::read(file);
        if (!included) throw BadScript(fmt::format("{}: cannot read {}", place, file.string()));
        append(script, *included, file.string(), file.parent_path(), depth + 1);
    }
}

}  // namespace

bool parseNumber(std::string_view text, double& number) {
    // `from_chars` also reads "inf" and "nan", which are refused here. `number` may have been
    // overwritten even when the answer is false.
    return parseWhole(text, number) && std::isfinite(number);
}

const std::string& Words::peek() const {
    if (left() == 0) throw BadScript("a word is missing");
    return words[position];
}

const std::string& Words::next() {
    // The reference points into the stored words, which do not change as the cursor moves, so
    // callers may keep it while they take further words.
    const std::string& word = peek();
    ++position;
    return word;
}

float Words::number() {
    return numberWithin(-largestFloat, largestFloat);
}

float Words::numberWithin(float least, float most) {
    const std::string& word = next();
    double value = 0;
    if (!parseNumber(word, value)) throw BadScript(fmt::format("expected a number, not '{}'", word));
    // Both bounds are allowed. The comparison is made in double, so that 1e300 is refused before
    // the cast to float could overflow.
    if (value < least || value > most) throw BadScript(fmt::format("{} is not within {}..{}", word, least, most));
    return static_cast<float>(value);
}

float Words::seconds() {
    return numberWithin(0, largestFloat);
}

int Words::integer() {
    const std::string& word = next();
    int value = 0;
    if (!parseWhole(word, value)) throw BadScript(fmt::format("expected a whole number, not '{}'", word));
    return value;
}

int Words::choice(std::initializer_list<std::string_view> options) {
    const std::string& word = next();
    const auto match = std::ranges::find(options, word);
    if (match == options.end()) throw BadScript(fmt::format("'{}' is not one of {}", word, fmt::join(options, ", ")));
    // The result follows the order of the options given: with {"off", "on"}, the word "on" gives
    // 1.
    return static_cast<int>(match - options.begin());
}

bool Words::take(std::string_view word) {
    const bool isNext = left() > 0 && peek() == word;
    position += isNext;
    return isNext;
}

bool Words::isNumberNext() const {
    double ignored = 0;
    return left() > 0 && parseNumber(peek(), ignored);
}

bool Words::isIntegerNext() const {
    int ignored = 0;
    return left() > 0 && parseWhole(peek(), ignored);
}

void Words::requireEnd() const {
    if (left() > 0) throw BadScript(fmt::format("'{}' is a word too many", peek()));
}

Script parseScript(std::string_view text, const std::string& name, const std::filesystem::path& folder) {
    Script script;
    append(script, text, name, folder, 0);
    return script;
}

Script readScript(const std::filesystem::path& file) {
    const std::optional<std::string> text = files::read(file);
    if (!text) throw BadScript("cannot read " + file.string());
    return parseScript(*text, file.string(), file.parent_path());
}

}  // namespace zel::playtest
