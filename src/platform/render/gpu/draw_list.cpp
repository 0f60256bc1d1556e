/*
 * Collects what a frame might draw into a flat list of triangle runs and lamps. Scenery gives one
 * run per chunk, a posed model up to two, opaque before translucent. Meshes and colour maps are
 * uploaded at first sight and kept in a shared system, and the runs point into that store. A list
 * should therefore be used before the next gathering, which begins by releasing what nobody else
 * holds.
 */
#include "platform/render/gpu/draw_list.h"

#ifdef __GLIBC__
#include <malloc.h>
#endif

#include "platform/render/live.h"
#include "platform/render/model/painted_model.h"
#include "platform/render/scenery_chunks.h"

namespace zel {
namespace {

/// The indices of opaque triangles come first.
struct ModelBuffer {
    explicit ModelBuffer(const Mesh& source) : indexCount(static_cast<int>(source.indices.size())) {
        std::vector<std::uint32_t> indices = source.indices;
        // All corners of a face share their alpha, so no triangle is torn apart.
        const auto isOpaque = [&](std::uint32_t index) { return source.vertices[index].color.a == 255; };
        // Stable, so triangles keep their order within both groups and the three indices of each
        // stay together.
        opaqueCount =
            static_cast<int>(std::stable_partition(indices.begin(), indices.end(), isOpaque) - indices.begin());
        mesh.emplace(source.vertices, indices);
    }

    // Optional because the buffer can be made only after the indices have been sorted.
    std::optional<gl::MeshBuffer> mesh;
    int indexCount;
    int opaqueCount;
};

struct SceneryBuffer {
    SceneryBuffer(const Mesh& source, std::uint64_t number) : mesh(source.vertices, source.indices), serial(number) {}

    gl::MeshBuffer mesh;
    std::uint64_t serial;
};

struct Uploads final : System {
    std::map<const PaintedModel*, ModelBuffer> models;
    // The shared pointer in the key keeps the chunks alive, so a later level cannot turn up at the
    // same address and be given this buffer.
    std::map<std::shared_ptr<const SceneryChunks>, SceneryBuffer> scenery;
    std::map<std::shared_ptr<const ColorMap>, gl::Texture> colorMaps;
    // Serials are not reused. Gaps are harmless, since they need only differ.
    std::uint64_t nextSerial = 1;
    bool hasNewScenery = false;

