/*
 * Moves, scales, rotates and fades objects over time. The tween functions pack their arguments
 * into a Request and pass it to Tweens, which holds at most one Tween per object and kind,
 * advances them in onAdvance and removes those that are over. A Tween reads its start values when
 * it begins, then writes the eased value between start and end at each advance, touching just the
 * axes that were asked for.
 */
#include "platform/tween.h"

#include "platform/render.h"
#include "platform/run.h"

namespace zel {
namespace {

enum class Kind { move, scale, rotate, fade };
enum class Mode { to, from, add };

struct Request {
    Kind kind;
    Mode mode;
    Axes axes;  ///< A fade keeps its alpha in x.
    TweenOptions options;

    // Lets Tweens::start recognise a repeated request.
    bool operator==(const Request&) const = default;
};

Vec3 overlaid(Vec3 base, const Axes& axes) {
    // An axis left unset keeps the base: y = 5 over (1, 2, 3) gives (1, 5, 3).
    return {axes.x.value_or(base.x), axes.y.value_or(base.y), axes.z.value_or(base.z)};
}

/// One value on its way: a part of an object's pose, or the alpha of one renderer.
struct Track {
    // Set for a fade only.
    Ref<Renderer> renderer;
    // `written` is the value as read back after the last write, or for an "add" tween the turn
    // applied so far.
    Vec3 start{0}, end{0}, written{0};
};

class Tween {
public:
    Tween(Object& target, const Request& wanted) : object(target), request(wanted) {
        // A "from" tween takes its start value at once, even if a delay follows. The others wait,
        // and read the object's value when the delay is over.
        if (request.mode == Mode::from) begin();
    }

    Ref<Object> object;
    Request request;

    bool isOver() const { return finished || !object; }

    void advance() {
        // Time does not count while the object is inactive, so the tween resumes where it stopped.
        if (!object->isActive()) return;
        const TweenOptions& options = request.options;
        elapsed += options.ignoreTimeScale ? time::frameSeconds : time::delta();
        if (elapsed < options.delay) return;
        if (!begun) begin();
        // Thirty thirtieths fall short of a second by rounding, which must not cost a frame.
        constexpr float tolerance = 1e-4f;
        const float running = elapsed - options.delay;
        // A time of 0 finishes here at once, so the division below is not reached with it.
        finished = running >= options.time - tolerance;
        apply(finished ? 1 : eased(options.ease, running / options.time));
    }

    /// A "from" tween goes back to its rest value, unless the game has set another since.
    void interrupt() {
        if (request.mode != Mode::from) return;
        for (Track& track : tracks) {
            // Equal means that nothing else has changed the value since the last write.
            if (read(track) == track.written) write(track, track.end);
        }
    }

private:
    void begin() {
        begun = true;
        if (request.kind != Kind::fade) {
            tracks.emplace_back();
        } else {
            // The renderers are gathered once; any added later are not faded.
            for (const Ref<Renderer>& renderer : object->getAllBelow<Renderer>()) {
                const bool isOwn = &renderer->object() == object.get();
                if (isOwn || request.options.includeChildren) tracks.push_back({renderer});
            }
        }
        for (Track& track : tracks) aim(track);
    }

    void aim(Track& track) {
        // An "add" tween counts from zero, and axes left unset add nothing.
        track.start = request.mode == Mode::add ? Vec3{0} : read(track);
        track.end = overlaid(track.start, request.axes);
        if (request.mode == Mode::from) {
            // The present value becomes the end and the requested one the start, which is shown
            // immediately.
            std::swap(track.start, track.end);
            write(track, track.start);
        } else if (request.mode == Mode::to && request.kind == Kind::rotate) {
            for (int axis = 0; axis < 3; ++axis) {
                // Takes the short way round: from 350 to 10 the turn is 20, so the end becomes
                // 370.
                track.end[axis] = track.start[axis] + deltaAngle(track.start[axis], track.end[axis]);
            }
        }
    }

    void apply(float share) {
        for (Track& track : tracks) {
            // Uses the end itself at the finish, free of rounding.
            const Vec3 value = share == 1 ? track.end : track.start + (track.end - track.start) * share;
            if (request.mode == Mode::add) {
                // Turns by the difference since the last call, so other rotations of the object
                // are kept. For 90 degrees, shares of 0.25 and then 0.5 turn it by 22.5 each time.
                object->rotate(value - std::exchange(track.written, value));
            } else {
                write(track, value);
            }
        }
    }

