// The picture that is laid over the ground: its kinds, roads, and the dark round whatever stands on it.

#include <future>

#include "platform/site/look.h"
#include "platform/site/noise.h"

namespace zel::site {
namespace {

// Paints one picture of the whole ground, seen from above, with the resolution fitted to the size
// of the site. A Painter first gathers, pixel by pixel, how dark the surroundings of objects and
// walls are and which path is nearest. Several threads then colour the rows, mixing kinds of
// ground, laying paths over them and applying the darkness last. The gathered data is merely read
// by then and each row belongs to one thread, so no locks are needed.
constexpr float finestPixelsPerMetre = 16;
constexpr float mostPixels = 1.5e6f;
constexpr int paintingThreads = 6;
constexpr float edgeSharpness = 16;
constexpr float contactReach = 0.9f;
constexpr float contactShade = 0.36f;
constexpr float pathFringe = 0.7f;
constexpr float rutOffset = 0.62f;
constexpr float dashLength = 2;

Vec3 rgb(Color color) {
    return {color.r, color.g, color.b};
}

Vec2 level(Vec3 point) {
    return {point.x, point.z};
}

// Good for a single picture, because paint moves the finished map out. The layout is held by
// reference and must outlive the object.
class Painter {
public:
    explicit Painter(const Layout& site) : layout(site), plan(site.plan) {
        // Rows of the plan run towards smaller z, so the last cell supplies the low z and the
        // first one the high z.
        map.low = {plan.corner(plan.cells().front(), 0).x, plan.corner(plan.cells().back(), 2).z};
        map.high = {plan.corner(plan.cells().back(), 2).x, plan.corner(plan.cells().front(), 0).z};
        const Vec2 size = map.high - map.low;
        // A site of 100 by 100 metres gets the root of 150, about 12.2 and so 12 pixels a metre;
        // one of 40 by 40 would get 30 and is held to 16.
        density = std::min(finestPixelsPerMetre, std::sqrt(mostPixels / (size.x * size.y)));
        // Whole pixels to the metre keep the joints of paving even.
        if (density > 2) density = std::floor(density);
        map.width = roundToInt(size.x * density);
        map.height = roundToInt(size.y * density);
        map.pixels.resize(static_cast<std::size_t>(map.width * map.height));
        darkness.resize(map.pixels.size());
        // Stays empty on a site without paths, which paintRow checks before it looks anything up.
        nearestPaths.resize(layout.paths.empty() ? 0 : map.pixels.size());
    }

    ColorMap paint() {
        // All three passes write to shared buffers, so they have to finish before the threads
        // start.
        for (const Box& box : layout.footprints) darkenRound(box);
        for (const Cell& cell : plan.cells()) darkenBelow(cell);
        for (const Path& path : layout.paths) trace(path);
        std::vector<std::future<void>> painters;
        for (int thread = 0; thread < paintingThreads; ++thread) {
            painters.push_back(std::async(std::launch::async, [this, thread] {
                // Rows are dealt out in turn, so the first thread takes 0, 6, 12 and so on, and
                // costly regions are spread over all of them.
                for (int row = thread; row < map.height; row += paintingThreads) paintRow(row);
            }));
        }
        // Waits for the thread and passes on any exception, so the map is not moved while rows are
        // still being written.
        for (auto& painter : painters) painter.get();
        return std::move(map);
    }

private:
    struct NearPath {
        const Path* path = nullptr;
        float distance = 0;
        float along = 0;

        // Negative on the path itself: at 1 metre from the middle of a path 3 wide it is -0.5. The
        // path must be set.
        float beyondEdge() const { return distance - path->width / 2; }
    };

    // The half puts the point in the middle of its pixel.
    Vec2 pointOf(int column, int row) const { return map.low + (Vec2(column, row) + 0.5f) / density; }

    template <class Action>
    void forPixels(Vec2 low, Vec2 high, Action action) const {
        // Limits the rectangle to the map. One that lies wholly outside leaves first beyond last,
        // and nothing is visited.
        const glm::ivec2 first = glm::max(glm::ivec2((low - map.low) * density), 0);
        const glm::ivec2 last = glm::min(glm::ivec2((high - map.low) * density), glm::ivec2{map.width, map.height} - 1);
        for (int row = first.y; row <= last.y; ++row) {
            for (int column = first.x; column <= last.x; ++column) {
                action(static_cast<std::size_t>(row * map.width + column), pointOf(column, row));
            }
        }
    }

