/*
 * Builds the triangles for lines and particles on the processor and draws them in one flush with
 * an unlit shader. Each particle becomes a card, a centre with two half axes and a colour, and its
 * shape decides which fans, quads or ribbons are laid on it. Colours are premultiplied by alpha,
 * so glowing and covering particles can share the same draw. Since they blend, the order in which
 * triangles are added matters.
 */
#include "platform/render/gpu/effect_pass.h"

#include "platform/render/gpu/shaders.h"
#include "platform/render/live.h"
#include "platform/render/particles/cloud.h"

namespace zel {
namespace {

/// A particle as it lies in the world: `right` and `up` reach from its centre to its rim.
struct Card {
    // Shapes are written in card units, where 1 is the rim: at(0, 1) is the top and at(0, 0) the
    // centre.
    Vec3 centre;
    Vec3 right;
    Vec3 up;
    float angle;
    Vec4 color;

    Vec3 at(float x, float y) const { return centre + right * x + up * y; }
    // The angle is in degrees. With a count of 4 and no angle, index 1 points along up; an index
    // equal to the count comes back to the first spoke.
    Vec2 spoke(int index, int count) const {
        const float turn = radians(angle + 360.0f * index / count);
        return {std::cos(turn), std::sin(turn)};
    }
    Vec3 at(Vec2 point) const { return at(point.x, point.y); }
};

/// `rimAt` gives the corner for each spoke's number and direction.
template <int sides, class RimAt>
void addFan(Triangles& triangles, const Card& card, RimAt rimAt) {
    std::array<Triangles::Corner, sides> rim;
    for (int side = 0; side < sides; ++side) rim[side] = rimAt(side, card.spoke(side, sides));
    triangles.addFan({card.centre, card.color}, rim);
}

template <int sides>
void addPolygon(Triangles& triangles, const Card& card, float rimShare) {
    // A rim share of 0 fades out towards the edge, 1 gives a flat face. Scaling the whole colour
    // is right because it is premultiplied.
    addFan<sides>(triangles, card, [&](int, Vec2 spoke) {
        return Triangles::Corner{card.at(spoke), card.color * rimShare};
    });
}

void addPuff(Triangles& triangles, const Card& card) {
    // Uneven radii, one per spoke, make the outline lumpy instead of round.
    constexpr std::array<float, 7> lumps{1, 0.88f, 1.04f, 0.92f, 1, 0.85f, 0.97f};
    addFan<lumps.size()>(triangles, card, [&](int side, Vec2 spoke) {
        // The spoke already includes the particle's angle, so the light stays at the top while the
        // puff turns: 1.06 there and 0.74 at the bottom. Alpha is left alone until the common 0.6.
        const Vec4 litFromAbove{Vec3{0.9f + 0.16f * spoke.y}, 1};
        return Triangles::Corner{card.at(spoke * lumps[side]), card.color * litFromAbove * 0.6f};
    });
}

void addStar(Triangles& triangles, const Card& card) {
    addFan<10>(triangles, card, [&](int side, Vec2 spoke) {
        // Ten spokes make five points: even ones are faint tips on the rim, odd ones the bright
        // notches at 0.35 of the radius.
        return side % 2 ? Triangles::Corner{card.at(spoke * 0.35f), card.color}
                        : Triangles::Corner{card.at(spoke), card.color * 0.4f};
    });
}

void addRing(Triangles& triangles, const Card& card) {
    constexpr int sides = 24;
    constexpr float hole = 0.78f;
    for (int side = 0; side < sides; ++side) {
        const Vec2 from = card.spoke(side, sides);
        // For the last side the index is 24, a full turn, which closes the ring.
        const Vec2 to = card.spoke(side + 1, sides);
        // Full colour on the rim fades to nothing at the hole's edge.
        triangles.add({card.at(from), card.color}, {card.at(to), card.color}, {card.at(to * hole), Vec4{0}},
                      {card.at(from * hole), Vec4{0}});
    }
}

void addLetterZ(Triangles& triangles, const Card& card) {
    // The bars at 0.82 with a half width of 0.18 end exactly on the card's rim. The letter ignores
    // the particle's angle and so stays upright on its card.
    for (const float y : {-0.82f, 0.82f})
        triangles.addRibbon(card.at(-0.8f, y), card.at(0.8f, y), card.up * 0.18f, card.color);
    triangles.addRibbon(card.at(-0.54f, -0.64f), card.at(0.54f, 0.64f), card.right * 0.26f, card.color);
}

/// A pen stroke with round joints and a dot beneath it, edged with black so that it reads against anything.
void addPunctuation(Triangles& triangles, const Card& card, std::initializer_list<Vec2> stroke) {
    const auto draw = [&](float halfWidth, Vec4 color) {
        const auto addDot = [&](Vec2 point) {
            // A small card of its own, scaled to the pen's half width, makes the dot.
            addPolygon<10>(triangles, {card.at(point), card.right * halfWidth, card.up * halfWidth, 0, color}, 1);
        };
        addDot({0, -0.78f});
        const Vec2* previous = nullptr;
        for (const Vec2& point : stroke) {
            addDot(point);
            if (previous) {
                // The direction is turned by 90 degrees to give the ribbon its width: for a stroke
                // straight down it is card.right times the half width.
                const Vec2 along = normalized(point - *previous) * halfWidth;
                triangles.addRibbon(card.at(*previous), card.at(point), card.up * along.x - card.right * along.y,
                                    color);
            }
            previous = &point;
        }
    };
    // The wider black pass must come first. The coloured one covers its middle and leaves an edge
    // of 0.23 - 0.15 = 0.08.
    draw(0.23f, {0, 0, 0, card.color.a});
    draw(0.15f, card.color);
}

void addSpark(Triangles& triangles, const Card& card, Vec3 reach, Vec3 eye) {
    // At right angles to both the flight and the line of sight, so the spark shows its full width
    // to the eye.
    const Vec3 side = normalized(cross(reach, card.centre - eye)) * length(card.right);
    // The widest place lies ahead of the centre, which gives a short bright head and a long tail
    // that fades to 0.2.
    const Vec3 waist = card.centre + reach * 0.4f;
    triangles.add({card.centre + reach, card.color}, {waist + side, card.color},
                  {card.centre - reach, card.color * 0.2f}, {waist - side, card.color});
}

Vec4 colorOf(const Particle& particle, const Particles& source, const View& view, Vec3 place) {
    const Emitter& emitter = *particle.emitter;
    const Lighting& light = view.light;
    const Color own = emitter.colorAt(particle.seconds / particle.life) * source.color;
    // Sky and 40% of the sun, capped at 1. The default light exceeds 1 in each channel, so by day
    // particles keep their own colour.
    const Vec3 daylight = glm::min(rgbOf(light.skyLight) + rgbOf(light.sun) * light.sunStrength * 0.4f, 1.0f);
    // Fog thins a particle away instead of tinting it, which also suits those that add light.
    const float alpha = own.a * view.clarityAt(place);
    // Glow takes alpha away but leaves the colour: at 1 alpha is 0 and the particle purely adds
    // light, at 0 it covers like paint. Glowing ones also ignore the daylight.
    return {rgbOf(own) * (emitter.glow > 0 ? Vec3{1} : daylight) * alpha, alpha * (1 - emitter.glow)};
}

void addParticle(Triangles& triangles, const Particle& particle, const Particles& source, const View& view) {
    const Emitter& emitter = *particle.emitter;
    const Object& object = source.object();
    // Particles that follow are stored in the object's space, the others in the world's, so the
    // latter stay behind when the object moves.
    const Vec3 place = emitter.follows ? object.toWorld(particle.position) : particle.position;
    // The x scale stands for all axes. Its absolute value keeps a mirrored object from giving a
    // negative size.
    const float scale = particle.scale * (emitter.follows ? std::abs(object.scale().x) : 1);
    // The emitter's size is a diameter, cards need the radius.
    const float radius = emitter.sizeAt(particle.seconds / particle.life) * scale / 2;
    // Camera cards take the view's rotation and so lie parallel to the screen; a quarter turn
    // about the right axis lays a card flat on the ground.
    const Quat facing = emitter.facing == ParticleFacing::camera ? view.rotation
                        : emitter.facing == ParticleFacing::up   ? angleAxis(90, axisRight)
                                                                 : object.rotation();
    const Card card{place, facing * axisRight * radius, facing * axisUp * radius, particle.angle,
                    colorOf(particle, source, view, place)};
    switch (emitter.shape) {
        case ParticleShape::puff: return addPuff(triangles, card);
        case ParticleShape::glow: return addPolygon<12>(triangles, card, 0);
        case ParticleShape::chip: return addPolygon<3>(triangles, card, 1);
        case ParticleShape::disc: return addPolygon<10>(triangles, card, 1);
        case ParticleShape::star: return addStar(triangles, card);
        case ParticleShape::ring: return addRing(triangles, card);
        case ParticleShape::z: return addLetterZ(triangles, card);
        case ParticleShape::exclamation: return addPunctuation(triangles, card, {{0, 0.8f}, {0, -0.25f}});
        case ParticleShape::question:
            return addPunctuation(
                triangles, card,
                {{-0.4f, 0.5f}, {-0.2f, 0.78f}, {0.2f, 0.78f}, {0.4f, 0.55f}, {0.33f, 0.27f}, {0, 0}, {0, -0.25f}});
        case ParticleShape::spark: {
            // Normalized, so speed does not affect the length, which comes from the radius and the
            // emitter's stretch.
            const Vec3 heading =
                normalized(emitter.follows ? object.rotation() * particle.velocity : particle.velocity);
            return addSpark(triangles, card, heading * radius * emitter.stretch, view.eye);
        }
    }
}

void addLine(Triangles& triangles, const Line& line, const View& view) {
    const auto [from, to] = line.worldEnds();
    // Perpendicular to the line and to the sight, which turns the ribbon's flat side to the eye.
    const Vec3 halfWidth = normalized(cross(to - from, from - view.eye)) * line.width / 2.0f;
    triangles.addRibbon(from, to, halfWidth, premultiplied(rgbOf(line.color), line.color.a));
}

}  // namespace

// Lines are added before any particles, so particles blend over them.
int drawEffects(Triangles& triangles, const View& view) {
    for (const Line* line : Live<Line>::all()) {
        if (view.sees(line->object().layer())) addLine(triangles, *line, view);
    }

    const Frustum frustum = view.frustum();
    std::vector<const Particles*> sources;
    for (const Particles* source : Live<Particles>::all()) {
        // The particle count is tested first, as the extent and the cloud are of use only for a
        // source that has particles.
        const bool isSeen = source->particleCount() > 0 && view.sees(source->object().layer());
        if (isSeen && frustum.touches(source->extent())) sources.push_back(source);
    }
    // Farthest first, so that nearer sources blend over those behind. Whole sources are ordered by
    // their position, not particle by particle; stable sorting keeps ties from flickering.
    std::ranges::stable_sort(sources, std::greater{},
                             [&](const Particles* source) { return distance(source->position(), view.eye); });
    for (const Particles* source : sources) {
        // Going through the emitters outside makes their order in the effect the order of layers,
        // however the particles are mixed in the cloud. The price is one pass over the particles
        // per emitter.
        for (const Emitter& emitter : source->cloud()->effect().emitters) {
            for (const Particle& particle : source->cloud()->particles()) {
                if (particle.emitter == &emitter) addParticle(triangles, particle, *source, view);
            }
        }
    }
    return triangles.flush(shaders::unlit(), view.viewProjection);
}

}  // namespace zel