    Vec3 read(const Track& track) const {
        const bool isLocal = request.options.isLocal;
        switch (request.kind) {
            case Kind::move: return isLocal ? object->localPosition() : object->position();
            case Kind::scale: return object->localScale();
            case Kind::rotate: return isLocal ? object->localEulerAngles() : object->eulerAngles();
            case Kind::fade: break;
        }
        return {track.renderer ? track.renderer->color.a : 0, 0, 0};
    }

    void write(Track& track, Vec3 value) {
        const Vec3 present = read(track);
        // Unset axes take their present value, so the game can go on changing them during the
        // tween.
        if (!request.axes.x) value.x = present.x;
        if (!request.axes.y) value.y = present.y;
        if (!request.axes.z) value.z = present.z;
        const bool isLocal = request.options.isLocal;
        switch (request.kind) {
            case Kind::move: isLocal ? object->setLocalPosition(value) : object->setPosition(value); break;
            case Kind::scale: object->setLocalScale(value); break;
            case Kind::rotate: isLocal ? object->setLocalEulerAngles(value) : object->setEulerAngles(value); break;
            case Kind::fade:
                // A spring overshoots its end, which could take alpha outside 0..1.
                if (track.renderer) track.renderer->color.a = clamp01(value.x);
                break;
        }
        // Read back because the stored value can differ from the one given, as when alpha 1.1 is
        // clamped to 1. interrupt compares against this.
        track.written = read(track);
    }

    std::vector<Track> tracks;
    float elapsed = 0;
    bool begun = false;
    bool finished = false;
};

class Tweens final : public System {
public:
    void start(Object& object, const Request& request) {
        if (object.isDestroyed()) return;
        const auto rival = std::ranges::find_if(running, [&](const Tween& each) {
            return each.object.get() == &object && each.request.kind == request.kind;
        });
        if (rival != running.end()) {
            // A caller may repeat the same request in each frame without restarting the tween.
            if (rival->request == request) return;
            // Must come before the new tween is built: a "from" tween reads its rest value on
            // construction and would otherwise take a halfway value for it.
            rival->interrupt();
            running.erase(rival);
        }
        running.emplace_back(object, request);
    }

    void stop(const Object& object) {
        for (Tween& each : running) {
            // Covers each kind of tween on the object, and puts "from" tweens back to rest before
            // they are erased.
            if (each.object.get() == &object) each.interrupt();
        }
        std::erase_if(running, [&](const Tween& each) { return each.object.get() == &object; });
    }

    bool has(const Object& object) const {
        return std::ranges::any_of(running, [&](const Tween& each) { return each.object.get() == &object; });
    }

    void onAdvance() override {
        for (Tween& each : running) {
            // The object may have gone since the last frame, and advance uses it without a check.
            if (!each.isOver()) each.advance();
        }
        std::erase_if(running, [](const Tween& each) { return each.isOver(); });
    }

private:
    std::vector<Tween> running;
};

}  // namespace

void addTweenSystem(Run& run) {
    run.system<Tweens>();
}

void tween::moveTo(Object& object, Axes target, TweenOptions options) {
    runSystem<Tweens>().start(object, {Kind::move, Mode::to, target, options});
}

void tween::moveFrom(Object& object, Axes start, TweenOptions options) {
    runSystem<Tweens>().start(object, {Kind::move, Mode::from, start, options});
}

void tween::scaleTo(Object& object, Axes target, TweenOptions options) {
    runSystem<Tweens>().start(object, {Kind::scale, Mode::to, target, options});
}

void tween::scaleFrom(Object& object, Axes start, TweenOptions options) {
    runSystem<Tweens>().start(object, {Kind::scale, Mode::from, start, options});
}

void tween::rotateTo(Object& object, Axes angles, TweenOptions options) {
    runSystem<Tweens>().start(object, {Kind::rotate, Mode::to, angles, options});
}

void tween::rotateAdd(Object& object, Axes angles, TweenOptions options) {
    runSystem<Tweens>().start(object, {Kind::rotate, Mode::add, angles, options});
}

void tween::fadeTo(Object& object, float alpha, TweenOptions options) {
    // Alpha travels in x, where read and write expect it for a fade.
    runSystem<Tweens>().start(object, {Kind::fade, Mode::to, {.x = alpha}, options});
}

void tween::fadeFrom(Object& object, float alpha, TweenOptions options) {
    runSystem<Tweens>().start(object, {Kind::fade, Mode::from, {.x = alpha}, options});
}

void tween::stop(Object& object) {
    runSystem<Tweens>().stop(object);
}

bool tween::isRunning(const Object& object) {
    // Also true while a tween is still waiting out its delay.
    return runSystem<Tweens>().has(object);
}

}  // namespace zel
