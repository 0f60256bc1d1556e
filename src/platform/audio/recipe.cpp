/*
 * Turns parsed content into the Score that the synthesiser plays. An effect's recipe becomes one
 * part with one note, which lasts as long as the whole sound. Layers read themselves through
 * Data's templates, and a recipe with `like` borrows another recipe's layers by calling back into
 * readEffect. Bad values throw ContentError at their place in the content, so a half-read score
 * never leaves here.
 */
#include "platform/audio/score.h"
#include "platform/content.h"

namespace zel {
namespace {

constexpr float longestEffect = 30;
constexpr float defaultDecay = 5;

// Fails on an absent value, so callers look for the key first. Zero is refused too, since speed
// and throat are divided by.
float positive(const Data& data, float most) {
    const float value = data.as<float>();
    if (!(value > 0 && value <= most)) data.fail(fmt::format("expected a number above 0, up to {}", most));
    return value;
}

// An absent key gives an empty curve, which passes the check and means "not set" to the callers.
// Zero is refused because frequencyAt divides by its points.
Curve readFrequencies(const Data& data) {
    const Curve curve = Curve::fromContent(data);
    if (std::ranges::any_of(curve.points, [](float point) { return !(point > 0); })) {
        data.fail("a frequency must be above 0");
    }
    return curve;
}

/// The three resonances of a man's mouth for each letter, in hertz.
std::vector<Vec3> readVowels(const Data& vowels, float throat) {
    static const std::map<char, Vec3> table{{'a', {730, 1090, 2440}}, {'e', {530, 1840, 2480}},
                                            {'i', {290, 2250, 3000}}, {'o', {520, 840, 2410}},
                                            {'u', {320, 870, 2240}},  {'r', {490, 1350, 1690}}};
    std::vector<Vec3> formants;
    for (const char letter : vowels.text()) {
        if (!table.contains(letter)) vowels.fail("the vowels are a, e, i, o, u and r");
        // A longer throat lowers all three resonances: 'a' with throat 2 gives 365, 545 and 1220.
        formants.push_back(table.at(letter) / throat);
    }
    return formants;
}

// The model may not itself be a variant, so readEffect and readVariant call each other one level
// deep and cannot circle.
Score readVariant(const Data& recipe) {
    recipe.allowKeys({"like", "speed", "level"});
    const Data model = content::load("sounds", recipe["like"].text(), recipe["like"]);
    if (model["like"]) recipe["like"].fail("name the sound that has the layers");
    Score score = readEffect(model);
    if (recipe["speed"]) score.speed = positive(recipe["speed"], 4);
    // Only the total length is brought to the new speed: 2 seconds at speed 2 become 1. Notes and
    // layers stay in time at speed 1, and playPart scales them through its sample rate.
    score.seconds /= score.speed;
    score.level = recipe.get("level", score.level);
    return score;
}

}  // namespace

Curve Curve::fromContent(const Data& data) {
    if (data.isScalar()) return {{data.as<float>()}};
    return {data.as<std::vector<float>>()};
}

// Needs at least one point. With points 0, 1 and 0.5, progress 0.75 falls halfway between the last
// two and gives 0.75.
float Curve::at(float progress) const {
    const float place = clamp01(progress) * (points.size() - 1);
    const auto index = static_cast<std::size_t>(place);
    return lerp(points[index], points[std::min(index + 1, points.size() - 1)], place - index);
}

// Needs points above 0, as readFrequencies ensures. Halfway from 100 to 400 this gives 200, where
// at() would give 250.
float Curve::frequencyAt(float progress) const {
    const float place = clamp01(progress) * (points.size() - 1);
    const auto index = static_cast<std::size_t>(place);
    if (index + 1 == points.size()) return points.back();
    return points[index] * std::pow(points[index + 1] / points[index], place - index);
}

Layer Layer::fromContent(const Data& data) {
    static constexpr std::string_view waves[] = {"sine",  "triangle", "saw",   "square", "pulse",
                                                 "pluck", "metal",    "noise", "rumble", "crackle"};
    data.allowKeys({"wave",  "pitch", "level", "at",     "time",   "attack", "release", "decay",
                    "swell", "low",   "high",  "band",   "q",      "vowels", "throat",  "vibrato",
                    "fm",    "rough", "drive", "breath", "detune", "repeat", "tremolo"});
    Layer layer;
    // The choice is a position in `waves`, so that list must keep the order of the enum Wave.
    layer.wave = static_cast<Wave>(data.require("wave").choice(waves));
    if (Curve pitch = readFrequencies(data["pitch"])) layer.pitch = std::move(pitch);
    layer.level = data.get("level", layer.level);
    layer.start = std::clamp(data.get("at", layer.start), 0.0f, longestEffect);
    if (data["time"]) layer.seconds = positive(data["time"], longestEffect);
    if (data["attack"]) layer.attack = positive(data["attack"], longestEffect);
    if (data["release"]) layer.release = positive(data["release"], longestEffect);
    layer.swell = Curve::fromContent(data["swell"]);
    // Must come after `time` and `swell` are read: a layer of fixed length with no swell dies away
    // by default, others hold their level.
    layer.decay = data.get("decay", layer.seconds && !layer.swell ? defaultDecay : 0);
    layer.low = readFrequencies(data["low"]);
    layer.high = readFrequencies(data["high"]);
    layer.band = readFrequencies(data["band"]);
    if (data["q"]) layer.resonance = positive(data["q"], 100);
    if (data["vowels"]) layer.formants = readVowels(data["vowels"], data["throat"] ? positive(data["throat"], 8) : 1);
    layer.vibrato = data.get("vibrato", layer.vibrato);
    layer.tremolo = data.get("tremolo", layer.tremolo);
    layer.fm = data.get("fm", layer.fm);
    layer.rough = data.get("rough", layer.rough);
    layer.breath = data.get("breath", layer.breath);
    layer.detune = data.get("detune", layer.detune);
    layer.drive = data.get("drive", layer.drive);
    // A single number fills both halves, so `repeat: 3` means three passes, three seconds apart.
    const Vec2 repeat = data.get("repeat", Vec2{1, 0});
    if (repeat.x < 1 || repeat.y < 0) data["repeat"].fail("expected [times, seconds apart]");
    layer.repeats = static_cast<int>(repeat.x);
    layer.repeatSeconds = repeat.y;
    return layer;
}

// A start of 0.5 with three passes 0.2 apart, each 1 second long, ends at 1.9. The release is
// added only to a layer without a length of its own.
float Layer::end(float heldSeconds) const {
    return start + (repeats - 1) * repeatSeconds + seconds.value_or(heldSeconds + release);
}

Score readEffect(const Data& recipe) {
    if (recipe["like"]) return readVariant(recipe);
    recipe.allowKeys({"layers", "level", "loop", "room"});
    Score score;
    Part part{.layers = recipe.require("layers").as<std::vector<Layer>>()};
    if (part.layers.empty()) recipe.fail("a sound needs a layer");
    score.level = recipe.get("level", score.level);
    if (const Data room = recipe["room"]) {
        constexpr float wetness = 0.3f;
        score.roomSeconds = positive(room, longestEffect);
        part.room = wetness;
    }
    if (const Data loop = recipe["loop"]) {
        constexpr float overlap = 0.2f;
        score.loops = true;
        score.seconds = positive(loop, longestEffect);
        // A layer that runs throughout fades into its own beginning.
        for (Layer& layer : part.layers) {
            // Replaces the recipe's own attack and release. The release runs past the loop's end,
            // where cutToLength lays it over the attack at the beginning.
            if (!layer.seconds) layer.attack = layer.release = overlap;
        }
    } else {
        for (const Layer& layer : part.layers) {
            if (!layer.seconds) recipe.fail("each layer needs a time, unless the sound is a loop");
            // The held time passed is 0 because each layer has its own here. Half the room's time
            // is kept for its ringing: an end at 1.5 with a room of 1 gives 2 seconds.
            score.seconds = std::max(score.seconds, layer.end(0) + score.roomSeconds / 2);
        }
    }
    part.notes = {{.seconds = score.seconds}};
    score.parts = {std::move(part)};
    return score;
}

}  // namespace zel
