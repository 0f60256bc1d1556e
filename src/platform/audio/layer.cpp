/*
 * Renders one layer of a sound to samples. playLayer sizes the buffer and asks a Voice for one
 * sample after another: next sends the oscillator or noise through the filters, and steer moves
 * pitch, filters and partials once in 16 samples. steer has to come first, because until then the
 * step is 0 and the filters are untuned. The finished buffer is driven, then shaped by the
 * envelope, then scaled to the layer's level.
 */
#include <numbers>

#include "platform/audio/synthesis.h"
#include "platform/random.h"

namespace zel {
namespace {

constexpr float turn = 2 * std::numbers::pi_v<float>;
/// Pitch, filters and vowels move once in so many samples.
constexpr std::size_t controlInterval = 16;
/// In cycles a sample: just under what the sample rate can carry.
constexpr float highestFrequency = 0.45f;

/// A two-pole state-variable filter, stable however fast it is swept.
class Filter {
public:
    // Changes the coefficients but not the state, so a filter can be retuned in the middle of a
    // sound. The tangent grows without bound towards half a cycle a sample, hence the cap.
    // `resonance` must not be 0.
    void tune(float cyclesPerSample, float resonance) {
        gain = std::tan(turn / 2 * std::min(cyclesPerSample, highestFrequency));
        damping = 1 / resonance;
        feedback = 1 / (1 + gain * (gain + damping));
    }

    // Each call of low, band or high moves the state on by one sample, so a filter may give only
    // one of them per sample.
    float low(float input) { return step(input).y; }
    // The damping brings the peak to 1, whatever the resonance.
    float band(float input) { return step(input).x * damping; }
    float high(float input) {
        const Vec2 out = step(input);
        return input - damping * out.x - out.y;
    }

private:
    /// Gives (band, low).
    Vec2 step(float input) {
        const float bandOut = feedback * (state.x + gain * (input - state.y));
        const Vec2 out{bandOut, state.y + gain * bandOut};
        state = 2.0f * out - state;
        return out;
    }

    Vec2 state{0};
    float gain = 0, damping = 1, feedback = 1;
};

/// A saw with its jump rounded off, which would otherwise fold back as off-key whistles.
float saw(float phase, float step) {
    // Within one step of the jump both sides bend towards 0, where they meet. With a step of 0.1,
    // phase 0.95 gives 0.9 - 0.25 = 0.65 and phase 0.05 gives -0.9 + 0.25 = -0.65.
    const float raw = 2 * phase - 1;
    if (phase < step) return raw + (1 - phase / step) * (1 - phase / step);
    if (phase > 1 - step) return raw - (1 + (phase - 1) / step) * (1 + (phase - 1) / step);
    return raw;
}

struct Partial {
    // The ratio is to the note's frequency, the decay is per second. In Voice::partials the level
    // is already decayed and `decay` stays 0.
    float ratio, level, decay;
};

constexpr Partial stringPartials[] = {{1, 1, 0},     {2, 0.6f, 3},   {3, 0.4f, 5},   {4, 0.22f, 8},
                                      {5, 0.2f, 12}, {6, 0.12f, 16}, {7, 0.08f, 22}, {9, 0.05f, 30}};
constexpr Partial platePartials[] = {{1, 1, 0},        {1.59f, 0.7f, 2},   {2.32f, 0.8f, 3},  {2.92f, 0.5f, 5},
                                     {4.16f, 0.5f, 8}, {5.43f, 0.35f, 11}, {6.79f, 0.25f, 16}};

/// The layer's oscillator and filters, sample by sample.
class Voice {
public:
    Voice(const Layer& played, float noteFrequency, float samplesPerSecond, std::uint64_t seed)
        : layer(played), frequency(noteFrequency), rate(samplesPerSecond), random(seed) {}

