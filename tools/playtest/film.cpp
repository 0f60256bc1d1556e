/*
 * Bakes an animated subject into plain meshes, one for each of several moments of a clip.
 * `shootFilms` builds the subject from the first word and films each clip that the patterns in the
 * remaining words match. `poseObject` only sets a pose, on an object of the running scene.
 */
#include "playtest/film.h"

#include <fnmatch.h>

#include "platform/animation.h"
#include "platform/content/scene_builder.h"
#include "platform/render.h"
#include "platform/render/model/painted_model.h"

namespace zel::playtest {
namespace {

// Text in braces is a full definition, a word without a colon names a prefab, and "guard:walk"
// becomes an object with the model "guard" and the clips "walk".
std::string definitionOf(const std::string& subject) {
    if (subject.starts_with('{')) return subject;
    const std::size_t colon = subject.find(':');
    if (colon == std::string::npos) return fmt::format("{{prefab: {}}}", subject);
    return fmt::format("{{name: subject, Model: {{model: {}}}, Animation: {{clips: {}}}}}", subject.substr(0, colon),
                       subject.substr(colon + 1));
}

Animated& animatedOf(Object& object) {
    const Ref<Animated> animated = object.getBelow<Animated>();
    if (!animated) throw LineFailed(fmt::format("{} has no Animation or Animator", object.path()));
    return *animated;
}

void appendPosedModels(Mesh& mesh, Object& object) {
    if (const Ref<Model> model = object.get<Model>(); model && model->isEnabled() && model->painted()) {
        std::vector<Mat4> bones;
        model->pose(bones);
        Mesh posed = model->painted()->mesh;
        for (MeshVertex& vertex : posed.vertices) {
            // The vertex is moved into place here, so its bone goes back to 0 in the copy.
            const Mat4& bone = bones[std::exchange(vertex.bone, 0)];
            vertex.position = bone * Vec4(vertex.position, 1);
            // The 0 leaves out the bone's translation, which must not bend a direction;
            // normalizing undoes any scale.
            vertex.normal = normalized(Vec3(bone * Vec4(vertex.normal, 0)));
        }
        mesh.append(posed, Mat4{1}, model->color);
    }
    for (const Ref<Object>& child : object.children()) {
        // An inactive child hides its whole branch, whereas a disabled model hides only itself.
        if (child->activeSelf()) appendPosedModels(mesh, *child);
    }
}

Film shoot(Object& subject, const std::string& clip) {
    Film film{clip};
    for (int moment = 0; moment < momentsPerFilm; ++moment) {
        // Dividing by one less than the count includes both ends: with 8 moments the last is 7 / 7
        // = 1.
        animatedOf(subject).pose(clip, static_cast<float>(moment) / (momentsPerFilm - 1));
        appendPosedModels(film.moments.emplace_back(), subject);
        film.extent.include(film.moments.back().extent());
    }
    return film;
}

}  // namespace

std::vector<Film> shootFilms(Words& words) {
    SceneBuilder builder;
    Object& subject = builder.build(Data::parse(definitionOf(words.next()), "filmstrip"));
    // Keeps `subject` alive until the films are done; they hold meshes of their own.
    const auto owner = builder.finish();

    std::vector<Film> films;
    do {
        const std::string& pattern = words.next();
        const std::size_t before = films.size();
        for (const std::string& clip : animatedOf(subject).clipNames()) {
            if (fnmatch(pattern.c_str(), clip.c_str(), 0) == 0) films.push_back(shoot(subject, clip));
        }
        // Each pattern must match a clip by itself, so a misspelt one is not covered up by the
        // others.
        if (films.size() == before) throw BadScript(fmt::format("no clip is called '{}'", pattern));
    } while (words.left() > 0);
    return films;
}

void poseObject(Driver& driver, Words& words) {
    Animated& animated = animatedOf(driver.object(words.next()));
    const std::string& clip = words.next();
    if (!animated.has(clip)) throw LineFailed(fmt::format("no clip is called '{}'", clip));
    animated.pose(clip, words.number());
}

}  // namespace zel::playtest
