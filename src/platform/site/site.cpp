/*
 * Turns a site's definition into the objects of a scene. onBuild resolves what the site extends,
 * computes one Layout from the result and hands that same constant layout to the terrain, the
 * colliders, the navigation surface and the scenery. The deferred mesh functions hold a share in
 * it, so it lives on after onBuild returns. Marks, spawns and objects come last, once the builder
 * can turn cells of the plan into positions.
 */
#include "platform/site.h"

#include "platform/content.h"
#include "platform/content/scene_builder.h"
#include "platform/navigation.h"
#include "platform/render/environment.h"
#include "platform/site/look.h"
#include "platform/terrain.h"

namespace zel {
namespace {

constexpr float scatterDrawDistance = 22;
constexpr int maxInheritance = 8;

Data joined(const Data& first, const Data& second) {
    std::vector<Data> items(first.items().begin(), first.items().end());
    items.insert(items.end(), second.items().begin(), second.items().end());
    return (second ? second : first).withItems(std::move(items));
}

Data loadSite(const Data& reference, int depth = 0) {
    // Depth 0 is the site itself, so eight levels of extends pass and the ninth fails. Without
    // this a loop would recurse without end.
    if (depth > maxInheritance) reference.fail("this site extends itself");
    const Data own = reference.isMap() ? reference : content::load("sites", reference.text(), reference);
    own.allowKeys({"extends", "theme", "light",    "cell",    "origin",  "plan",   "legend", "marks",
                   "heights", "step",  "terraces", "rolling", "ceiling", "paths",  "place",  "palette",
                   "grounds", "walls", "blocks",   "bridges", "pieces",  "outside"});
    if (!own["extends"]) return own;
    const Data base = loadSite(own["extends"], depth + 1);
    std::vector<Data::Entry> lists;
    for (const char* key : {"terraces", "paths", "place"}) {
        if (base[key] && own[key]) lists.emplace_back(key, joined(base[key], own[key]));
    }
    // Only lists that both sites have are joined, the base's items first; the outer overlay lays
    // them over what the inner one made of the same keys. The base is already resolved here, so
    // items from its own base come before both.
    return site::overlaid(site::overlaid(base, own, 2), own.withEntries(std::move(lists)));
}

}  // namespace

void Site::describe(Type<Site>& type) {
    type.field("site", &Site::site);
    type.field("light", &Site::light);
    type.field("place", &Site::place);
}

void Site::onBuild(SceneBuilder& builder) {
    if (builtFrom) builtFrom.fail("a site is built once, so its fields cannot be overridden");
    // A build without a site leaves builtFrom empty, so a later build may still supply one.
    if (!site) return;
    builtFrom = site;
    const auto layout = std::make_shared<const site::Layout>(loadSite(site), place);
    object().add<Environment>().light = (light ? light : layout->kit.setting("light")).as<Lighting>();
    object().add<Terrain>().setLayout(layout);
    addCollision(layout);
    addScenery(layout);
    builder.setCellLocator([layout](Vec2 cell) { return layout->plan.locate(cell); });
    addObjects(*layout, builder);
}

void Site::addCollision(const std::shared_ptr<const site::Layout>& layout) {
    const site::Solids& solids = layout->solids;
    // The pointer shares ownership of the layout while it points at one of its members, so the
    // collider keeps the whole layout alive.
    object().add<MeshCollider>().setMesh({layout, &solids.solid});
    Object& barriers = object().addChild("Barriers");
    barriers.setLayer(layers::ignoreRays);
    barriers.add<MeshCollider>().setMesh({layout, &solids.barriers});
    addCameraVolumes(*layout);
    object().add<NavSurface>().setGeometry({layout, &solids.walkway}, layout->bounds.low, layout->bounds.high);
}

void Site::addCameraVolumes(const site::Layout& layout) {
    // Shapes of their own and not one mesh, because a ray ignores a shape that it starts inside: a camera whose
    // pivot is in a canopy's edge then keeps its distance, rather than closing in on the inside of the leaves.
    Object& volumes = object().addChild("CameraVolumes");
    volumes.setLayer(layers::cameraVolumes);
    for (const auto& [box, isRound] : layout.solids.cameraVolumes) {
        Object& volume = volumes.addChild("Volume");
        volume.setLayer(layers::cameraVolumes);
        // A box is given by its underside, but a collider's object sits at the centre: base height
        // 1 and size 3 give 2.5.
        volume.setPosition(box.base + axisUp * (box.size.y / 2));
        volume.setRotation(fromYaw(box.yaw));
        if (!isRound) {
            volume.add<BoxCollider>().setSize(box.size);
            continue;
        }
        auto& column = volume.add<CapsuleCollider>();
        // The narrower side sets the radius, so a 2 by 3 box holds a column of radius 1.
        column.setRadius(std::min(box.size.x, box.size.z) / 2);
        column.setHeight(box.size.y);
    }
}

void Site::addScenery(const std::shared_ptr<const site::Layout>& layout) {
    Ground& ground = object().addChild("Ground").add<Ground>();
    ground.castsShadow = true;  // Or the sun would shine down through the tops of cliffs.
    ground.deferMesh([layout] { return site::groundMesh(*layout); });
    ground.deferColorMap([layout] { return site::groundColors(*layout); });

    object().addChild("Scenery").add<Scenery>().deferMesh([layout] { return site::sceneryMesh(*layout); });

    Scenery& scatter = object().addChild("Scatter").add<Scenery>();
    scatter.castsShadow = false;
    scatter.drawDistance = scatterDrawDistance;
    scatter.deferMesh([layout] { return site::scatterMesh(*layout); });

    // This return leaves out the backdrop alone, so anything that a site without an outside needs
    // belongs above it.
    if (!layout->plan.outside()) return;
    Scenery& backdrop = object().addChild("Backdrop").add<Scenery>();
    backdrop.isBackdrop = true;
    backdrop.deferMesh([layout] { return site::backdropMesh(*layout); });
}

void Site::addObjects(const site::Layout& layout, SceneBuilder& builder) {
    Object& marks = object().addChild("Marks");
    for (const site::Mark& mark : layout.marks) {
        Object& node = marks.addChild(mark.name);
        node.setPosition(mark.position);
        node.setRotation(fromYaw(mark.yaw));
        if (const Data tag = mark.definition["tag"]) node.setTag(tag.text());
        // Marks are registered before the spawns and objects are built, so the builder already has
        // their names by then.
        builder.addId(mark.name, node, mark.definition);
    }
    for (const site::Spawn& spawn : layout.spawns) {
        Object& built = builder.build(spawn.definition);
        // The pose is set after the build and so replaces one that the definition gave; the
        // objects below keep theirs.
        built.setPosition(spawn.position);
        built.setRotation(fromYaw(spawn.yaw));
    }
    for (const Data& definition : layout.objects) builder.build(definition);
}

void addSiteTypes(Registry& types) {
    types.add<Site>("Site");
    types.add<Terrain>("Terrain");
}

}  // namespace zel