    void darkenRound(const Box& box) {
        const Vec2 half = level(box.size) / 2.f;
        const Vec2 front = level(headingDirection(box.yaw));
        // Low things cast a narrow shade: a box 0.6 high reaches 0.5 metres, and from 1.8 up it is
        // the full 0.9.
        const float reach = std::min(contactReach, 0.3f + box.size.y / 3);
        const float radius = length(half) + reach;
        forPixels(level(box.base) - radius, level(box.base) + radius, [&](std::size_t pixel, Vec2 point) {
            const Vec2 offset = point - level(box.base);
            // Turns the offset into the box's own axes, where the distance to its edge is simple
            // to measure.
            const Vec2 local{offset.x * front.y - offset.y * front.x, dot(offset, front)};
            const float nearness = clamp01(1 - length(glm::max(glm::abs(local) - half, 0.f)) / reach);
            // Taking the maximum keeps overlapping shades from adding up to black, here and along
            // walls.
            darkness[pixel] = std::max(darkness[pixel], nearness * nearness);
        });
    }

    /// Along the foot of a cell's walls and cliffs.
    void darkenBelow(const Cell& cell) {
        for (int side = 0; side < 4; ++side) {
            const bool isWall = cell.isBlock() && !plan.beside(cell, side).isBlock();
            if (!isWall && !dropAt(plan, cell, side)) continue;
            const Vec2 from = level(plan.corner(cell, side));
            const Vec2 to = level(plan.corner(cell, side + 1));
            const Vec2 out = level(outward(side));
            forPixels(glm::min(from, to) - contactReach, glm::max(from, to) + contactReach,
                      [&](std::size_t pixel, Vec2 point) {
                          const float nearness = clamp01(1 - distanceToSegment(point, from, to) / contactReach);
                          // A cliff darkens just the lower ground in front of it. For a wall the
                          // inner side does not matter, as no ground is laid under blocks.
                          if (isWall || dot(point - from, out) > 0)
                              darkness[pixel] = std::max(darkness[pixel], nearness * nearness);
                      });
        }
    }

    void trace(const Path& path) {
        if (!path.ground && !path.line) return;
        const float reach = path.width / 2 + pathFringe;
        float along = 0;
        for (std::size_t index = 1; index < path.points.size(); ++index) {
            const Vec2 from = level(path.points[index - 1]);
            const Vec2 to = level(path.points[index]);
            forPixels(glm::min(from, to) - reach, glm::max(from, to) + reach, [&](std::size_t pixel, Vec2 point) {
                // The length along the path is measured straight to the point, which is close
                // enough for the dashes, as they lie on the middle line.
                const NearPath here{&path, distanceToSegment(point, from, to), along + distance(from, point)};
                NearPath& known = nearestPaths[pixel];
                if (here.distance > reach) return;
                // A later path lies over an earlier one wherever the point is more than 0.7 metres
                // inside it. Nearer the edge, the path in which the point lies deeper wins.
                const bool coversOther = known.path != &path && here.beyondEdge() < -pathFringe;
                // The test for a missing path comes first, because beyondEdge would dereference
                // it.
                if (!known.path || coversOther || here.beyondEdge() < known.beyondEdge()) known = here;
            });
            along += distance(from, to);
        }
    }

    /// The noise at one point, which all kinds of ground share.
    struct Grain {
        float broad;
        float fine;
        float edge;
    };

    // Without a slab size the two colours are blended by noise alone; otherwise the ground is
    // paved, and each slab takes a shade of its own.
    Vec3 colorOf(const GroundStyle& ground, Vec2 point, const Grain& grain) const {
        if (ground.slab.x <= 0) {
            const float contrast = ground.glow > 0 ? 2.5f * grain.edge : grain.broad + 0.3f * grain.edge;
            return lerp(rgb(ground.color), rgb(ground.patches), 0.4f + 0.55f * contrast) * (1 + 0.035f * grain.fine);
        }
        Vec2 slabs = (point - map.low) / ground.slab;
        // Oblong slabs are laid like bricks, with every other row shifted by half a slab.
        if (ground.slab.x != ground.slab.y) slabs.x += 0.5f * std::floor(slabs.y);
        const glm::ivec2 slab(glm::floor(slabs));
        const Vec2 pixelsIn = glm::fract(slabs) * ground.slab * density;
        const float blend = ground.checker > 0 ? ground.checker * static_cast<float>((slab.x + slab.y) & 1)
                                               : 0.7f * hashed(slab.x, slab.y) + 0.3f * grain.broad;
        // A joint is the first pixel along two edges of a slab. At 12 pixels a metre a slab of 0.5
        // metres has 6, the first of them darker. Chequered floors have none.
        const float joint = std::min(pixelsIn.x, pixelsIn.y) < 1 && ground.checker == 0 ? 0.8f : 1;
        return lerp(rgb(ground.color), rgb(ground.patches), blend) * joint * (1 + 0.02f * (grain.fine + grain.edge));
    }

