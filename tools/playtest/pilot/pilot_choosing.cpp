#include "player/life/life_script.h"
#include "playtest/pilot/pilot.h"

namespace zel::playtest {
namespace {

/// A part that has come this far from where it was is seen to move.
constexpr float seenMove = 0.5f;
/// Long enough for a dart to send a man to the ground.
constexpr float reactionSeconds = 3;
constexpr int shotsToHit = 3;

/// Whoever stands this near has come up to a thing.
constexpr float comingUp = 3;

/// Where each part of a thing is drawn, and who has come up to it in which frame.
struct Shape {
    Ref<Object> thing;
    std::vector<std::pair<Ref<Object>, Vec3>> parts;
    std::vector<std::pair<Ref<Object>, std::int64_t>> comers;

    void noteWhoComesUp() {
        std::erase_if(comers, [&](const auto& comer) { return !comer.first || !isNear(*comer.first); });
        for (const Ref<Object>& person : senses::people(thing->position())) {
            const bool isNoted = std::ranges::any_of(comers, [&](const auto& comer) { return comer.first == person; });
            if (isNear(*person) && !isNoted) comers.emplace_back(person, time::frameCount());
        }
    }

    /// The last to come up, who is the one a thing opens for when someone else already waited by it.
    Ref<Object> latestComer() const {
        if (comers.empty()) throw LineFailed(thing->path() + " opened with nobody by it");
        return std::ranges::max(comers, {}, [](const auto& comer) { return comer.second; }).first;
    }

    bool isNear(const Object& person) const { return distance(person.position(), thing->position()) < comingUp; }
};

Shape shapeOf(Object& thing) {
    Shape shape{.thing = thing};
    thing.visit([&](Object& part) { shape.parts.emplace_back(part, part.position()); });
    return shape;
}

}  // namespace

Ref<Object> Pilot::opener(std::string_view text) {
    doing = fmt::format("watching for {} to open", text);
    std::vector<Shape> shapes;
    for (const Ref<Object>& root : scene::roots()) {
        if (root->isActive() && root->nameContains(text)) shapes.push_back(shapeOf(*root));
    }
    if (shapes.empty()) throw LineFailed(fmt::format("there is nothing with {} in its name", text));
    halt();
    face(*shapes.front().thing);
    for (;;) {
        tick();
        const Vec3 eye = position() + axisUp * eyeHeight;
        for (Shape& shape : shapes) {
            shape.noteWhoComesUp();
            const bool isSeenOpening = std::ranges::any_of(shape.parts, [&](const auto& part) {
                const auto& [node, rest] = part;
                return node && distance(node->position(), rest) > seenMove &&
                       senses::canSee(eye, node->position(), *shape.thing, body().object());
            });
            if (isSeenOpening) return shape.latestComer();
        }
    }
}

Ref<Object> Pilot::shrugger(std::string_view model, const Manner& manner) {
    // A dart puts a man to sleep only where it strikes his head.
    Manner inTheHead = manner;
    inTheHead.isOnce = true;
    inTheHead.spot = senses::Spot::head;
    std::vector<Ref<Object>> figures = senses::people(position());
    std::erase_if(figures, [&](const Ref<Object>& each) { return !senses::looksLike(*each, model); });
    for (const Ref<Object>& figure : figures) {
        if (!senses::isOnFeet(*figure)) continue;
        const Ref<LifeScript> life = figure->get<LifeScript>();
        const float lifeBefore = life->remainingLife;
        for (int shot = 0; shot < shotsToHit && life->remainingLife == lifeBefore; ++shot) shoot(*figure, inTheHead);
        if (life->remainingLife == lifeBefore) throw LineFailed("every shot missed " + figure->path());
        doing = "watching " + figure->path() + " after the hit";
        wait(reactionSeconds);
        if (figure && senses::isOnFeet(*figure)) return figure;
    }
    throw LineFailed(fmt::format("everyone drawn as {} went down", model));
}

}  // namespace zel::playtest