    void steer(float seconds, float progress) {
        share = progress;
        // Goes 15% of the way to a new random target each time, so the pitch drifts instead of
        // jumping and stays within the targets' range.
        wander += 0.15f * (random.range(-4, 4) - wander);
        const float vibrato = layer.vibrato.y * std::sin(turn * layer.vibrato.x * seconds);
        const float hertz = frequency * layer.pitch.frequencyAt(progress) * (1 + vibrato + layer.rough * wander);
        // Must be set before dampPartials, which compares the partials with it. For a crackle it
        // is the chance of a burst in each sample.
        step = std::clamp(hertz / rate, 1e-7f, highestFrequency);
        if (layer.low) low.tune(layer.low.frequencyAt(progress) / rate, layer.resonance);
        if (layer.high) high.tune(layer.high.frequencyAt(progress) / rate, 0.7f);
        if (layer.band) band.tune(layer.band.frequencyAt(progress) / rate, layer.resonance);
        if (!layer.formants.empty()) shapeMouth(progress);
        if (layer.wave == Wave::pluck) dampPartials(stringPartials, seconds);
        if (layer.wave == Wave::metal) dampPartials(platePartials, seconds);
    }

    float next() {
        // Counts whole cycles too, since detuned copies, modulation and partials multiply it by
        // broken ratios. A float would be too coarse: at 4400 cycles its spacing is about 0.0005
        // of a cycle.
        cycles += step;
        float sample = layer.isNoise() ? noise() : tone(cycles);
        if (layer.detune > 0)
            sample += tone(cycles * (1 + layer.detune) + 0.3) + tone(cycles * (1 - layer.detune * 0.8) + 0.55);
        if (layer.breath > 0) sample += layer.breath * random.range(-1, 1);
        if (!layer.formants.empty()) {
            // Between two neighbouring peaks the bands run in opposite phase; the minus sign makes
            // them add up there instead of cancelling.
            sample = mouth[0].band(sample) - 0.8f * mouth[1].band(sample) + 0.5f * mouth[2].band(sample);
        }
        if (layer.band) sample = band.band(sample);
        if (layer.low) sample = low.low(sample);
        if (layer.high) sample = high.high(sample);
        return sample;
    }

private:
    void shapeMouth(float progress) {
        constexpr float sharpness = 7;
        // With three vowels, progress 0.25 gives place 0.5, halfway from the first to the second.
        // The list must not be empty, or the size minus one wraps round.
        const float place = progress * (layer.formants.size() - 1);
        const auto index = static_cast<std::size_t>(place);
        const Vec3 hertz =
            lerp(layer.formants[index], layer.formants[std::min(index + 1, layer.formants.size() - 1)], place - index);
        for (int each = 0; each < 3; ++each) mouth[each].tune(hertz[each] / rate, sharpness);
    }

    static float fraction(double value) { return static_cast<float>(value - std::floor(value)); }

    float tone(double at) const {
        // The depth `fm.y` is in radians and fades to nothing by the end: a depth of 2 shifts the
        // phase by up to 0.32 cycles at first, 0.16 midway.
        if (layer.fm.y != 0) at += layer.fm.y / turn * (1 - share) * std::sin(turn * fraction(at * layer.fm.x));
        const float phase = fraction(at);
        switch (layer.wave) {
            // The shift of 0.75 makes it start at 0 and rise like a sine: 1 at a quarter cycle, -1
            // at three quarters.
            case Wave::triangle: return 4 * std::abs(fraction(at + 0.75) - 0.5f) - 1;
            case Wave::saw: return saw(phase, step);
            // Two saws half a cycle apart leave a level of -1, then 1, and both jumps come out
            // rounded.
            case Wave::square: return saw(phase, step) - saw(fraction(at + 0.5), step);
            case Wave::pulse: return saw(phase, step) - saw(fraction(at + 0.15), step);
            case Wave::pluck:
            case Wave::metal: return ring(at);
            default: return std::sin(turn * phase);
        }
    }

