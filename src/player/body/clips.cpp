/*
 * Hands clip requests on to the body's animation, and drops them when there is none. Starting a
 * clip sets the wrap mode for all clips, while queueing sets it for the queued clip alone.
 */
#include "player/body/clips.h"

namespace zel {

bool ClipPlayer::isPlayingAny(std::initializer_list<Clip> list) const {
    // An empty list gives false.
    return std::ranges::any_of(list, [this](Clip clip) { return isPlaying(clip); });
}

void ClipPlayer::setSpeed(Clip clip, float speed) const {
    if (animation) animation->setSpeed(clip, speed);
}

void ClipPlayer::setWrapMode(WrapMode mode) const {
    if (animation) animation->setWrapMode(mode);
}

void ClipPlayer::play(Clip clip) const {
    if (animation) animation->play(clip);
}

void ClipPlayer::stop() const {
    if (animation) animation->stop();
}

void ClipPlayer::fade(Clip clip, float seconds) const {
    if (animation) animation->crossFade(clip, seconds);
}

void ClipPlayer::fadeToLoop(Clip clip, float seconds) const {
    if (animation) animation->setWrapMode(WrapMode::loop);
    fade(clip, seconds);
}

void ClipPlayer::fadeToOnce(Clip clip, float seconds) const {
    if (animation) animation->setWrapMode(WrapMode::once);
    fade(clip, seconds);
}

void ClipPlayer::playOnce(Clip clip, float speed) const {
    if (!animation) return;
    animation->setWrapMode(WrapMode::once);
    // The speed is set at each start, so a clip once played at 2 is back at 1 when the caller
    // names no speed.
    animation->setSpeed(clip, speed);
    animation->play(clip);
}

void ClipPlayer::queue(Clip clip, WrapMode mode, float fadeSeconds) const {
    if (!animation) return;
    // What is playing keeps its own mode: a hit can play once and the idle behind it loop.
    animation->setWrapMode(clip, mode);
    if (fadeSeconds > 0) {
        animation->crossFadeQueued(clip, fadeSeconds);
    } else {
        animation->playQueued(clip);
    }
}

}  // namespace zel
