#pragma once

#include "platform/animation/clip_set.h"

namespace zel::animation {

/// One clip on one object: its settings, its clock and its weight.
class Playback {
public:
    explicit Playback(const Clip& source) : wrap(source.wrap), clip(&source) {}

    float speed = 1;
    WrapMode wrap;
    int layer = 0;
    std::vector<Ref<Object>> maskRoots;  ///< Empty for the whole skeleton.

    bool isPlaying() const { return playing; }
    /// Playing and not on its way out.
    bool isCurrent() const { return playing && goalWeight > 0; }
    float passes() const { return static_cast<float>(passesPlayed); }
    /// Where in the clip its pose is, 0..1.
    float phase() const;
    float weight() const;
    /// A play-once clip has reached its end, or a clip has faded out.
    bool isFinished() const;
    bool covers(const Object& node) const;

    void fadeIn(float seconds);
    void fadeOut(float seconds);
    void stop();
    /// Moves the clock and the fade on, and adds the events that it passes.
    void advance(float seconds, std::vector<const ClipEvent*>& events);

private:
    void fadeTo(float goal, float seconds);
    bool isPastEnd() const;
    void collectEvents(double from, double to, std::vector<const ClipEvent*>& events) const;

    const Clip* clip;
    bool playing = false;
    bool hasMoved = false;
    double passesPlayed = 0;
    float startWeight = 0;
    float goalWeight = 0;
    float fadeSeconds = 0;
    float fadeElapsed = 0;
};

}  // namespace zel::animation
