/*
 * Fills a vehicle's seats and later sets the soldiers down. A crew entry already in the scene is
 * seated as it is; any other is copied first, and the inactive copy takes the seat.
 */
#include "ai/vehicles/crewed.h"

#include "ai/soldier/agent_nav_mesh_script.h"

namespace zel {
namespace {

/// Numbered across the scene, so that each has a name of his own.
Object& enlist(const Object& kind, Vec3 where) {
    // With Guard_1 and Guard_2 among the roots, a copy of Guard becomes Guard_3.
    const std::string stem = kind.name() + "_";
    const auto namesakes =
        std::ranges::count_if(scene::roots(), [&](const Ref<Object>& root) { return root->name().starts_with(stem); });
    Object& recruit = scene::copy(kind, where, noRotation);
    recruit.setName(stem + std::to_string(namesakes + 1));
    recruit.setActive(false);
    return recruit;
}

bool isInScene(Object& object) {
    const auto roots = scene::roots();
    return std::ranges::find(roots, Ref<Object>(object.root())) != roots.end();
}

}  // namespace

void Crewed::seatCrew(Vec3 where) {
    // Entries past the fifth are ignored; an empty entry leaves its seat as it was.
    for (std::size_t seat = 0; seat < std::min(crew.size(), seatCount); ++seat) {
        if (!crew[seat]) continue;
        occupant(seat) = isInScene(*crew[seat]) ? *crew[seat] : enlist(*crew[seat], where);
    }
}

void Crewed::letOut(std::size_t seat, Vec3 where, bool ignoresMajorNoise) {
    const Ref<Object> member = occupant(seat);
    if (!member || member->isActive()) return;
    // Moved before he is activated, so he does not appear at his old place first.
    member->setPosition(where);
    member->setActive(true);
    if (const auto soldier = member->get<AgentNavMeshScript>()) soldier->ignoreMajorAllert = ignoresMajorNoise;
}

Ref<Object>& Crewed::occupant(std::size_t seat) {
    return *std::array{&enemyOperator1, &enemyOperator2, &enemyOperator3, &enemyOperator4, &enemyOperator5}[seat];
}

}  // namespace zel
