/*
 * Follows a straight line, judged in x and z alone, from polygon to polygon and reports which ones
 * it crosses and what share of it is free. Each polygon clips the segment, and the links on the
 * edge where the line leaves it name the next polygon. The walk ends where the target lies inside,
 * where no admitted link leads on, or where a polygon comes up again.
 */
#include <DetourCommon.h>

#include "platform/navigation/nav_mesh.h"

// Detour has a ray of its own, but one that passes exactly through a corner can circle it for ever.

namespace zel::navigation {
namespace {

constexpr unsigned char withinTile = 0xff;
constexpr float wholeEdge = 255;

/// An edge on a tile's border may be shared out among several neighbours; each link says which stretch is its own.
bool coversCrossing(const dtLink& link, Vec3 edgeStart, Vec3 edgeEnd, Vec3 crossing) {
    if (link.side == withinTile || (link.bmin == 0 && link.bmax == wholeEdge)) return true;
    // Measuring along the longer axis keeps the divisor as large as it can be. An edge from x = 0
    // to x = 10 crossed at x = 4 gives 102, which a link from 0 to 127 covers.
    const int axis = std::abs(edgeEnd.x - edgeStart.x) > std::abs(edgeEnd.z - edgeStart.z) ? 0 : 2;
    const float along = (crossing[axis] - edgeStart[axis]) / (edgeEnd[axis] - edgeStart[axis]) * wholeEdge;
    return along >= link.bmin && along <= link.bmax;
}

}  // namespace

Sightline NavMesh::sightline(const Spot& from, Vec3 to, Obstacles obstacles) const {
    Sightline line;
    for (dtPolyRef current = from.polygon;
         current && std::ranges::find(line.polygons, current) == line.polygons.end();) {
        const dtMeshTile* tile = nullptr;
        const dtPoly* polygon = nullptr;
        if (dtStatusFailed(detourMesh.getTileAndPolyByRef(current, &tile, &polygon))) break;
        std::array<Vec3, DT_VERTS_PER_POLYGON> outline;
        for (int corner = 0; corner < polygon->vertCount; ++corner) {
            dtVcopy(&outline[corner].x, &tile->verts[3 * polygon->verts[corner]]);
        }

        float entry = 0, exit = 0;
        int entryEdge = -1, exitEdge = -1;
        if (!dtIntersectSegmentPoly2D(&from.point.x, &to.x, &outline[0].x, polygon->vertCount, entry, exit, entryEdge,
                                      exitEdge))
            break;
        line.polygons.push_back(current);
        // Near a corner a later polygon may report an earlier exit, and the share already reached
        // must not shrink.
        line.freeShare = std::max(line.freeShare, exit);
        if (exitEdge < 0) break;

        const Vec3 crossing = from.point + (to - from.point) * exit;
        current = 0;
        for (unsigned index = polygon->firstLink; index != DT_NULL_LINK && !current; index = tile->links[index].next) {
            const dtLink& link = tile->links[index];
            // Only polygons entered through a link meet the filter; the starting one is taken as
            // it is.
            const bool isWayOn =
                link.edge == exitEdge && detourQuery.isValidPolyRef(link.ref, filter(obstacles)) &&
                coversCrossing(link, outline[exitEdge], outline[(exitEdge + 1) % polygon->vertCount], crossing);
            if (isWayOn) current = link.ref;
        }
    }
    return line;
}

}  // namespace zel::navigation
