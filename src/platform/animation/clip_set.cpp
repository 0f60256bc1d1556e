/*
 * Builds clip sets from content, either by name or written in place. `gather` collects a set's
 * definitions together with those it inherits, `completed` fills in what a clip takes from its
 * model, and `readSet` turns the results into clips, an index by name, the bones they use and a
 * state machine. Named sets are kept in a system of the run and shared; a set written in place is
 * built anew each time.
 */
#include "platform/animation/clip_set.h"

#include <algorithm>

#include "platform/animation/clip_reader.h"
#include "platform/animation/curves.h"
#include "platform/content.h"
#include "platform/run.h"

namespace zel::animation {
namespace {

/// Deeper than this, `inherit` or `like` goes round in a circle.
constexpr int maxDepth = 16;

struct LoadedSets final : System {
    std::map<std::string, std::shared_ptr<const ClipSet>> byName;
};

/// A set's definitions, together with all that it inherits.
struct Definitions {
    PoseBook poses;
    std::map<std::string, Data> clips;
    Data machine;

    void gather(const Data& set, int depth) {
        set.allowKeys({"inherit", "poses", "clips", "machine"});
        // The parent goes first, so that the set's own clips and machine replace inherited ones
        // below, each as a whole.
        if (const Data parent = set["inherit"]) {
            if (depth > maxDepth) parent.fail("this clip set inherits from itself");
            gather(content::load("clips", parent.text(), parent), depth + 1);
        }
        for (const auto& [name, pose] : set["poses"].entries()) poses.define(name, pose);
        for (const auto& [name, clip] : set["clips"].entries()) clips[name] = clip;
        if (set["machine"]) machine = set["machine"];
    }

    /// The clip with the keys that it takes from the one it is `like`.
    Data completed(const Data& clip, int depth) const {
        const Data like = clip["like"];
        if (!like) return clip;
        // The model is looked up among all gathered clips: if a set redefines `walk`, an inherited
        // `run` that is like `walk` follows the new one.
        const auto model = clips.find(like.text());
        if (model == clips.end()) like.fail("unknown clip '" + like.text() + "'");
        if (depth > maxDepth) like.fail("this clip is like itself");

        const Data inherited = completed(model->second, depth + 1);
        std::vector<Data::Entry> entries(inherited.entries().begin(), inherited.entries().end());
        for (const Data::Entry& own : clip.entries()) {
            // If `walk` has length 2 and wrap loop, and `run` is like `walk` with length 1, the
            // result is wrap loop and length 1. `like` itself is left out because `readClip` does
            // not allow that key.
            std::erase_if(entries, [&](const Data::Entry& entry) { return entry.first == own.first; });
            if (own.first != "like") entries.push_back(own);
        }
        return clip.withEntries(std::move(entries));
    }
};

std::shared_ptr<const ClipSet> readSet(const Data& definition) {
    Definitions definitions;
    definitions.gather(definition, 0);

    auto set = std::make_shared<ClipSet>();
    set->place = definition.place();
    for (const auto& [name, clip] : definitions.clips) {
        set->indexByName[name] = static_cast<int>(set->clips.size());
        set->clips.push_back(readClip(name, definitions.completed(clip, 0), definitions.poses));
        for (const Channel& channel : channelsOf(set->clips.back())) set->bones.insert(channel.bone);
    }
    // Has to follow the clips, since the names of states are looked up among them.
    set->machine = readMachine(definitions.machine, *set);
    return set;
}

}  // namespace

Clips Clips::fromContent(const Data& data) {
    if (!data.isScalar()) return {readSet(data)};
    // A name asked for the first time gets a null entry here, which the next line fills.
    auto& set = runSystem<LoadedSets>().byName[data.text()];
    if (!set) set = readSet(content::load("clips", data.text(), data));
    return {set};
}

std::optional<int> ClipSet::find(std::string_view name) const {
    const auto entry = indexByName.find(name);
    return entry == indexByName.end() ? std::nullopt : std::optional(entry->second);
}

std::vector<std::string> ClipSet::names() const {
    std::vector<std::string> all;
    for (const Clip& clip : clips) all.push_back(clip.name);
    return all;
}

}  // namespace zel::animation
