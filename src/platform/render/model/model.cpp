/*
 * Ties a model component to its built mesh and to the scene objects that act as its bones.
 * painted() is the hub: it compares the model, skin and palette with the cache, fetches the built
 * model when they differ, and binds boneNodes to the skeleton. onBuild creates the bone objects
 * that are lacking, and pose reads their matrices back in skeleton order. Between onEnable and
 * onDisable the component is listed in Live.
 */
#include "platform/render.h"
#include "platform/render/live.h"
#include "platform/render/model/painted_model.h"

namespace zel {

void Model::describe(Type<Model>& type) {
    type.state("boneNodes", &Model::boneNodes);
    type.inherit<Renderer>();
    type.field("model", &Model::model);
    type.field("palette", &Model::palette);
    type.field("skin", &Model::skinName);
    type.field("castsShadow", &Model::castsShadow);
    type.state("keywords", &Model::keywordList);
}

void Model::setSkin(std::string_view paletteName) {
    // Only the name is kept here; the next call of painted() sees the difference and fetches the
    // repainted model.
    skinName = paletteName;
}

void Model::setTexture(std::string_view name, std::vector<Color> row) {
    textures.insert_or_assign(std::string(name), std::move(row));
}

std::vector<Color> Model::texture(std::string_view name) const {
    const auto found = textures.find(name);
    return found == textures.end() ? std::vector<Color>{} : found->second;
}

void Model::setValue(std::string_view name, float value) {
    values.insert_or_assign(std::string(name), value);
}

std::optional<float> Model::value(std::string_view name) const {
    const auto found = values.find(name);
    return found == values.end() ? std::nullopt : std::optional(found->second);
}

void Model::setKeyword(std::string_view keyword, bool on) {
    // Erasing first keeps a keyword from being listed twice. Setting it again moves it to the end.
    std::erase(keywordList, keyword);
    if (on) keywordList.emplace_back(keyword);
}

const PaintedModel* Model::painted() const {
    if (model == cache.model && skinName == cache.skin && palette == cache.palette) return cache.painted;
    // Noted first, so that a bad name is reported once and then draws nothing.
    const bool isOtherModel = model != cache.model;
    cache = {model, skinName, palette};
    if (model.empty()) return nullptr;
    Palette worn = palette;
    if (!skinName.empty()) worn.merge(Palette::named(skinName));
    cache.painted = &PaintedModel::of(model, worn);
    // A change of skin or palette alone keeps the nodes. Searching again by name would lose bones
    // that have since moved to another parent.
    if (isOtherModel || boneNodes.size() != cache.painted->skeleton.bones.size()) findBones();
    return cache.painted;
}

void Model::findBones() const {
    boneNodes = {object()};
    // Parents must come before their children in the skeleton, as each lookup uses a node found
    // earlier. Where a node is missing, its descendants stay unset too.
    for (const Bone& bone : std::span(cache.painted->skeleton.bones).subspan(1)) {
        const Ref<Object>& parent = boneNodes[bone.parent];
        boneNodes.push_back(parent ? parent->child(bone.name) : Ref<Object>{});
    }
}

void Model::pose(std::vector<Mat4>& matrices) const {
    matrices.clear();
    const PaintedModel* shown = painted();
    if (!shown) return;
    for (const Bone& bone : shown->skeleton.bones) {
        const Ref<Object>& node = boneNodes[matrices.size()];
        if (!node.isSet()) {
            // A bone without a node keeps its rest pose relative to its parent, and so vanishes
            // with a hidden parent.
            matrices.push_back(matrices[bone.parent] * poseMatrix(bone.position, bone.rotation));
        } else {
            const bool isHidden = object().isActive() && !node->isActive();
            // The zero matrix collapses the bone's triangles to nothing, and its w of 0 tells
            // PaintedModel::extent to leave the bone out.
            matrices.push_back(isHidden ? Mat4{0} : node->matrix());
        }
    }
}

Extent Model::extent() const {
    std::vector<Mat4> matrices;
    pose(matrices);
    const Extent box = matrices.empty() ? Extent{} : cache.painted->extent(matrices);
    return box.isEmpty() ? Renderer::extent() : box;
}

void Model::onBuild(SceneBuilder& /*builder*/) {
    // A definition that only repaints must not undo what an earlier one did to the bones.
    const bool hasBonesAlready = model == cache.model;
    // Both of these are taken before painted(), which updates the cache and may replace boneNodes.
    const std::vector<Ref<Object>> formerBones = boneNodes;
    const PaintedModel* shown = painted();
    if (!shown || hasBonesAlready) return;

    for (std::size_t index = 1; index < boneNodes.size(); ++index) {
        const Bone& bone = shown->skeleton.bones[index];
        Object& parent = *boneNodes[bone.parent];
        Ref<Object> node = parent.child(bone.name);
        // A bone of the former model with the same name is moved over rather than made anew, which
        // keeps what hangs on it. Index 0 is the object itself and is skipped.
        for (std::size_t former = 1; !node && former < formerBones.size(); ++former) {
            if (formerBones[former]->name() != bone.name) continue;
            node = formerBones[former];
            node->setParent(parent);
        }
        if (!node) node = parent.addChild(bone.name);
        node->setLocalPosition(bone.position);
        node->setLocalRotation(bone.rotation);
        boneNodes[index] = node;
    }
}

void Model::onEnable() {
    Live<Model>::join(*this);
    // A copy finds its bones now, before the game can move any of them elsewhere.
    painted();
}

void Model::onDisable() {
    // Live holds bare pointers, so the component must leave before it is destroyed.
    Live<Model>::leave(*this);
}

}  // namespace zel
