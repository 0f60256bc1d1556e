#pragma once

#include <optional>
#include <string>
#include <vector>

#include "platform/content/data.h"

// What the synthesiser plays, as read from content. docs/content/sound.md explains each value.

namespace zel {

constexpr int sampleRate = 44100;

/// A value that runs through evenly spaced points while a layer lasts.
struct Curve {
    std::vector<float> points;

    static Curve fromContent(const Data& data);
    explicit operator bool() const { return !points.empty(); }
    float at(float progress) const;
    /// By equal ratios, as the ear hears frequencies.
    float frequencyAt(float progress) const;
};

enum class Wave { sine, triangle, saw, square, pulse, pluck, metal, noise, rumble, crackle };

/// One oscillator with its filters and envelope.
struct Layer {
    Wave wave = Wave::sine;
    Curve pitch{{1}};
    float level = 1;
    float start = 0;
    std::optional<float> seconds;  ///< Without, it lasts as long as the note or the loop.
    float attack = 0.002f;
    float release = 0.02f;
    float decay = 0;
    Curve swell;
    Curve low, high, band;
    float resonance = 0.7f;
    std::vector<Vec3> formants;
    Vec2 vibrato{0}, tremolo{0}, fm{0};
    float rough = 0;
    float breath = 0;
    float detune = 0;
    float drive = 0;
    int repeats = 1;
    float repeatSeconds = 0;

    static Layer fromContent(const Data& data);
    bool isNoise() const { return wave >= Wave::noise; }
    float end(float heldSeconds) const;
};

struct Note {
    float start = 0;
    float seconds = 0;
    float frequency = 1;  ///< Multiplies the layers' pitches.
    float strength = 1;
};

struct Part {
    std::vector<Layer> layers;
    std::vector<Note> notes;
    float level = 1;
    float pan = 0;
    float room = 0;
    float echo = 0;
};

/// An effect is one part with one note; music has many of both.
struct Score {
    std::string name;
    std::vector<Part> parts;
    float seconds = 0;
    float speed = 1;  ///< Like a tape's. `seconds` is the length at this speed, all other times are at speed 1.
    float level = 1;
    float roomSeconds = 0;
    float echoSeconds = 0;
    bool loops = false;
    bool isMusic = false;

    int channels() const { return isMusic ? 2 : 1; }
};

Score readEffect(const Data& recipe);
Score readMusic(const Data& piece);

}  // namespace zel