    /// Something struck or plucked, whose higher partials die sooner.
    void dampPartials(std::span<const Partial> struck, float seconds) {
        constexpr float inaudible = 0.001f;
        partials.clear();
        for (const Partial& partial : struck) {
            const float level = partial.level * std::exp(-partial.decay * seconds);
            // A partial above the limit would fold back. At a step of 0.06 the ninth lies at 0.54
            // and is dropped, the seventh at 0.42 stays.
            if (level > inaudible && partial.ratio * step < highestFrequency)
                partials.push_back({partial.ratio, level});
        }
    }

    float ring(double at) const {
        float sum = 0;
        for (const Partial& partial : partials) sum += partial.level * std::sin(turn * fraction(at * partial.ratio));
        return sum;
    }

    float noise() {
        const float white = random.range(-1, 1);
        if (layer.wave == Wave::noise) return white;
        if (layer.wave == Wave::rumble) return memory += 0.012f * (white - memory);
        // A crackle is a shower of tiny bursts, `pitch` of them to the second.
        memory = random.range(0, 1) < step ? random.range(0.2f, 1) : memory * 0.99f + 1e-9f;
        // A burst loses 1% a sample and so halves in about 69. The tiny amount added each time
        // keeps `memory` out of the slow denormal numbers.
        return white * memory;
    }

    const Layer& layer;
    float frequency, rate;
    Random random;
    double cycles = 0;
    float step = 0, share = 0, wander = 0, memory = 0;
    std::vector<Partial> partials;
    Filter low, high, band, mouth[3];
};

float envelope(const Layer& layer, float seconds, float total) {
    const float progress = seconds / total;
    float gain = clamp01(seconds / layer.attack) * clamp01((total - seconds) / layer.release);
    // Two unrelated noises overlap evenly when their powers add up to one, not their amplitudes.
    if (layer.isNoise() && !layer.seconds) gain = std::sqrt(gain);
    // Runs over progress, not seconds, so a decay of 3 ends at about 5% however long the layer is.
    if (layer.decay != 0) gain *= std::exp(-layer.decay * progress);
    if (layer.swell) gain *= layer.swell.at(progress);
    if (layer.tremolo.y != 0) gain *= 1 - layer.tremolo.y * (0.5f - 0.5f * std::cos(turn * layer.tremolo.x * seconds));
    return gain;
}

void setLoudness(std::vector<float>& samples, float level) {
    // The window is a fortieth of a second. Silence is left alone, as it would mean dividing by 0.
    const float loudness = loudnessOf(samples, sampleRate / 40);
    if (loudness == 0) return;
    for (float& sample : samples) sample *= level / loudness;
}

}  // namespace

// The root mean square of the loudest window, kept as a running sum. Fewer samples than `window`
// count as if padded with silence: a single 0.5 in a window of 4 gives 0.25.
float loudnessOf(std::span<const float> samples, std::size_t window) {
    double energy = 0, most = 0;
    for (std::size_t index = 0; index < samples.size(); ++index) {
        energy += samples[index] * samples[index];
        if (index >= window) energy -= samples[index - window] * samples[index - window];
        most = std::max(most, energy);
    }
    return static_cast<float>(std::sqrt(most / window));
}

std::vector<float> playLayer(const Layer& layer, const Note& note, float rate, std::uint64_t seed) {
    const float total = layer.seconds.value_or(note.seconds + layer.release);
    std::vector<float> samples(static_cast<std::size_t>(total * rate));
    Voice voice(layer, note.frequency, rate, seed);
    for (std::size_t index = 0; index < samples.size(); ++index) {
        if (index % controlInterval == 0) voice.steer(index / rate, index / rate / total);
        samples[index] = voice.next();
    }
    if (layer.drive > 0) {
        // Evens out the loudness first, so that `drive` alone decides how hard tanh squashes the
        // sound.
        setLoudness(samples, layer.drive);
        for (float& sample : samples) sample = std::tanh(sample);
    }
    // Comes after the drive, which would otherwise flatten the fades.
    for (std::size_t index = 0; index < samples.size(); ++index) samples[index] *= envelope(layer, index / rate, total);
    // Every layer comes out equally strong, so that levels mean the same whatever its filters took away.
    setLoudness(samples, layer.level);
    return samples;
}

}  // namespace zel
