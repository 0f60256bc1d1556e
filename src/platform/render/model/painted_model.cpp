/*
 * Builds a model from its definition once for each palette and keeps it for the run.
 * PaintedModel::of looks in the cache and otherwise calls build, which gathers the inherited
 * recipe, lets addPiece fill one mesh for each bone, and joins these into a mesh in bone space and
 * another at rest. A nesting count shared through ModelCache stops endless recursion.
 */
#include "platform/render/model/painted_model.h"

#include "platform/content.h"
#include "platform/render/model/piece.h"
#include "platform/run.h"

namespace zel {
namespace {

constexpr int deepestNesting = 12;

struct ModelCache final : System {
    // A std::map leaves its entries in place when others are added, so references handed out by
    // of() stay valid.
    std::map<std::string, PaintedModel> models;
    int nesting = 0;
};

/// Catches a model that extends or uses itself.
class NestingGuard {
public:
    explicit NestingGuard(const Data& definition) {
        // The check precedes the count, because a constructor that throws never gets its
        // destructor run. build and readRecipe each hold a level, so a model can have 10 ancestors
        // in a row through "extends".
        if (nesting == deepestNesting) definition.fail("this model contains itself");
        ++nesting;
    }
    NestingGuard(const NestingGuard&) = delete;
    ~NestingGuard() { --nesting; }

private:
    int& nesting = runSystem<ModelCache>().nesting;
};

/// A model with all that it inherits.
struct Recipe {
    Palette palette;
    Skeleton skeleton;
    std::vector<Data> pieces;
};

Recipe readRecipe(const Data& definition) {
    const NestingGuard guard(definition);
    definition.allowKeys({"extends", "skeleton", "palette", "bones", "pieces"});
    const auto named = [](const Data& name) { return readRecipe(content::load("models", name.text(), name)); };

    Recipe recipe = definition["extends"] ? named(definition["extends"]) : Recipe{};
    // This replaces the inherited skeleton as a whole but takes no pieces or colours from the
    // named model. The bones defined below then add to it.
    if (definition["skeleton"]) recipe.skeleton = named(definition["skeleton"]).skeleton;
    recipe.palette.merge(definition["palette"].as<Palette>());
    for (const Data& line : definition["bones"].items()) recipe.skeleton.define(line);
    for (const Data& line : definition["pieces"].items()) recipe.pieces.push_back(line);
    return recipe;
}

PaintedModel build(std::string_view name, const Data& definition, const Palette& palette) {
    const NestingGuard guard(definition);
    Recipe recipe = readRecipe(definition);
    // The caller's palette is merged last, after those of the model and its ancestors.
    recipe.palette.merge(palette);
    std::vector<Mesh> meshOfBone(recipe.skeleton.bones.size());
    for (const Data& line : recipe.pieces) addPiece(meshOfBone, line, recipe.skeleton, recipe.palette);

    PaintedModel model{std::string(name), recipe.skeleton};
    const std::vector<Mat4> restPose = model.skeleton.restPose();
    for (std::size_t bone = 0; bone < meshOfBone.size(); ++bone) {
        Mesh& part = meshOfBone[bone];
        // atRest takes the part before its vertices get their bone number, since it is already
        // posed and needs no bones.
        model.atRest.append(part, restPose[bone]);
        model.extentOfBone.push_back(part.extent());
        // The number must fit in a byte, which allows 256 bones, the object included.
        for (MeshVertex& vertex : part.vertices) vertex.bone = static_cast<std::uint8_t>(bone);
        for (PointLight& lamp : part.lamps) lamp.bone = static_cast<int>(bone);
        model.mesh.append(part);
    }
    return model;
}

}  // namespace

const PaintedModel& PaintedModel::of(std::string_view name, const Palette& palette, const Data& usedAt) {
    auto& models = runSystem<ModelCache>().models;
    const std::string key = std::string(name) + palette.toText();
    if (const auto known = models.find(key); known != models.end()) return known->second;
    return models.emplace(key, build(name, content::load("models", name, usedAt), palette)).first->second;
}

Extent PaintedModel::extent(std::span<const Mat4> pose) const {
    Extent box;
    for (std::size_t bone = 0; bone < pose.size(); ++bone) {
        // Model::pose marks a hidden bone with a zero matrix; an ordinary pose has a w of 1 here.
        const bool isShown = pose[bone][3].w != 0;
        if (isShown) box.include(extentOfBone[bone].transformed(pose[bone]));
    }
    return box;
}

const Mesh& modelMesh(std::string_view model, const Palette& palette, const Data& usedAt) {
    return PaintedModel::of(model, palette, usedAt).atRest;
}

}  // namespace zel
