#include "player/weapons/impact_sound.h"

#include "platform/site/styles.h"
#include "platform/time.h"
#include "state/game_data.h"

namespace zel {
namespace {

bool isHard(std::size_t layer) {
    return layer == static_cast<std::size_t>(site::Surface::stone) ||
           layer == static_cast<std::size_t>(site::Surface::metal);
}

/// The game's time at which each sound last struck.
std::map<const void*, float>& lastStruck() {
    static std::map<const void*, float> times;
    return times;
}

int hardHits = 0;

}  // namespace

void ImpactSound::describe(Type<ImpactSound>& type) {
    type.field("sound", &ImpactSound::sound);
    type.field("bySurface", &ImpactSound::bySurface);
    type.field("ricochet", &ImpactSound::ricochet);
    type.field("ricochetEvery", &ImpactSound::ricochetEvery);
}

void ImpactSound::onStart() {
    if (!GameDataScript::isSoundOn) return;
    const Sound struck = chosen();
    if (!struck) return;
    float& last = lastStruck()[struck.score().get()];
    if (time::now() - last < fewestSecondsApart && time::now() >= last) return;
    last = time::now();
    audio::playAt(struck, position());
}

Sound ImpactSound::chosen() const {
    for (Ref<Object> node = object().parent(); node; node = node->parent()) {
        if (const auto surface = node->get<SurfaceSound>()) return surface->sound;
    }
    if (bySurface.empty()) return sound;
    const auto ground = scene::find<TerrainTools>("Terrain");
    // Without a terrain, all ground is hard.
    const auto layer =
        static_cast<std::size_t>(ground ? ground->GetMainTexture(position()) : static_cast<int>(site::Surface::stone));
    if (isHard(layer) && ricochet && ricochetEvery > 0 && ++hardHits % ricochetEvery == 0) return ricochet;
    return bySurface[std::min(layer, bySurface.size() - 1)];
}

}  // namespace zel
