/*
 * Lets the game hold a sound by name while one library per run keeps the scores. A Sound shares
 * its score with the library, and an empty Sound holds none.
 */
#include "platform/audio/mixer.h"
#include "platform/content.h"

namespace zel {
namespace {

/// Reads each score once in a run, and has it synthesised from then on, well before it is first played.
class SoundLibrary final : public System {
public:
    std::shared_ptr<const Score> find(std::string_view name, const Data& usedAt) {
        if (const auto known = scores.find(name); known != scores.end()) return known->second;
        // Music is looked up first, so it hides an effect of the same name.
        const bool isMusic = content::exists("music", name);
        const Data written = content::load(isMusic ? "music" : "sounds", name, usedAt);
        const auto score = std::make_shared<Score>(isMusic ? readMusic(written) : readEffect(written));
        // Set before the score is handed on, since SynthesisQueue::hurry finds waiting jobs by
        // name.
        score->name = name;
        if (Mixer* mixer = Mixer::current()) mixer->prepare(score);
        return scores[score->name] = score;
    }

private:
    std::map<std::string, std::shared_ptr<const Score>, std::less<>> scores;
};

}  // namespace

// Reports a bad name and returns an empty sound, where fromContent lets the error through to its
// caller.
Sound Sound::named(std::string_view name) {
    Sound sound;
    try {
        if (!name.empty()) sound.written = runSystem<SoundLibrary>().find(name, {});
    } catch (const ContentError& error) {
        Run::current().reportFault(error.what());
    }
    return sound;
}

Sound Sound::fromContent(const Data& name) {
    Sound sound;
    if (name && !name.text().empty()) sound.written = runSystem<SoundLibrary>().find(name.text(), name);
    return sound;
}

std::string Sound::toText() const {
    return written ? written->name : "";
}

float Sound::seconds() const {
    return written ? written->seconds : 0;
}

}  // namespace zel
