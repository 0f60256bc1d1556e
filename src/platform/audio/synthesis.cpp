/*
 * Renders a score into 16-bit samples. Layers are summed into notes, notes into parts, and parts
 * into the channels, with a share of each part going to one common room signal. Each channel then
 * gets its reverberation, loses its drift and is cut to length, before all are brought to the
 * wanted loudness together. Times inside a score are turned into samples at a rate divided by its
 * speed, while the room works at the plain sample rate.
 */
#include "platform/audio/synthesis.h"

namespace zel {
namespace {

using Samples = std::vector<float>;

/// Loudness at level 1, of the loudest tenth of a second of an effect and the loudest two seconds of music.
constexpr float effectLoudness = 0.135f;
constexpr float musicLoudness = 0.11f;
/// Time after the end for whatever still rings; in a loop that is laid over the beginning.
constexpr float ringSeconds = 4;

// Whatever would run past the end of the target is dropped, so callers size the target first.
void mixInto(Samples& target, const Samples& source, std::size_t offset, float gain) {
    for (std::size_t index = 0; index < source.size() && offset + index < target.size(); ++index) {
        target[offset + index] += source[index] * gain;
    }
}

Samples playNote(const Part& part, const Note& note, float rate) {
    Samples mix;
    // Counts up so that each pass has a seed of its own, but starts anew for each note, so the
    // same note comes out the same every time.
    std::uint64_t seed = 0;
    for (const Layer& layer : part.layers) {
        mix.resize(std::max(mix.size(), static_cast<std::size_t>(layer.end(note.seconds) * rate)));
        for (int pass = 0; pass < layer.repeats; ++pass) {
            const auto offset = static_cast<std::size_t>((layer.start + pass * layer.repeatSeconds) * rate);
            mixInto(mix, playLayer(layer, note, rate, ++seed), offset, 1);
        }
    }
    return mix;
}

Samples playPart(const Score& score, const Part& part, std::size_t length) {
    // At speed 2 a second of the score has 22050 samples, so all its times halve.
    const float rate = sampleRate / score.speed;
    Samples mix(length);
    const bool isHeld = std::ranges::any_of(part.layers, [](const Layer& layer) { return !layer.seconds; });
    // Equal notes are rendered once. Length matters to the key only if some layer is held, and
    // strength is left out because it is applied while mixing.
    std::map<std::pair<float, float>, Samples> played;
    for (const Note& note : part.notes) {
        Samples& samples = played[{note.frequency, isHeld ? note.seconds : 0}];
        if (samples.empty()) samples = playNote(part, note, rate);
        mixInto(mix, samples, static_cast<std::size_t>(note.start * rate), note.strength * part.level);
    }
    if (part.echo > 0) {
        const auto delay = static_cast<std::size_t>(score.echoSeconds * rate);
        // Runs forward in place, so it reads samples that already carry echoes: with an echo of
        // 0.5 the repeats come at 0.5, 0.25, 0.125 and so on.
        for (std::size_t index = delay; index < length; ++index) mix[index] += mix[index - delay] * part.echo;
    }
    return mix;
}

/// Damped echoes of unrelated lengths, smeared by all-pass filters. Each channel has a room of its own.
Samples reverberate(const Samples& dry, float seconds, int channel) {
    // Keeps silence from decaying into denormal numbers, which are slow.
    constexpr float noiseFloor = 1e-12f;
    Samples wet(dry.size());
    for (const int spacing : {1031, 1213, 1399, 1567, 1741, 1949}) {
        Samples line(spacing + 37 * channel);
        // Chosen so that turns lasting `seconds` in all multiply to a thousandth. A line of 1031
        // samples and 1 second give about 0.85 a turn. The seconds must be above 0, which
        // synthesise checks.
        const float feedback = std::pow(0.001f, line.size() / (seconds * sampleRate));
        float muffled = 0;
        for (std::size_t index = 0, at = 0; index < dry.size(); ++index, at = at + 1 == line.size() ? 0 : at + 1) {
            // A low-pass inside the loop, so high tones die sooner than low ones with every turn.
            muffled += 0.55f * (line[at] - muffled);
            wet[index] += 0.3f * muffled;
            line[at] = dry[index] + feedback * muffled + noiseFloor;
        }
    }
    for (const int spacing : {521, 313, 127}) {
        Samples line(spacing + 11 * channel);
        for (std::size_t index = 0, at = 0; index < wet.size(); ++index, at = at + 1 == line.size() ? 0 : at + 1) {
            // The old sample must be read twice before it is overwritten. Using 0.6 with opposite
            // signs keeps all frequencies equally loud and only spreads them in time.
            const float fed = wet[index] + 0.6f * line[at];
            wet[index] = line[at] - 0.6f * fed;
            line[at] = fed;
        }
    }
    return wet;
}

/// Takes out what is too deep to hear, which would only use up headroom.
void removeDrift(Samples& samples) {
    // Follows the slow part of the signal, up to roughly 28 Hz, which is then subtracted. The tiny
    // constant keeps silence out of denormal numbers.
    float drift = 0;
    for (float& sample : samples) {
        drift += 0.004f * (sample - drift) + 1e-15f;
        sample -= drift;
    }
}

void cutToLength(Samples& samples, std::size_t length, bool loops) {
    if (loops) {
        // The tail can be longer than the loop, hence the remainder: a loop of 1 second takes in
        // its 4 seconds of ringing in four turns.
        for (std::size_t index = length; index < samples.size(); ++index) samples[index % length] += samples[index];
    } else {
        // The last eighth falls in a straight line to exactly 0. Below 8 samples there is no fade,
        // and so no division by 0.
        const std::size_t fade = length / 8;
        for (std::size_t left = 0; left < fade; ++left) samples[length - 1 - left] *= static_cast<float>(left) / fade;
    }
    samples.resize(length);
}

/// Leaves all but the highest peaks as they are, and bends those under the ceiling.
float limited(float sample) {
    constexpr float knee = 0.55f, room = 0.38f;
    // The result stays below 0.93, so the conversion to 16 bits cannot overflow. A sample of 1.3
    // becomes about 0.916.
    const float excess = std::abs(sample) - knee;
    return excess <= 0 ? sample : std::copysign(knee + room * std::tanh(excess / room), sample);
}

std::vector<std::int16_t> master(const Score& score, const std::vector<Samples>& channels) {
    constexpr float highestPeak = 1.3f;
    // The small floors keep a silent score from dividing by 0.
    float loudness = 1e-6f, peak = 1e-6f;
    for (const Samples& samples : channels) {
        loudness = std::max(loudness, loudnessOf(samples, score.isMusic ? 2 * sampleRate : sampleRate / 10));
        for (const float sample : samples) peak = std::max(peak, std::abs(sample));
    }
    const float wanted = score.isMusic ? musicLoudness : effectLoudness;
    // One gain serves all channels, which keeps their balance. An effect with loudness 0.05 and
    // peak 1 would need 2.7 but gets 1.3, because its peak sets the limit.
    const float gain = score.level * std::min(wanted / loudness, highestPeak / peak);
    std::vector<std::int16_t> result;
    result.reserve(channels.size() * channels.front().size());
    for (std::size_t index = 0; index < channels.front().size(); ++index) {
        for (const Samples& samples : channels) {
            result.push_back(static_cast<std::int16_t>(INT16_MAX * limited(samples[index] * gain)));
        }
    }
    return result;
}

}  // namespace

std::vector<std::int16_t> synthesise(const Score& score) {
    // At least one sample, since cutToLength takes remainders by the length.
    const auto length = std::max<std::size_t>(1, std::lround(score.seconds * sampleRate));
    const std::size_t ringing = length + (score.loops ? static_cast<std::size_t>(ringSeconds * sampleRate) : 0);
    std::vector<Samples> channels(score.channels(), Samples(ringing));
    Samples intoRoom(ringing);
    for (const Part& part : score.parts) {
        const Samples played = playPart(score, part, ringing);
        // Equal power: a centred part goes into each side at about 0.707, and pan -1 puts it
        // wholly in the first channel.
        mixInto(channels.front(), played, 0, std::sqrt(clamp01((1 - part.pan) / 2)));
        if (score.isMusic) mixInto(channels.back(), played, 0, std::sqrt(clamp01((1 + part.pan) / 2)));
        mixInto(intoRoom, played, 0, part.room);
    }
    for (int channel = 0; channel < score.channels(); ++channel) {
        Samples& samples = channels[channel];
        // The room comes before the cut, so that its tail too is folded into a loop's beginning or
        // faded out at the end.
        if (score.roomSeconds > 0) mixInto(samples, reverberate(intoRoom, score.roomSeconds, channel), 0, 1);
        removeDrift(samples);
        cutToLength(samples, length, score.loops);
    }
    return master(score, channels);
}

std::vector<std::size_t> quietPlaces(std::span<const std::int16_t> interleaved, int channels) {
    const std::size_t frames = interleaved.size() / channels;
    std::vector<std::size_t> places;
    for (std::size_t from = 0; from < frames; from += quietSpacing) {
        std::size_t quietest = from;
        // One more than a positive sample can reach. If every frame of a stretch touches -32768,
        // its first frame is kept.
        int least = INT16_MAX + 1;
        for (std::size_t frame = from; frame < std::min(frames, from + quietSpacing); ++frame) {
            int loudest = 0;
            for (int channel = 0; channel < channels; ++channel) {
                loudest = std::max(loudest, std::abs(static_cast<int>(interleaved[frame * channels + channel])));
            }
            if (loudest < least) least = loudest, quietest = frame;
        }
        // One place per stretch, in order, so the place for a frame is found at frame /
        // quietSpacing.
        places.push_back(quietest);
    }
    return places;
}

}  // namespace zel