    void dropUnused() {
        // A count of 1 means that the map's own key is the last owner.
        const auto isUnused = [](const auto& entry) { return entry.first.use_count() == 1; };
        std::erase_if(scenery, isUnused);
        std::erase_if(colorMaps, isUnused);
    }
};

/// Building a level's scenery leaves tens of megabytes free, which the allocator would keep for good.
void returnFreeMemory() {
#ifdef __GLIBC__
    malloc_trim(0);
#endif
}

void applyColorMap(Solid& solid, const std::shared_ptr<const ColorMap>& map) {
    if (!map || map->pixels.empty()) return;
    // Inserts an empty texture that is filled once below. Entries of a std::map do not move, so
    // the pointers handed to solids survive later insertions.
    const auto [entry, isNew] = runSystem<Uploads>().colorMaps.try_emplace(map);
    if (isNew) {
        gl::allocate(entry->second, GL_RGBA8, {map->width, map->height}, GL_LINEAR);
        glTexSubImage2D(GL_TEXTURE_2D, 0, 0, 0, map->width, map->height, GL_RGBA, GL_UNSIGNED_BYTE, map->pixels.data());
    }
    solid.colorMap = &entry->second;
    solid.colorMapPlace = {map->low, 1.0f / (map->high - map->low)};
}

void addScenery(DrawList& list, const Scenery& scenery) {
    if (!scenery.chunks() || scenery.color.a <= 0) return;
    const SceneryChunks& cut = *scenery.chunks();
    Uploads& uploads = runSystem<Uploads>();
    // The buffer is built only if the key is new, but the serial advances either way.
    const auto [entry, isNew] = uploads.scenery.try_emplace(scenery.chunks(), cut.mesh, uploads.nextSerial++);
    const SceneryBuffer& buffer = entry->second;
    uploads.hasNewScenery |= isNew;

    Solid solid{.mesh = &buffer.mesh, .color = scenery.color, .layer = scenery.object().layer(), .scenery = &scenery};
    if (const auto* ground = dynamic_cast<const Ground*>(&scenery)) applyColorMap(solid, ground->colorMap());
    const bool castsShadow = scenery.castsShadow && !scenery.isBackdrop;
    for (const SceneryChunks::Chunk& chunk : cut.chunks) {
        solid.firstIndex = chunk.firstIndex;
        solid.indexCount = chunk.indexCount;
        solid.extent = chunk.extent;
        solid.isTranslucent = chunk.isTranslucent || scenery.color.a < 1;
        // The chunk's own translucency decides, so scenery faded by its colour still casts a
        // shadow.
        solid.castsShadow = castsShadow && !chunk.isTranslucent;
        solid.leafClumps = chunk.leafClumps;
        list.solids.push_back(solid);
    }
    list.lamps.insert(list.lamps.end(), cut.mesh.lamps.begin(), cut.mesh.lamps.end());
    // The order counts too: serials 1 and 2 give 1000005, 2 and 1 give 2000007.
    if (castsShadow) list.sceneryStamp = list.sceneryStamp * 1000003 + buffer.serial;
}

void addModel(DrawList& list, const Model& model, std::span<const Mat4> pose) {
    const PaintedModel& painted = *model.painted();
    // Lamps are copied, because the painted model is shared and each instance has its own pose and
    // colour.
    for (PointLight lamp : painted.mesh.lamps) {
        const Vec4 place = pose[lamp.bone] * Vec4(lamp.position, 1);
        lamp.position = place;
        lamp.color = lamp.color * model.color;
        // A bone whose matrix is all zeros leaves w at 0, and its lamp is dropped.
        if (place.w != 0) list.lamps.push_back(lamp);
    }

    const ModelBuffer& buffer = runSystem<Uploads>().models.try_emplace(&painted, painted.mesh).first->second;
    const Color color = model.color.withAlpha(model.color.a * model.value("_Alpha").value_or(1));
    // Comes after the lamps, so a model faded out completely still gives light.
    if (color.a <= 0) return;
    Solid solid{&*buffer.mesh, 0, buffer.opaqueCount, painted.extent(pose), color, model.object().layer(), color.a < 1};
    // A fading model loses its shadow once its alpha falls to one half.
    solid.castsShadow = model.castsShadow && color.a > 0.5f && solid.layer != layers::interface;
    solid.model = &model;
    solid.isFading = solid.isTranslucent;
    for (const Mat4& matrix : pose) {
        const Mat4 rows = glm::transpose(matrix);
        solid.boneRows.insert(solid.boneRows.end(), {rows[0], rows[1], rows[2]});
    }
    // Copied, not moved: the same solid is changed below to describe the translucent run.
    if (solid.indexCount > 0) list.solids.push_back(solid);

    // With 300 indices of which 240 are opaque, this run starts at 240 and has 60.
    solid.firstIndex = buffer.opaqueCount;
    solid.indexCount = buffer.indexCount - buffer.opaqueCount;
    solid.isTranslucent = true;
    solid.isFading = false;
    solid.castsShadow = false;
    if (solid.indexCount > 0) list.solids.push_back(std::move(solid));
}

}  // namespace

void Solid::draw(gl::Program& program) const {
    bool isMirrored = false;
    if (model) {
        program.set("uBones", boneRows);
        // The triple product of the first bone's rows is its determinant. A negative one mirrors
        // the model and reverses the winding of its triangles, so the front face must be switched
        // or the wrong sides would count as front. Models reach this with at least one bone, as
        // empty poses are skipped in gathering.
        isMirrored = dot(cross(Vec3(boneRows[0]), Vec3(boneRows[1])), Vec3(boneRows[2])) < 0;
    }
    glFrontFace(isMirrored ? GL_CCW : GL_CW);
    mesh->draw(firstIndex, indexCount);
}

DrawList DrawList::gather() {
    runSystem<Uploads>().dropUnused();
    DrawList list;
    for (const Scenery* scenery : Live<Scenery>::all()) addScenery(list, *scenery);
    // Trimming is slow, so it happens only in a frame that uploaded new scenery.
    if (std::exchange(runSystem<Uploads>().hasNewScenery, false)) returnFreeMemory();
    // Reused from model to model to save allocations.
    std::vector<Mat4> pose;
    for (const Model* model : Live<Model>::all()) {
        // A content error costs this one model its place in the frame; it is reported and the
        // others are still drawn.
        try {
            model->pose(pose);
            if (!pose.empty()) addModel(list, *model, pose);
        } catch (const ContentError& error) {
            Run::current().reportFault(model->object().path() + ": " + error.what());
        }
    }
    for (const Lamp* lamp : Live<Lamp>::all())
        list.lamps.push_back({lamp->position(), lamp->color, lamp->range, lamp->intensity});
    return list;
}

}  // namespace zel
