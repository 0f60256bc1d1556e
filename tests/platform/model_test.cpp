/*
 * Builds meshes from one-line piece descriptions and from whole models, and checks their shape,
 * their error messages, their colours and their bones. The shape test works on the finished
 * triangles alone: it sums a signed volume and compares the bounds with known corners. The later
 * tests use the test models by name, and the last one puts a model into a scene and copies it.
 */
#include "platform/render.h"
#include "platform/render/model/piece.h"
#include "support/test_run.h"

namespace zel {
namespace {

// The skeleton is empty, so one mesh is enough and a line that names a bone must fail. The file
// name is made up and returns in the error messages.
Mesh buildPiece(const std::string& line) {
    std::vector<Mesh> meshes(1);
    addPiece(meshes, Data::parse(line, "piece.yaml"), Skeleton{}, Palette{});
    return meshes[0];
}

/// Negative for a mesh that is inside out.
float volumeOf(const Mesh& mesh) {
    // Each triangle forms a tetrahedron with the origin, and the signed volumes add up to that of
    // the solid. This holds only for a closed mesh, so a gap or a flipped face shows as a wrong
    // sum.
    float volume = 0;
    for (std::size_t first = 0; first < mesh.indices.size(); first += 3) {
        const auto corner = [&](std::size_t index) { return mesh.vertices[mesh.indices[first + index]]; };
        // The cross product is twice the triangle's area and points to the side its winding faces.
        // Hence the division by 6 below, where a tetrahedron takes a third of area times height.
        const Vec3 area = cross(corner(1).position - corner(0).position, corner(2).position - corner(0).position);
        EXPECT_GE(dot(area, corner(0).normal), 0) << "a normal disagrees with its triangle";
        volume += dot(corner(0).position, area) / 6;
    }
    return volume;
}

TEST(ModelFormat, PiecesAreClosedFaceOutwardsAndLieWhereTheDocumentationSays) {
    struct Case {
        std::string line;
        float volume;
        Vec3 low, high;
    };
    // The volumes can be worked out by hand. The loft is a pyramid 3 high on a base of 2 by 2, so
    // 4, and moving its tip to x = 4 changes nothing. The prism's L has an area of 3 and a width
    // of 2, so 6. Repeating by 2 and by 3 and mirroring twice makes 24 unit boxes.
    const Case cases[] = {
        {"box wood 1,2,3", 6, {-0.5, 0, -1.5}, {0.5, 2, 1.5}},
        {"box wood 1,2,3 along x", 6, {0, -1.5, -0.5}, {2, 1.5, 0.5}},
        {"box wood 1,2,3 along -z", 6, {-0.5, -1.5, -2}, {0.5, 1.5, 0}},
        {"box wood 1,2,3 at 0,0,5 mid along -y scale 2,1,1", 12, {-1, -1, 3.5}, {1, 1, 6.5}},
        {"box wood 1,4,1 rot 90,0,0", 4, {-0.5, -0.5, 0}, {0.5, 0.5, 4}},
        {"box wood 2 bevel .25", 7, {-1, 0, -1}, {1, 2, 1}},
        {"wedge wood 2", 4, {-1, 0, -1}, {1, 2, 1}},
        {"loft wood 0:2 red -3:0,0,4,0", 4, {-1, -3, -1}, {4, 0, 1}},
        {"beam wood 0,0,1 0,0,3 1", 2, {-0.5, -0.5, 1}, {0.5, 0.5, 3}},
        {"prism wood 2 0,0 0,2 1,2 1,1 2,1 2,0", 6, {-1, 0, 0}, {1, 2, 2}},
        {"box wood 1 at 1,0,1 repeat 2 1,0,0 repeat 3 0,1,0 mirror mirrorz", 24, {-2.5, 0, -1.5}, {2.5, 3, 1.5}},
        {"box wood 1 at 0,2,0 around 4 z", 4, {-3, -3, -0.5}, {3, 3, 0.5}},
    };
    TestRun run;
    for (const Case& each : cases) {
        SCOPED_TRACE(each.line);
        const Mesh mesh = buildPiece(each.line);
        EXPECT_NEAR(volumeOf(mesh), each.volume, 1e-3);
        EXPECT_LT(distance(mesh.extent().low, each.low) + distance(mesh.extent().high, each.high), 1e-3);
    }
}

TEST(ModelFormat, AMistakeIsReportedWithItsPlaceAndTheNearestName) {
    // A misspelt word must bring up the nearest known name in quotes; the other mistakes are known
    // by a word from their explanation.
    const std::pair<std::string, std::string> cases[] = {
        {"bx wood 1", "'box'"},         {"box wod 1", "'wood'"},        {"box wood 1 mirorz", "'mirrorz'"},
        {"box wood 1,2", "one number"}, {"box wood 1 at", "too early"}, {"loft wood 0:1", "two rings"},
        {"box wood 1 on hips", "bone"}, {"cyl wood 1 n 2", "count"},    {"use test_crat", "'test_crate'"},
    };
    TestRun run;
    const auto problemOf = [](const std::string& line) -> std::string {
        try {
            buildPiece(line);
        } catch (const ContentError& error) {
            return error.what();
        }
        // Returned instead of failing here, so that the checks below print it beside what they
        // expected.
        return "no error";
    };
    for (const auto& [line, hint] : cases) {
        EXPECT_TRUE(problemOf(line).starts_with("piece.yaml:1")) << problemOf(line);
        EXPECT_NE(problemOf(line).find(hint), std::string::npos) << problemOf(line);
    }
    // A model that uses itself has to end in an error and not in endless recursion.
    EXPECT_NE(problemOf("use test_endless").find("contains itself"), std::string::npos);
}

TEST(ModelFormat, TheOutermostPaletteWins) {
    TestRun run;
    const auto colorOf = [](std::string_view model, std::string_view palette) {
        return modelMesh(model, Data::parse(palette, "palette").as<Palette>()).vertices.at(0).color;
    };
    EXPECT_EQ(colorOf("test_block", "{}"), Rgba8(255, 0, 0, 255));
    EXPECT_EQ(colorOf("test_green_block", "{}"), Rgba8(0, 255, 0, 255));
    // Here face refers to deep, which is defined after it. Halving turns the blue of c8, or 200,
    // into 100 and leaves the alpha of 80, or 128, alone.
    EXPECT_EQ(colorOf("test_green_block", "{face: deep*.5, deep: 0000c880}"), Rgba8(0, 0, 100, 128));
    EXPECT_EQ(colorOf("test_used_block", "{}"), Rgba8(0, 0, 255, 255));
}

TEST(Model, BonesAreNodesThatMoveAndHideTheirPiecesInCopiesToo) {
    TestRun run;
    run.load("objects: [{name: Man, Model: {model: test_man}}]");
    Object& original = run.object("Man");
    ASSERT_TRUE(original.child("hips/chest/arm_l"));
    EXPECT_FLOAT_EQ(original.child("hips/leg_l")->localPosition().x, -0.1f);

    Object& copy = scene::copy(original);
    // The copy already brings its bones along as children, so building the skeleton again would
    // give it a second root.
    EXPECT_EQ(copy.childCount(), 1);
    // Moving the copy's arm must stretch the extent of the copy only, which shows that the two do
    // not share their bones.
    copy.descendant("arm_l")->setPosition({0, 10, 0});
    EXPECT_GT(copy.get<Model>()->extent().high.y, 9);
    EXPECT_LT(original.get<Model>()->extent().high.y, 2);
    copy.descendant("arm_l")->setActive(false);
    EXPECT_LT(copy.get<Model>()->extent().high.y, 2);
}

}  // namespace
}  // namespace zel
