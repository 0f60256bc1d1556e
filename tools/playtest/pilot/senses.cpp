/*
 * Answers questions about the running scene: which roots still count as targets, how a character
 * is doing, and what a ray from an eye meets first. State is read by field name through each
 * component's type information, so the scripts asked need no common base class. `standing` rests
 * on `isDealtWith` and `canBeDealtWith`, which share one list of names. `visiblePoint` proposes
 * points and confirms each with `rayHits`, which judges what was struck with `isSpot`.
 */
#include "playtest/pilot/senses.h"

#include "platform/navigation.h"
#include "platform/render.h"
#include "player/body/rpg_charachter_script.h"
#include "player/tags.h"
#include "state/game_data.h"

namespace zel::playtest::senses {
namespace {

// A name added here changes two answers: whether a target is done with, when the field is set, and
// whether it can be a target at all, when the field merely exists.
constexpr std::string_view finalFlags[] = {"isDead", "isSleeping", "isPowered"};

bool isSpot(const Object& struck, const Object& target, Spot spot) {
    return struck.isWithin(target) && (spot == Spot::any || struck.tag() == tags::head);
}

/// Offsets from a shape's middle, best first: a head may be half under a helmet, a body half behind cover.
std::span<const float> heightsToTry(Spot spot) {
    // The offsets run along the world's up axis, not the shape's own. A head centred at height
    // 1.60 is tried at 1.60, 1.56, 1.52 and 1.65.
    static constexpr float onHead[] = {0, -0.04f, -0.08f, 0.05f};
    static constexpr float onAnything[] = {0, 0.25f, 0.5f, -0.25f, 1, 2};
    // The arrays differ in length, so one side must be made a span to give both a common type.
    // They are static because the span outlives the call.
    return spot == Spot::head ? std::span<const float>(onHead) : onAnything;
}

}  // namespace

// The value is compared as text, so a field counts only if its type writes it as exactly "true". A
// component without the field is passed over and the search goes on.
bool flag(const Object& object, std::string_view name) {
    return std::ranges::any_of(object.components(), [&](const auto& component) {
        const FieldInfo* field = component->type().findField(name);
        return field && field->ops->text(field->locate(*component)) == "true";
    });
}

bool isDealtWith(const Object& target) {
    return !target.isActive() || std::ranges::any_of(finalFlags, [&](auto name) { return flag(target, name); });
}

bool canBeDealtWith(const Object& target) {
    return std::ranges::any_of(target.components(), [](const auto& component) {
        return std::ranges::any_of(finalFlags, [&](auto name) { return component->type().findField(name) != nullptr; });
    });
}

bool isAlerted(const Object& character) {
    return flag(character, "isOnAlertPursuit") || flag(character, "isAttacked");
}

Vec3 velocityOf(const Object& target) {
    const Ref<NavAgent> agent = target.getAbove<NavAgent>();
    return agent ? agent->velocity() : Vec3{0};
}

std::vector<Ref<Object>> standing(std::string_view text, Vec3 from) {
    std::vector<Ref<Object>> found;
    for (const Ref<Object>& root : scene::roots()) {
        const bool isFriend = root->tag() == tags::player;
        // A root with none of the final fields could never leave the list by being hit, so it is
        // not let in.
        if (root->nameContains(text) && !isFriend && !isDealtWith(*root) && canBeDealtWith(*root))
            found.push_back(root);
    }
    std::ranges::stable_sort(found, {}, [&](const Ref<Object>& each) { return distance(each->position(), from); });
    return found;
}

std::vector<Ref<Object>> people(Vec3 from) {
    std::vector<Ref<Object>> found;
    for (const Ref<Object>& root : scene::roots()) {
        // Being dead or asleep is not looked at here, unlike in `standing`: a body stays in the
        // list as long as it is active.
        if (root->isActive() && root->get<RpgCharachterScript>() && root != GameDataScript::mainPlayer &&
            root->tag() != tags::player) {
            found.push_back(root);
        }
    }
    std::ranges::stable_sort(found, {}, [&](const Ref<Object>& each) { return distance(each->position(), from); });
    return found;
}

bool looksLike(const Object& figure, std::string_view model) {
    const Ref<Model> drawn = figure.get<Model>();
    return drawn && drawn->model == model;
}

bool isOnFeet(const Object& figure) {
    constexpr float lowestHead = 0.7f;
    const Ref<Object> head = figure.descendant("head");
    // Measured from the figure's own position: one standing at height 2 needs its head above 2.7.
    // A figure without a "head" is not on its feet.
    return head && head->position().y - figure.position().y > lowestHead;
}

bool canSee(Vec3 eye, Vec3 point, const Object& thing, const Object& looker) {
    const std::optional<RayHit> hit = physics::raycast(eye, point - eye, {.excludedRoot = &looker});
    // A miss counts as seen, since the point need not lie on a collider, and so does a hit at or
    // behind the point: with the point 5 away, a wall at 6 hides nothing. `rayHits` differs in
    // that a miss is a failure.
    return !hit || hit->object().isWithin(thing) || hit->distance >= distance(eye, point);
}

bool rayHits(Vec3 origin, Vec3 direction, const Object& target, Spot spot, const Object& shooter) {
    const std::optional<RayHit> hit = physics::raycast(origin, direction, {.excludedRoot = &shooter});
    return hit && isSpot(hit->object(), target, spot);
}

std::optional<Vec3> visiblePoint(Vec3 eye, Object& target, Spot spot, const Object& shooter) {
    const std::vector<Ref<Collider>> shapes = target.getAllBelow<Collider>();
    // Heights are the outer loop, so the middle of each shape is tried before any shape is tried
    // off its middle.
    for (const float height : heightsToTry(spot)) {
        for (const Ref<Collider>& shape : shapes) {
            const Object& holder = shape->object();
            if (!shape->isLive() || holder.layer() == layers::ignoreRays || !isSpot(holder, target, spot)) continue;
            const Vec3 point = holder.toWorld(shape->center()) + axisUp * height;
            // With a margin above and below, or the shot would only graze.
            const Vec3 margin = axisUp * (spot == Spot::head ? 0.02f : 0.04f);
            // A head point at 1.60 passes only if the rays towards 1.62 and 1.58 both strike. If
            // the point were the eye itself, these rays would run straight up and down and say
            // nothing about a shot.
            if (point != eye && rayHits(eye, point + margin - eye, target, spot, shooter) &&
                rayHits(eye, point - margin - eye, target, spot, shooter)) {
                return point;
            }
        }
    }
    return std::nullopt;
}

}  // namespace zel::playtest::senses
