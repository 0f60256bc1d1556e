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

/// The root mean square of the loudest stretch of `window` samples.
float loudnessOf(std::span<const float> samples, std::size_t window);

}  // namespace zel
