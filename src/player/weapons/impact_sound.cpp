/*
 * Chooses and plays one sound when a hit effect starts. A SurfaceSound on a parent comes first,
 * then the ground layer, then the plain sound; bare stone or metal can replace the choice with a
 * ricochet. The history shared across the run counts hard hits and holds back a sound that repeats
 * too soon.
 */
#include "player/weapons/impact_sound.h"

#include "platform/run.h"
#include "platform/site/styles.h"
#include "platform/time.h"
#include "state/game_data.h"

namespace zel {
namespace {

bool isHard(std::size_t layer) {
    return layer == static_cast<std::size_t>(site::Surface::stone) ||
           layer == static_cast<std::size_t>(site::Surface::metal);
}

/// Belongs to the run, so that every run hears the same.
struct ImpactHistory final : System {
    // Keyed by the address of the sound's score, so effects that share a score also share the time
    // limit.
    std::map<const void*, float> lastStruck;  ///< The game's time at which each sound last struck.
    int hardHits = 0;
};

}  // namespace

void ImpactSound::describe(Type<ImpactSound>& type) {
    type.field("sound", &ImpactSound::sound);
    type.field("bySurface", &ImpactSound::bySurface);
    type.field("ricochet", &ImpactSound::ricochet);
    type.field("ricochetEvery", &ImpactSound::ricochetEvery);
}

void ImpactSound::onStart() {
    if (!GameDataScript::isSoundOn) return;
    Sound heard = struckSound();
    const bool isBareHardGround = !struckSurface() && !bySurface.empty() && isHard(groundLayer());
    ImpactHistory& history = runSystem<ImpactHistory>();
    // The count rises only for hits on bare hard ground with a ricochet set, and before the time
    // check, so pellets that stay unheard count too. With ricochetEvery at 4, hits 4, 8 and 12
    // ricochet.
    if (isBareHardGround && ricochet && ricochetEvery > 0 && ++history.hardHits % ricochetEvery == 0) heard = ricochet;
    // A surface whose own sound is empty ends here in silence, without falling back to the ground.
    if (!heard) return;
    float& last = history.lastStruck[heard.score().get()];
    // The second condition lets the sound play when the clock stands earlier than the stored time,
    // which would otherwise mute it until the clock caught up.
    if (time::now() - last < fewestSecondsApart && time::now() >= last) return;
    last = time::now();
    audio::playAt(heard, position());
}

Sound ImpactSound::struckSound() const {
    if (const SurfaceSound* surface = struckSurface()) return surface->sound;
    if (bySurface.empty()) return sound;
    // Layers beyond the list take its last sound: layer 5 of three sounds plays index 2. The check
    // for an empty list must stay ahead, as size() - 1 would wrap around.
    return bySurface[std::min(groundLayer(), bySurface.size() - 1)];
}

const SurfaceSound* ImpactSound::struckSurface() const {
    // The search begins at the parent, so a SurfaceSound on the effect itself is ignored, and the
    // nearest one above wins.
    for (Ref<Object> node = object().parent(); node; node = node->parent()) {
        if (const auto surface = node->get<SurfaceSound>()) return surface.get();
    }
    return nullptr;
}

std::size_t ImpactSound::groundLayer() const {
    const auto ground = scene::find<TerrainTools>("Terrain");
    // Without a terrain, all ground is hard.
    return static_cast<std::size_t>(ground ? ground->GetMainTexture(position())
                                           : static_cast<int>(site::Surface::stone));
}

}  // namespace zel
