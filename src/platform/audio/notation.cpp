/*
 * Reads a piece of music from its text into a Score. readMusic takes the tempo and one chord for
 * each bar, then readPart turns a part's pattern into symbols with lengths in ticks and repeats
 * them over its bars. A symbol becomes frequencies only when it is placed, because the same sign
 * sounds different under another bar's chord. Bad input ends in Data::fail, and the code after
 * such a call counts on it not returning.
 */
#include <charconv>
#include <sstream>

#include "platform/audio/score.h"
#include "platform/content.h"

namespace zel {
namespace {

// A tick is a quarter of a beat, so a bar has four beats. At tempo 120 a tick lasts 0.125 seconds
// and a bar 2.
constexpr int ticksPerBar = 16;
constexpr int semitonesPerOctave = 12;

std::vector<std::string> wordsOf(const Data& text) {
    std::istringstream stream(text.text());
    std::vector<std::string> words;
    for (std::string word; stream >> word;) words.push_back(word);
    return words;
}

int wholeNumber(std::string_view text, const Data& usedAt) {
    int value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    // The whole text has to be digits: an empty text, "2x", a negative number and one too large
    // for an int all fail.
    if (error != std::errc{} || end != text.data() + text.size() || value < 0) {
        usedAt.fail(fmt::format("expected a number, not '{}'", text));
    }
    return value;
}

/// Takes a letter and its accidental off the front of `text`, and gives its semitones above C.
int takeLetter(std::string_view& text, const Data& usedAt) {
    // A letter's place in this string is its semitone, with spaces for the black keys: C is 0, E
    // 4, F 5 and B 11.
    constexpr std::string_view letters = "C D EF G A B";
    const std::size_t letter = text.empty() ? letters.npos : letters.find(text.front());
    if (letter == letters.npos) usedAt.fail(fmt::format("'{}' is not a note", text));
    text.remove_prefix(1);
    const int accidental = text.starts_with('#') ? 1 : (text.starts_with('b') ? -1 : 0);
    if (accidental != 0) text.remove_prefix(1);
    // May fall outside 0 to 11: Cb gives -1 and B# gives 12.
    return static_cast<int>(letter) + accidental;
}

/// Semitones above C0.
int readKey(std::string_view text, const Data& usedAt) {
    // Has to run first, as it leaves only the octave in `text`. "A4" gives 9 + 12 * 4 = 57, the
    // key at 440 Hz.
    const int letter = takeLetter(text, usedAt);
    return letter + semitonesPerOctave * wholeNumber(text, usedAt);
}

float frequencyOf(int key) {
    constexpr int concertA = 57;
    return 440 * std::exp2(static_cast<float>(key - concertA) / semitonesPerOctave);
}

int firstAtOrAbove(int key, int lowest) {
    // The remainder of a negative number is negative, so 12 is added and the remainder taken
    // again. Key 0 with lowest 43 gives -7, then 5, and so 48. The result is at most 11 above
    // `lowest`.
    return lowest + ((key - lowest) % semitonesPerOctave + semitonesPerOctave) % semitonesPerOctave;
}

struct Chord {
    // Semitones above C, without an octave; frequenciesOf finds the octave from the part's lowest
    // key.
    int root = 0;
    std::vector<int> intervals;

