/*
 * Runs a clip set's state machine, in which each state is a clip. The setters store parameters;
 * once a frame `advance` enters the start state if there is no current one, lets the rules pick
 * the next, and then moves the mixer on. Without a start state `advance` does nothing.
 */
#include <algorithm>

#include "platform/animation/mixer.h"

namespace zel {

using animation::Rule;

void Animator::describe(Type<Animator>& type) {
    type.inherit<Animated>();
    type.field("speed", &Animator::speed);
    type.state("state", &Animator::stateName);
}

void Animator::setTrigger(std::string_view parameter) {
    parameters[std::string(parameter)] = {1, true};
}

void Animator::setBool(std::string_view parameter, bool value) {
    setFloat(parameter, value ? 1 : 0);
}

void Animator::setFloat(std::string_view parameter, float value) {
    parameters[std::string(parameter)] = {value, false};
}

void Animator::advance(float seconds) {
    const std::optional<int> start = clipSet().machine.start;
    if (!start) return;
    if (!current) enter(*start, 0);
    followRules();
    Animated::advance(std::isfinite(speed) ? seconds * speed : 0);
}

// Needs a current state, which `advance` sees to. An empty `from` fits any state, and a parameter
// that was never set counts as 0, so `not NAME` holds from the beginning.
bool Animator::holds(const Rule& rule) const {
    if (!rule.from.empty() && std::ranges::count(rule.from, *current) == 0) return false;
    const auto parameter = parameters.find(rule.parameter);
    const float value = parameter == parameters.end() ? 0 : parameter->second.value;
    switch (rule.test) {
        case Rule::Test::isSet: return value != 0;
        case Rule::Test::isClear: return value == 0;
        case Rule::Test::above: return value > rule.threshold;
        case Rule::Test::below: return value < rule.threshold;
        case Rule::Test::ended: break;
    }
    // A looping clip goes on playing, so it counts as ended after its first pass.
    return !mixer()[*current].isPlaying() || mixer()[*current].passes() >= 1;
}

void Animator::followRules() {
    const animation::Machine& machine = clipSet().machine;
    if (std::ranges::count(machine.finals, *current) > 0) return;
    for (const Rule& rule : machine.rules) {
        if (!holds(rule)) continue;
        const auto parameter = parameters.find(rule.parameter);
        if (parameter != parameters.end() && parameter->second.isTrigger) parameter->second.value = 0;
        // A rule that leads to the current state uses up its trigger but lets later rules have
        // their turn. Otherwise the first rule that holds wins, with one change a frame.
        if (rule.to != *current) return enter(rule.to, rule.fadeSeconds);
    }
}

void Animator::enter(int clip, float fadeSeconds) {
    current = clip;
    stateName = clipSet().clips[clip].name;
    mixer().crossFade(clip, fadeSeconds);
}

}  // namespace zel
