/*
 * Reads effects from content and answers questions about their emitters. `Effect::named` loads an
 * effect at its first use and keeps it for later calls; reading goes through
 * `Emitter::fromContent`, which splits the keys among birth, motion and look. Fields start at the
 * defaults of Emitter, and a key that is absent leaves them alone. `sizeAt` and `colorAt` blend
 * between keys for a particle's age, and `Spread::pick` draws from the shared effect random.
 */
#include "platform/render/particles/effect.h"

#include "platform/content.h"
#include "platform/random.h"
#include "platform/render/palette.h"
#include "platform/run.h"

namespace zel {
namespace {

struct EffectCache final : System {
    // A map leaves its elements in place when others are added, which keeps the references given
    // out by `Effect::named` valid.
    std::map<std::string, Effect> effects{{"", Effect{}}};
};

std::vector<Data> oneOrMore(const Data& data) {
    if (!data.isList()) return {data};
    // `sample` needs at least one key, so an empty list must not get through.
    if (data.items().empty()) data.fail("expected at least one value");
    return {data.items().begin(), data.items().end()};
}

// Spreads the keys evenly over the life. With sizes 0.2, 0.6 and 0, an age of 0.25 lands at place
// 0.5 and gives 0.4.
template <class V>
V sample(const std::vector<V>& keys, float age) {
    const float place = clamp01(age) * static_cast<float>(keys.size() - 1);
    const auto before = static_cast<std::size_t>(place);
    // At an age of 1 `before` is already the last key, and the minimum keeps the second index from
    // running past it.
    return lerp(keys[before], keys[std::min(before + 1, keys.size() - 1)], place - static_cast<float>(before));
}

void readBirth(Emitter& emitter, const Data& data) {
    emitter.burst = data.get("burst", emitter.burst);
    emitter.rate = data.get("rate", emitter.rate);
    emitter.delay = data.get("delay", emitter.delay);
    emitter.life = data.get("life", emitter.life);
    emitter.at = data.get("at", emitter.at);
    emitter.box = data.get("box", emitter.box);
    emitter.radius = data.get("radius", emitter.radius);
    emitter.circle = data.get("circle", emitter.circle);
    // An absent `life` keeps its default of 1 and passes.
    if (std::min(emitter.life.least, emitter.life.most) <= 0) data["life"].fail("a life must be above 0");
}

void readMotion(Emitter& emitter, const Data& data) {
    emitter.direction = normalized(data.get("direction", emitter.direction));
    emitter.spread = data.get("spread", emitter.spread);
    emitter.speed = data.get("speed", emitter.speed);
    emitter.gravity = data.get("gravity", emitter.gravity);
    emitter.drag = data.get("drag", emitter.drag);
    emitter.spin = data.get("spin", emitter.spin);
    emitter.follows = data.get("follows", emitter.follows);
}

void readLook(Emitter& emitter, const Data& data) {
    emitter.shape = data.get("shape", emitter.shape);
    emitter.facing = data.get("facing", emitter.facing);
    emitter.vary = data.get("vary", emitter.vary);
    emitter.stretch = data.get("stretch", emitter.stretch);
    emitter.glow = data.get("glow", emitter.glow);
    if (data["size"]) emitter.sizes = data.withItems(oneOrMore(data["size"])).as<std::vector<float>>();
    if (!data["color"]) return;
    // The default colour has to go, or it would stay as the first key. Paints are looked up in an
    // empty palette, so only common names and hex digits work, and a glow suffix has no effect as
    // just the colour is kept.
    emitter.colors.clear();
    for (const Data& paint : oneOrMore(data["color"]))
        emitter.colors.push_back(Palette{}.require(paint.text(), paint).color);
}

Effect readEffect(const Data& data) {
    data.allowKeys({"duration", "loop", "emitters"});
    // Loaded effects play once unless they say otherwise, unlike a default Effect, which loops.
    Effect effect{data.require("emitters").as<std::vector<Emitter>>(), data.get("duration", 0.0f),
                  data.get("loop", false)};
    for (const Emitter& emitter : effect.emitters) {
        // With a rate, births can go on until the duration ends; without one, the burst at the
        // delay is the last. For a duration of 2, a delay of 0.5 and a life of up to 1, the total
        // is 3 with a rate and 2 without.
        const float lastBirth = std::max(emitter.delay, emitter.rate > 0 ? effect.duration : 0);
        effect.totalSeconds = std::max({effect.totalSeconds, effect.duration, lastBirth + emitter.life.most});
    }
    return effect;
}

}  // namespace

Spread Spread::fromContent(const Data& data) {
    const Vec2 ends = data.isList() ? data.as<Vec2>() : Vec2{data.as<float>()};
    // Sorted, so "3,1" and "1,3" mean the same; a single number fills both ends.
    return {std::min(ends.x, ends.y), std::max(ends.x, ends.y)};
}

float Spread::pick() const {
    return effectRandom().range(least, most);
}

Emitter Emitter::fromContent(const Data& data) {
    // A new key has to be listed here as well as read in one of the three functions below.
    data.allowKeys({"burst",     "rate",   "delay", "life",    "at",      "box",  "radius",  "circle",
                    "direction", "spread", "speed", "gravity", "drag",    "spin", "follows", "shape",
                    "facing",    "size",   "color", "vary",    "stretch", "glow"});
    Emitter emitter;
    readBirth(emitter, data);
    readMotion(emitter, data);
    readLook(emitter, data);
    return emitter;
}

float Emitter::sizeAt(float age) const {
    return sample(sizes, age);
}

Color Emitter::colorAt(float age) const {
    return sample(colors, age);
}

const Effect& Effect::named(const std::string& name) {
    auto& effects = runSystem<EffectCache>().effects;
    if (const auto known = effects.find(name); known != effects.end()) return known->second;
    return effects.emplace(name, readEffect(content::load("effects", name))).first->second;
}

}  // namespace zel
