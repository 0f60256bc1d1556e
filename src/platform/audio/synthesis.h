#pragma once

#include <cstdint>
#include <span>

#include "platform/audio/score.h"

// These touch nothing but their arguments, so any thread may call them.

namespace zel {

/// The whole sound, its channels interleaved, at the loudness that its level asks for.
std::vector<std::int16_t> synthesise(const Score& score);

/// One pass of a layer, at its level. `rate` is the samples to a second of the layer's time.
std::vector<float> playLayer(const Layer& layer, const Note& note, float rate, std::uint64_t seed);

/// Samples of each channel between the places where a voice may start without a click.
constexpr std::size_t quietSpacing = sampleRate / 200;

/// For each stretch of `quietSpacing` samples, the one at which the loudest channel is quietest: a voice that starts
/// mid-sound starts there, since a sudden step from silence clicks.
std::vector<std::size_t> quietPlaces(std::span<const std::int16_t> interleaved, int channels);

/// The root mean square of the loudest stretch of `window` samples.
float loudnessOf(std::span<const float> samples, std::size_t window);

}  // namespace zel
