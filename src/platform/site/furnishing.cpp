// What stands on a site: the pieces of its tiles, and its exact placements.

#include "platform/site/layout.h"
#include "platform/site/noise.h"

namespace zel::site {
namespace {

/// How far a thing set square with the grid may be askew, in degrees.
constexpr float carelessness = 9;
// The space left between the back of a piece and the wall of a block.
constexpr float wallGap = 0.05f;
/// A box that begins higher than this hangs, and leaves the ground alone.
constexpr float hangingHeight = 0.5f;

/// The side of a cell on which something can stand with its back.
std::optional<int> backingOf(const Plan& plan, const Cell& cell) {
    // Blocks and raised tiles on any side come before walls and filled tiles. Within a kind the
    // lowest side wins.
    for (const bool wantsSolid : {true, false}) {
        for (int side = 0; side < 4; ++side) {
            const Cell& other = plan.beside(cell, side);
            const bool isSolid = other.isBlock() || other.tile->rise > 0;
            if (wantsSolid ? isSolid : other.tile->wall || other.tile->isFilled) return side;
        }
    }
    return {};
}

}  // namespace

float Layout::yawFor(const Facing& facing, Vec3 position) const {
    // The second number keeps this dice apart from those that choose pieces at the same position.
    Dice dice(position, 2);
    switch (facing.kind) {
        case Facing::Kind::random: return dice.range(0, 360);
        case Facing::Kind::square: return 90.f * std::floor(dice.range(0, 4)) + dice.spread(carelessness);
        case Facing::Kind::wall:
            // Two sides on is a half turn, so the back is to the wall: a wall on side 1 gives 270
            // degrees. Without any backing, side 0 is assumed.
            return 90.f * static_cast<float>(backingOf(plan, plan.under(position)).value_or(0) + 2);
        case Facing::Kind::fixed: break;
    }
    return facing.yaw;
}

void Layout::furnish(const Cell& cell) {
    const Tile& tile = *cell.tile;
    const Vec3 centre = plan.locate(cell.spot);
    if (tile.object) spawns.push_back({tile.object, centre, yawFor(tile.facing, centre)});
    if (tile.pieces.empty()) return;

    Dice dice(centre, 3);
    // Looked up once, as the backing depends on the cell and not on the single piece.
    const std::optional<int> backing = tile.facing.kind == Facing::Kind::wall ? backingOf(plan, cell) : std::nullopt;
    for (int left = dice.count(tile.count); left > 0; --left) {
        const Piece* piece = dice.pick(tile.pieces);
        // An empty choice still uses up one of the count, which is how a tile can come out
        // sparser.
        if (!piece) continue;
        const float scale = dice.range(tile.scale.x, tile.scale.y);
        Vec3 point = centre + Vec3{dice.spread(tile.jitter), 0, dice.spread(tile.jitter)};
        if (backing && plan.beside(cell, *backing).isBlock()) {
            // Brings the model's back, its lowest z, up to the wall. With cells of 2, a back at
            // -0.4 and a scale of 1, the piece moves 1 - 0.4 - 0.05 = 0.55 from the centre.
            const float room = plan.cellSize() / 2 + piece->mesh->extent().low.z * scale - wallGap;
            point += outward(*backing) * room;
        }
        // A piece with a backing is turned by the cell's centre, because its own point may lie
        // near the edge and its heading should not depend on that.
        const float yaw = yawFor(tile.facing, backing ? centre : point);
        // Going through grid coordinates and back sets the moved point on the ground.
        place(*piece, plan.locate(plan.placeOf(point)), fromYaw(yaw), Vec3{scale});
    }
}

void Layout::readPlacement(const Data& data) {
    // Entries without a model are kept as they are, before the keys are checked, so they may hold
    // keys that a placement may not.
    if (!data["model"]) {
        objects.push_back(data);
        return;
    }
    data.allowKeys({"model", "at", "to", "count", "up", "yaw", "face", "rotation", "scale"});
    const Pieces pieces = kit.pieces(data["model"]);
    if (pieces.empty()) data.fail("expected at least one model");
    const Vec3 first = locate(data.require("at"));
    const Vec3 last = data["to"] ? locate(data["to"]) : first;
    // A row needs its count spelled out, and a count of zero places nothing.
    const int count = data["to"] ? data.require("count").as<int>() : 1;
    // Given without a height, the points of a row each settle on the ground; with one, they stay
    // on the straight line between the ends.
    const bool followsGround = data["at"].isScalar() || data["at"].items().size() == 2;
    for (int index = 0; index < count; ++index) {
        // Both ends are included: five pieces stand at 0, 0.25, 0.5, 0.75 and 1 of the way. The
        // lower bound avoids dividing by zero for a single piece.
        Vec3 point = lerp(first, last, static_cast<float>(index) / static_cast<float>(std::max(count - 1, 1)));
        if (index > 0 && followsGround) point = plan.locate(plan.placeOf(point));
        const float yaw =
            data["face"] ? headingOf(locate(data["face"]) - point) : yawFor(data.get("yaw", Facing{}), point);
        // A full rotation overrides both face and yaw.
        const Quat rotation = data["rotation"] ? fromEuler(data["rotation"].as<Vec3>()) : fromYaw(yaw);
        if (const Piece* piece = Dice(point, 4).pick(pieces)) {
            place(*piece, point + axisUp * data.get("up", 0.f), rotation, data.get("scale", Vec3{1}));
        }
    }
}

void Layout::place(const Piece& piece, Vec3 position, Quat rotation, Vec3 scale) {
    // Keeps a pointer to the piece, which therefore has to outlive the placement.
    placements.push_back({&piece, poseMatrix(position, rotation, scale)});
    const float yaw = toEuler(rotation).y;
    // With the heading taken out, just tilt and scale remain. The boxes are fitted in that frame
    // and turned back by yaw, which holds them tighter than boxes along the world's axes.
    const Mat4 tilted = poseMatrix(Vec3{0}, fromYaw(-yaw) * rotation, scale);
    // Upright boxes that hold the model's own ones, however it is tilted.
    const auto placed = [&](const Box& own) {
        const Vec3 half = flattened(own.size) / 2.f;
        // A box's base is the middle of its underside: a size of (2, 1, 4) at zero reaches from
        // (-1, 0, -2) to (1, 1, 2).
        const Extent extent = Extent{own.base - half, own.base + own.size - half}.transformed(tilted);
        const Vec3 base = flattened(extent.centre()) + axisUp * extent.low.y;
        return Box{position + fromYaw(yaw) * base, extent.size(), yaw};
    };
    // Recorded before the return below, so a piece that stops nobody can still affect the camera.
    for (const CameraVolume& own : piece.volumes) solids.cameraVolumes.push_back({placed(own.box), own.isRound});
    if (piece.stops == Stops::nothing) return;
    for (const Box& own : piece.boxes) {
        const Box box = placed(own);
        const float clearance = box.base.y - plan.groundHeight(box.base);
        if (piece.isFloor) {
            solids.addPlatform(box);
        } else {
            solids.addObstacle(box, piece.stops);
        }
        // Footprints are what the ground picture darkens around.
        if (clearance < hangingHeight) footprints.push_back(box);
    }
}

}  // namespace zel::site
