/*
 * Turns the definitions of clips and state machines into the structs that are baked and played.
 * Times are stored as phases, parts of the clip from 0 to 1, and states as indexes into the clip
 * set. `readClip` settles length and wrap mode before the keys and events that depend on them, and
 * `readMachine` needs a set whose clips are already read. Mistakes are reported through `fail` on
 * the piece of content where they stand.
 */
#include "platform/animation/clip_reader.h"

#include <algorithm>
#include <sstream>

namespace zel::animation {
namespace {

constexpr float defaultRuleFade = 0.15f;

/// A part of the clip, or seconds when it ends in "s".
float readPhase(const std::string& text, const Data& usedAt, float length) {
    // In a clip of 2 seconds, "0.5s" and "0.25" both give 0.25. The length must be above 0, which
    // `readClip` checks beforehand.
    const bool isSeconds = text.ends_with('s');
    const float number = usedAt.withText(text.substr(0, text.size() - (isSeconds ? 1 : 0))).as<float>();
    const float phase = isSeconds ? number / length : number;
    if (phase < 0 || phase > 1) usedAt.fail("time " + text + " lies outside the clip");
    return phase;
}

void addMirroredHalf(std::vector<Key>& keys, const Data& usedAt) {
    // Keys at 0 and 0.2 gain mirrored ones at 0.5 and 0.7. `readKeys` has made sure of a key at 0
    // by now, so the list is not empty, and a key at 0.5 would clash with that one's mirror image.
    if (keys.back().phase >= 0.5f) usedAt.fail("the keys of a mirrored clip must lie before 0.5");
    // Walks a copy, because appending can invalidate iterators into the list.
    for (const Key& key : std::vector(keys)) keys.push_back({key.phase + 0.5f, mirrored(key.pose), key.easing});
}

std::vector<Key> readKeys(const Data& definition, const Clip& clip, PoseBook& poses) {
    KeyPose base;
    poses.apply(definition["base"], base);
    const Easing usualEasing = definition.get("ease", Easing::smooth);

    std::vector<Key> keys;
    for (const auto& [time, pose] : definition["keys"].entries()) {
        // Each key starts from a fresh copy of the base. Only an entry that is a map can have an
        // easing of its own.
        Key key{readPhase(time, pose, clip.length), base, pose.isMap() ? pose.get("ease", usualEasing) : usualEasing};
        if (!keys.empty() && key.phase <= keys.back().phase) pose.fail("keys must be in order of time");
        poses.apply(pose, key.pose, keys.empty() ? base : keys.back().pose);
        keys.push_back(std::move(key));
    }

    if (keys.empty() || keys.front().phase > 0) keys.insert(keys.begin(), {0, base, usualEasing});
    if (definition.get("mirror", false)) addMirroredHalf(keys, definition);
    // A loop ends on its first pose so that the next pass joins without a jump; other clips hold
    // their last pose. Mirroring has to come before this, or its check would meet the key at 1 and
    // fail.
    if (keys.back().phase < 1) {
        keys.push_back(clip.wrap == WrapMode::loop ? keys.front() : keys.back());
        keys.back().phase = 1;
    }
    return keys;
}

std::vector<Sway> readSways(const Data& definition) {
    std::vector<Sway> sways;
    for (const auto& [key, value] : definition.entries()) {
        const auto numbers = value.as<std::vector<float>>();
        // [0, 5, 0] sways with 1 cycle and phase 0, while [0, 5, 0, 2, 0.25] sets both.
        if (numbers.size() < 3 || numbers.size() > 5) value.fail("expected [x, y, z], then cycles and phase if needed");
        const float cycles = numbers.size() > 3 ? numbers[3] : 1;
        const float phase = numbers.size() > 4 ? numbers[4] : 0;
        for (const auto& [channel, amplitude] : readChannels(key, {numbers[0], numbers[1], numbers[2]}, value)) {
            sways.push_back({channel, amplitude, cycles, phase});
        }
    }
    return sways;
}

Gait readGait(const Data& definition) {
    Gait gait;
    if (!definition) return gait;
    definition.allowKeys({"feet", "speed", "stance", "lift", "tilt", "toe"});
    for (const auto& [foot, phase] : definition.require("feet").entries())
        gait.feet.emplace_back(foot, phase.as<float>());
    gait.speed = definition.require("speed").as<float>();
    gait.stance = definition.get("stance", gait.stance);
    gait.lift = definition.get("lift", gait.lift);
    gait.tilt = definition.get("tilt", gait.tilt);
    gait.toe = definition.get("toe", gait.toe);
    if (gait.stance <= 0 || gait.stance >= 1) definition.fail("stance must lie between 0 and 1");
    return gait;
}

int readState(const Data& name, const ClipSet& set) {
    const std::optional<int> index = set.find(name.text());
    if (!index) name.fail("unknown clip '" + name.text() + "'" + suggestNearest(name.text(), set.names()));
    return *index;
}

std::vector<int> readStates(const Data& names, const ClipSet& set) {
    // A single name may stand without a list. An empty result means any state when it is a rule's
    // `from`.
    if (names.isScalar()) return {readState(names, set)};
    std::vector<int> states;
    for (const Data& name : names.items()) states.push_back(readState(name, set));
    return states;
}

void readCondition(const Data& condition, Rule& rule) {
    std::istringstream text(condition.text());
    std::vector<std::string> words;
    for (std::string word; text >> word;) words.push_back(word);

    if (words.size() == 1) {
        // `end` on its own is reserved and cannot test a parameter of that name. Words are split
        // at white space, so `speed > 0.5` is a comparison, while `speed>0.5` is one word and
        // taken as a name.
        rule.test = words[0] == "end" ? Rule::Test::ended : Rule::Test::isSet;
        rule.parameter = words[0];
    } else if (words.size() == 2 && words[0] == "not") {
        rule.test = Rule::Test::isClear;
        rule.parameter = words[1];
    } else if (words.size() == 3 && (words[1] == ">" || words[1] == "<")) {
        rule.test = words[1] == ">" ? Rule::Test::above : Rule::Test::below;
        rule.parameter = words[0];
        rule.threshold = condition.withText(words[2]).as<float>();
    } else {
        condition.fail("expected 'end', 'NAME', 'not NAME', 'NAME > NUMBER' or 'NAME < NUMBER'");
    }
}

}  // namespace

Clip readClip(const std::string& name, const Data& definition, PoseBook& poses) {
    definition.allowKeys(
        {"length", "wrap", "base", "keys", "ease", "mirror", "reverse", "partial", "sway", "gait", "events"});
    Clip clip;
    clip.name = name;
    clip.length = definition.get("length", clip.length);
    if (clip.length <= 0) definition.fail("length must be above 0");
    clip.wrap = definition.get("wrap", clip.wrap);
    clip.isPartial = definition.get("partial", false);
    clip.isReversed = definition.get("reverse", false);
    clip.keys = readKeys(definition, clip, poses);
    clip.sways = readSways(definition["sway"]);
    clip.gait = readGait(definition["gait"]);
    for (const auto& [time, message] : definition["events"].entries()) {
        clip.events.push_back({readPhase(time, message, clip.length), message.text()});
    }
    // Times may mix phases and seconds, so events, unlike keys, need not be written in order.
    // Those at the same moment keep the order in which they were written.
    std::ranges::stable_sort(clip.events, {}, &ClipEvent::phase);
    return clip;
}

Machine readMachine(const Data& definition, const ClipSet& set) {
    Machine machine;
    if (!definition) return machine;
    definition.allowKeys({"start", "final", "rules"});
    machine.start = readState(definition.require("start"), set);
    machine.finals = readStates(definition["final"], set);
    for (const Data& item : definition["rules"].items()) {
        item.allowKeys({"from", "to", "when", "fade"});
        Rule& rule = machine.rules.emplace_back();
        rule.from = readStates(item["from"], set);
        rule.to = readState(item.require("to"), set);
        rule.fadeSeconds = item.get("fade", defaultRuleFade);
        readCondition(item.require("when"), rule);
    }
    return machine;
}

}  // namespace zel::animation
