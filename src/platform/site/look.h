#pragma once

// What only drawing needs of a site.

#include "platform/render/scenery.h"
#include "platform/site/layout.h"

namespace zel::site {

Mesh groundMesh(const Layout& layout);
ColorMap groundColors(const Layout& layout);
/// Cliffs, water, buildings and everything placed.
Mesh sceneryMesh(const Layout& layout);
/// Tufts and pebbles.
Mesh scatterMesh(const Layout& layout);
/// Hills and mountains.
Mesh backdropMesh(const Layout& layout);

// The parts of `sceneryMesh`.

void addEarthworks(Mesh& mesh, const Plan& plan);
void addBuildings(Mesh& mesh, const Plan& plan);
/// `walls` is the building's outline at the eaves.
void addRoof(Mesh& mesh, const BlockStyle& style, const Box& walls, Color wallColor, Color roofColor);

/// A cell's corner as it is drawn: along cliffs it is pushed off the grid.
Vec3 weathered(const Plan& plan, Vec3 corner);

// Shapes.

/// Adds a model without the faces that lie against a floor or wall through its origin, which is on the side `against`.
void addResting(Mesh& mesh, const Mesh& model, const Mat4& transform, Vec3 against, Color tint = {});

void addPolygon(Mesh& mesh, std::initializer_list<Vec3> corners, Color color);
/// An upright face, foot first, that darkens towards the ground.
void addWallFace(Mesh& mesh, const Quad& corners, Color color);
/// Its sides and top.
void addBox(Mesh& mesh, const Box& box, Color color);

}  // namespace zel::site