    /// Built ground keeps to its cell; natural kinds meet along a ragged line.
    Vec3 cellColor(Vec2 point, const Grain& grain) const {
        const Vec2 place = plan.placeOf({point.x, 0, point.y});
        const Cell& own = plan.at(Spot(glm::floor(place + 0.5f)));
        if (own.ground->isBuilt) return colorOf(*own.ground, point, grain);

        // The noise shifts the place by a fraction of a cell, which is what makes the borders
        // ragged.
        const Vec2 warped =
            place + Vec2{grain.edge + 0.25f * grain.fine, noise(point / 1.4f, 4) - 0.25f * grain.fine} * 0.24f;
        const Spot first(glm::floor(warped));
        const Vec2 part = warped - Vec2(first);
        std::array<const GroundStyle*, 4> kinds{};
        std::array<float, 4> weights{};
        for (const Spot& offset : cornerOffsets) {
            const GroundStyle* ground = plan.at(first + offset).ground;
            // Built ground must not bleed over its edge, so its share goes to the cell's own kind.
            if (ground->isBuilt) ground = own.ground;
            // Equal kinds share a slot. Four corners can never need more than four, so the search
            // stays inside the array.
            std::size_t slot = 0;
            while (kinds[slot] && kinds[slot] != ground) ++slot;
            kinds[slot] = ground;
            weights[slot] += (offset.x ? part.x : 1 - part.x) * (offset.y ? part.y : 1 - part.y);
        }
        // The usual case within a field of one kind, which spares the blending below.
        if (!kinds[1]) return colorOf(*kinds[0], point, grain);
        Vec3 sum{0};
        float total = 0;
        for (std::size_t slot = 0; slot < 4 && kinds[slot]; ++slot) {
            // The high power turns a soft blend into a narrow border: shares of 0.6 and 0.4 come
            // out as more than 99 to 1, while equal shares still mix evenly.
            const float weight = std::pow(weights[slot], edgeSharpness);
            sum += colorOf(*kinds[slot], point, grain) * weight;
            total += weight;
        }
        return sum / total;
    }

    Vec3 withPath(Vec3 under, const NearPath& near, Vec2 point, const Grain& grain) const {
        const Path& path = *near.path;
        Vec3 color = under;
        if (path.ground) {
            const float ragged = path.ground->isBuilt ? 0 : 0.38f * grain.edge + 0.12f * grain.fine;
            Vec3 road = colorOf(*path.ground, point, grain);
            // The distance has no sign, so one term darkens a rut on both sides of the middle.
            if (path.hasRuts)
                road *= 1 - (0.13f + 0.04f * grain.broad) * clamp01(1 - std::abs(near.distance - rutOffset) / 0.3f);
            // On the edge road and ground mix half and half, and the change takes a twelfth of a
            // metre to either side. Noise moves the edge of natural roads.
            color = lerp(road, under, 0.5f + (near.beyondEdge() + ragged) * 6);
        }
        // On a road the line is dashed, 2 metres on and 2 off: 5 metres along gives 1 and is
        // painted, 3 is a gap. Without a road it runs unbroken.
        const bool isDash = !path.ground || std::fmod(near.along, 2 * dashLength) < dashLength;
        // The line reaches 0.1 metres to each side, and its edge is softened over one pixel.
        if (path.line && isDash) color = lerp(rgb(*path.line), color, 0.5f + (near.distance - 0.1f) * density);
        return color;
    }

    void paintRow(int row) {
        for (int column = 0; column < map.width; ++column) {
            const auto pixel = static_cast<std::size_t>(row * map.width + column);
            const Vec2 point = pointOf(column, row);
            // Worked out once for each pixel, as the cell's blend and the path over it may ask for
            // several colours.
            const Grain grain{noise(point / 4.5f, 1), noise(point * 3.1f, 2), noise(point / 1.3f, 3)};
            Vec3 color = cellColor(point, grain);
            if (!nearestPaths.empty() && nearestPaths[pixel].path)
                color = withPath(color, nearestPaths[pixel], point, grain);
            // Comes after the path, so that roads are shaded too; at full darkness the colour
            // loses 36 percent.
            color *= 1 - contactShade * darkness[pixel];
            map.pixels[pixel] = Rgba8(glm::clamp(color, 0.f, 1.f) * 255.f, 255);
        }
    }

    const Layout& layout;
    const Plan& plan;
    ColorMap map;
    float density;  ///< Pixels a metre.
    // One value for each pixel, row by row, from 0 for open ground to 1 right at an object.
    std::vector<float> darkness;
    std::vector<NearPath> nearestPaths;
};

}  // namespace

// The site has to be furnished beforehand, because the shade round objects comes from the
// footprints recorded as they are placed.
ColorMap groundColors(const Layout& layout) {
    return Painter(layout).paint();
}

}  // namespace zel::site