    /// 1, 3 and 5 are the triad, 8 and 9 the root and third an octave up.
    int interval(char degree) const {
        switch (degree) {
            case '3': return intervals[1];
            case '5': return intervals[2];
            case '8': return semitonesPerOctave;
            case '9': return semitonesPerOctave + intervals[1];
            default: return 0;
        }
    }
};

std::vector<Chord> readChords(const Data& text) {
    static const std::map<std::string_view, std::vector<int>> qualities{
        {"", {0, 4, 7}},      {"m", {0, 3, 7}},      {"dim", {0, 3, 6}},     {"sus", {0, 5, 7}},
        {"7", {0, 4, 7, 10}}, {"m7", {0, 3, 7, 10}}, {"maj7", {0, 4, 7, 11}}};
    std::vector<Chord> chords;
    for (const std::string& word : wordsOf(text)) {
        if (word == "|") continue;
        std::string_view quality = word;
        // Strips the root off `quality`: "Bbm7" leaves "m7" and gives 10. An empty rest is a major
        // chord.
        const int root = takeLetter(quality, text);
        if (!qualities.contains(quality)) text.fail(fmt::format("'{}' is not a chord", word));
        chords.push_back({root, qualities.at(quality)});
    }
    if (chords.empty()) text.fail("expected a chord for each bar");
    return chords;
}

struct Symbol {
    std::string text;
    int ticks;
};

void append(std::vector<Symbol>& symbols, Symbol symbol) {
    // A dash lengthens the symbol before it, even across a bar line: "1---" is one symbol of four
    // steps.
    if (symbol.text == "-" && !symbols.empty()) {
        symbols.back().ticks += symbol.ticks;
    } else {
        symbols.push_back(std::move(symbol));
    }
}

std::vector<Symbol> readPattern(const Data& pattern, int stepTicks) {
    std::vector<Symbol> symbols;
    int ticks = 0;
    for (const std::string& word : wordsOf(pattern)) {
        if (word == "|") {
            // A bar is checked where a "|" closes it: 15 ticks before the first one fail as bar 1.
            if (ticks % ticksPerBar != 0) pattern.fail(fmt::format("bar {} does not add up", 1 + ticks / ticksPerBar));
        } else if (word.find_first_not_of("xXo13589.-") == word.npos) {
            // A word made only of these signs holds one symbol per character, each a step long.
            for (const char each : word) append(symbols, {{each}, stepTicks});
            ticks += stepTicks * static_cast<int>(word.size());
        } else {
            // The number after the colon counts steps, not ticks: "A4:3" with a step of 2 lasts 6
            // ticks.
            const std::size_t colon = word.find(':');
            const int steps = colon == word.npos ? 1 : wholeNumber(word.substr(colon + 1), pattern);
            append(symbols, {word.substr(0, colon), steps * stepTicks});
            ticks += steps * stepTicks;
        }
    }
    // Tests the ticks, not the symbols, because symbols of no length, as in "C4:0", would keep the
    // loop in readPart from ever advancing.
    if (ticks == 0) pattern.fail("the pattern is empty");
    return symbols;
}

/// The notes that a symbol stands for. A part with no lowest key is a drum.
std::vector<float> frequenciesOf(const std::string& symbol, const Chord& chord, std::optional<int> lowest,
                                 const Data& usedAt) {
    if (symbol == ".") return {};
    if (symbol == "x" || symbol == "X" || symbol == "o") {
        // With a frequency of 1, the pitch in the drum's layers is taken as hertz.
        if (!lowest) return {1};
        std::vector<float> all;
        // Each chord note is moved above the lowest key by itself, so the chord may be inverted. C
        // major above 43 gives 48, 52 and 43.
        for (const int step : chord.intervals) all.push_back(frequencyOf(firstAtOrAbove(chord.root + step, *lowest)));
        return all;
    }
    if (symbol.size() != 1) return {frequencyOf(readKey(symbol, usedAt))};
    if (!lowest) usedAt.fail("chord notes need 'above'");
    // Here only the root is moved and the interval goes on top: above 43, a "5" on C gives 48 + 7
    // = 55.
    return {frequencyOf(firstAtOrAbove(chord.root, *lowest) + chord.interval(symbol.front()))};
}

float strengthOf(const std::string& symbol, int tick) {
    if (symbol == "X") return 1.35f;
    if (symbol == "o") return 0.45f;
    const bool isOnBeat = tick % 4 == 0;
    return isOnBeat ? 1 : 0.85f;
}

Part readPart(const Data& data, const std::vector<Chord>& chords, float tickSeconds) {
    data.allowKeys({"instrument", "play", "step", "bars", "above", "level", "pan", "room", "echo"});
    const Data instrument = data.require("instrument");
    Part part{.layers = content::load("instruments", instrument.text(), instrument).as<std::vector<Layer>>(),
              .level = data.get("level", 1.0f),
              .pan = data.get("pan", 0.0f),
              .room = data.get("room", 0.25f),
              .echo = data.get("echo", 0.0f)};
    const Data pattern = data.require("play");
    const std::vector<Symbol> symbols = readPattern(pattern, std::max(1, data.get("step", 1)));
    const glm::ivec2 bars = data.get("bars", Vec2{1, chords.size()});
    // Bars count from 1 and include the last one. This check also keeps the chord lookup below in
    // range.
    if (bars.x < 1 || bars.y > std::ssize(chords)) data.fail("the piece has no such bars");
    std::optional<int> lowest;
    if (const Data above = data["above"]) lowest = readKey(above.text(), above);

    const int endTick = bars.y * ticksPerBar;
    // The symbols start over when they run out, so a pattern may be shorter than the part and need
    // not fit into it evenly.
    for (int tick = (bars.x - 1) * ticksPerBar, index = 0; tick < endTick; ++index) {
        const Symbol& symbol = symbols[index % symbols.size()];
        // Cuts the last note at the end of the part: 8 ticks begun at tick 60 of 64 last only 4.
        const float seconds = std::min(symbol.ticks, endTick - tick) * tickSeconds;
        // The chord is that of the bar where the note begins; a note held over the bar line keeps
        // it.
        for (const float frequency : frequenciesOf(symbol.text, chords[tick / ticksPerBar], lowest, pattern)) {
            part.notes.push_back({tick * tickSeconds, seconds, frequency, strengthOf(symbol.text, tick)});
        }
        tick += symbol.ticks;
    }
    return part;
}

}  // namespace

Score readMusic(const Data& piece) {
    constexpr float hallSeconds = 2;
    piece.allowKeys({"tempo", "loop", "level", "chords", "parts"});
    const float tempo = piece.require("tempo").as<float>();
    // Put as a negation so that NaN fails too.
    if (!(tempo >= 20 && tempo <= 400)) piece["tempo"].fail("expected 20 to 400 beats a minute");
    const float tickSeconds = 60 / tempo / 4;
    const std::vector<Chord> chords = readChords(piece.require("chords"));

    Score score{.level = piece.get("level", 1.0f),
                .roomSeconds = hallSeconds,
                .echoSeconds = 3 * tickSeconds,
                .loops = piece.get("loop", false),
                .isMusic = true};
    // A loop must end exactly on its last bar to repeat in time; other pieces get one more second
    // to ring out. Eight bars at tempo 120 last 16 or 17 seconds.
    score.seconds = chords.size() * ticksPerBar * tickSeconds + (score.loops ? 0 : hallSeconds / 2);
    for (const Data& part : piece.require("parts").items()) score.parts.push_back(readPart(part, chords, tickSeconds));
    return score;
}

}  // namespace zel
