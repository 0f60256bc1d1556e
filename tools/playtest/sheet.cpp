/*
 * Draws models, prefabs, effects or moments of clips as the tiles of one picture and saves it as a
 * PNG. `saveSheet` and `saveFilmstrip` both read the file, then the view options, then what to
 * show, and turn it into tiles for `saveTiles`. For each tile `drawTile` loads a fresh stage, puts
 * up the exhibit on a floor and captures the screen. The exhibit must come before the camera,
 * whose distance follows from the exhibit's extent.
 */
#include "playtest/sheet.h"

#include <fnmatch.h>

#include "platform/content.h"
#include "platform/render/drawing.h"
#include "platform/render/environment.h"
#include "platform/render/model/painted_model.h"
#include "platform/render/particles/effect.h"
#include "platform/render/scenery.h"
#include "platform/screen.h"
#include "platform/ui.h"
#include "playtest/film.h"

namespace zel::playtest {
namespace {

constexpr int sheetWidth = 1600;
constexpr int largestTile = 800;
constexpr int mostColumns = 7;
/// Every exhibit is scaled to this many metres, so that all have equally sharp shadows.
constexpr float exhibitSize = 16;
constexpr Color floorColor{0.42f, 0.46f, 0.48f};

// The caption has a camera of its own, whose mask 32 is bit 5, the caption's layer. Both lie 5000
// down, beyond the main camera's far clip of 3000. The text starts at -4.8 and is fitted to 9.6,
// which leaves 0.2 free on either side of a view 10 wide.
constexpr std::string_view stage = R"(
objects:
  - {name: Light, Environment: {}}
  - {name: Camera, Camera: {fieldOfView: 30, farClip: 3000}}
  - {name: Captions, at: [0, -5000, 0], Camera: {orthographicWidth: 10, priority: 1, layerMask: 32}}
  - {name: Caption, at: [-4.8, -5004.8, 1], layer: 5, Text: {size: 0.55, pivot: bottomLeft, outline: 0.1, fit: [9.6, 0]}}
)";

struct Tile {
    std::string kind;
    // Empty for the later moments of a clip, which then get no caption.
    std::string name;
    float yaw;
    Mesh mesh{};     ///< For a moment of a clip.
    Extent frame{};  ///< What the camera takes in; the exhibit itself if empty.
};

struct Viewing {
    std::vector<float> yaws{30};  ///< 0 is from the front, 90 from the exhibit's right.
    float pitch = 18;
    Lighting light{.sunHeading = 330, .sunElevation = 45, .showsSky = false, .fog = floorColor, .haze = 0};
};

// Options may come in any order, and a later one replaces an earlier one; "yaw" and "turn" write
// the same list. The first word that is no option is left for the caller.
Viewing readViewing(Words& words) {
    Viewing viewing;
    while (true) {
        if (words.take("yaw")) {
            viewing.yaws = {words.number()};
        } else if (words.take("pitch")) {
            viewing.pitch = words.number();
        } else if (words.take("light")) {
            viewing.light = Lighting::named(words.next());
        } else if (words.take("turn")) {
            viewing.yaws = {0, 40, 90, 160};
        } else {
            return viewing;
        }
    }
}

/// A pattern is a name with wildcards, with its kind in front ("prefabs/door") where the first kind is not meant.
void addTiles(std::vector<Tile>& tiles, const std::string& pattern, const Viewing& viewing) {
    // `tiles` may already hold the finds of earlier patterns, so only growth shows that this one
    // matched.
    const std::size_t before = tiles.size();
    // The order is a preference: once a kind has a match the later kinds are not searched, so a
    // model hides a prefab of the same name.
    for (const std::string kind : {"models", "prefabs", "effects"}) {
        for (const std::string& name : content::names(kind)) {
            const std::string candidate = pattern.find('/') == std::string::npos ? name : kind + "/" + name;
            if (fnmatch(pattern.c_str(), candidate.c_str(), 0) != 0) continue;
            // The views of one name are added side by side, which lets `saveSheet` give each
            // exhibit a row of its own.
            for (const float yaw : viewing.yaws) tiles.push_back({kind, name, yaw});
        }
        if (tiles.size() > before) return;
    }
    throw BadScript(fmt::format("no model, prefab or effect is called '{}'", pattern));
}

// A child that is switched off takes its whole branch with it, while a disabled model is left out
// alone and its children are still visited.
void appendShownModels(Mesh& mesh, Object& object) {
    if (const Ref<Model> model = object.get<Model>(); model && model->isEnabled() && model->painted()) {
        mesh.append(model->painted()->atRest, object.matrix(), model->color);
    }
    for (const Ref<Object>& child : object.children()) {
        if (child->activeSelf()) appendShownModels(mesh, *child);
    }
}

/// Prefabs are shown from their templates, so none of their logic runs.
Mesh meshOf(const Tile& tile) {
    // Clips bring their mesh along. Effects do not come here, as `drawTile` sends them to
    // `showEffect`.
    if (tile.kind == "clips") return tile.mesh;
    if (tile.kind == "models") return modelMesh(tile.name);
    Mesh mesh;
    appendShownModels(mesh, scene::prefab(tile.name));
    return mesh;
}

void addFloor(float height) {
    constexpr float reach = 2000;
    Mesh floor;
    floor.addFace(
        std::array<Vec3, 4>{
            {{-reach, height, -reach}, {-reach, height, reach}, {reach, height, reach}, {reach, height, -reach}}},
        {floorColor});
    Ground& ground = scene::create("Floor").add<Ground>();
    ground.setMesh(floor);
}

struct Exhibit {
    Extent extent;
    std::string facts;
};

Exhibit showMesh(const Mesh& mesh, Extent frame) {
    // The substitute extent gives the camera a distance to stand at, and returning here avoids
    // dividing by a size of zero below.
    if (mesh.vertices.empty()) return {{Vec3{-1}, Vec3{1}}, "nothing to draw"};
    // In a film the floor stays put, so that whatever sinks into it shows.
    const bool isFilmed = !frame.isEmpty();
    if (!isFilmed) frame = mesh.extent();
    const Vec3 size = frame.size();
    // The diagonal sets the scale: a box of 2 x 1 x 2 has a diagonal of 3, so it is enlarged by 16
    // / 3. The moments of a film share one frame and so one scale.
    const Mat4 enlargement = poseMatrix(Vec3{0}, noRotation, Vec3{exhibitSize / length(size)});
    Mesh scaled;
    scaled.append(mesh, enlargement);
    scaled.lamps.clear();
    scene::create("Exhibit").add<Scenery>().setMesh(scaled);
    // A still whose lowest point is -1.5 gets its floor at -1.51, but one that hovers at 2 gets it
    // at -0.01 and is seen to hover. The 0.01 keeps the floor out of the plane of a flat
    // underside.
    addFloor((isFilmed ? 0 : std::min(0.0f, scaled.extent().low.y)) - 0.01f);
    // The extent is returned enlarged, for the camera, but the facts give the size before scaling.
    return {frame.transformed(enlargement),
            fmt::format("{:.2f} x {:.2f} x {:.2f} m, {} triangles", size.x, size.y, size.z, mesh.triangleCount())};
}

Exhibit showEffect(Driver& driver, const std::string& name) {
    constexpr float loopSeconds = 3.05f;
    constexpr float shareOfSinglePass = 0.13f;
    Particles& particles = scene::create("Exhibit").add<Particles>();
    particles.effect = name;
    particles.play();
    const Effect& effect = Effect::named(name);
    // A single pass is caught early: one of 2 seconds in all is drawn after 0.26.
    const float seconds = effect.loops ? loopSeconds : effect.totalSeconds * shareOfSinglePass;
    driver.wait(seconds);
    Extent extent = particles.extent();
    // The extent is measured after the wait, when there may be few particles or none. This box
    // keeps it from being so small that the camera would sit inside the effect.
    extent.include(Extent{Vec3{-0.2f}, Vec3{0.2f}});
    addFloor(extent.low.y);
    return {extent, fmt::format("{} particles after {:.2f} s", particles.particleCount(), seconds)};
}

Picture drawTile(Driver& driver, const Tile& tile, const Viewing& viewing) {
    constexpr float distancePerSize = 1.95f;
    driver.run().loadNow("sheet", Data::parse(stage, "sheet"));
    driver.object("Light").get<Environment>()->light = viewing.light;
    const Exhibit exhibit = tile.kind == "effects" ? showEffect(driver, tile.name) : showMesh(meshOf(tile), tile.frame);

    Object& camera = driver.object("Camera");
    // The half turn makes the camera look back at the exhibit, so that a yaw of 0 shows its front.
    camera.setEulerAngles({viewing.pitch, tile.yaw + 180, 0});
    // Needs the angles set first, since it backs away along the line of sight. A diagonal of 16
    // puts the camera 31.2 from the centre.
    camera.setPosition(exhibit.extent.centre() - camera.forward() * length(exhibit.extent.size()) * distancePerSize);
    // Only the first view of a name is captioned and printed, so "turn" does not report the same
    // facts four times.
    if (tile.yaw == viewing.yaws.front() && !tile.name.empty()) {
        driver.object("Caption").get<Text>()->text = tile.name + "\n" + exhibit.facts;
        fmt::print("{}: {}\n", tile.name, exhibit.facts);
    }
    return render::capture();
}

void saveTiles(Driver& driver, std::span<const Tile> tiles, int columns, const Viewing& viewing,
               const std::string& file) {
    const int count = static_cast<int>(tiles.size());
    // Four columns give tiles of 400 pixels and seven give 228; a single column is held to 800.
    const int side = std::min(largestTile, sheetWidth / columns);
    // The rows are rounded up: 10 tiles in 4 columns need (10 + 3) / 4 = 3.
    Picture sheet(glm::ivec2{columns, (count + columns - 1) / columns} * side);

    const glm::ivec2 formerSize = screen::size();
    screen::setSize({side, side});
    std::string problems;
    for (int index = 0; index < count; ++index) {
        try {
            // A `ContentError` costs only its own tile, whose place stays unpainted. The messages
            // are gathered and thrown after saving, so the picture exists even though the command
            // fails.
            sheet.paste(drawTile(driver, tiles[index], viewing), glm::ivec2{index % columns, index / columns} * side);
        } catch (const ContentError& error) {
            problems += fmt::format("\n    {}: {}", tiles[index].name, error.what());
        }
    }
    screen::setSize(formerSize);
    sheet.savePng(file);
    if (!problems.empty()) throw ContentError("the sheet is saved, but without these:" + problems);
}

}  // namespace

void saveSheet(Driver& driver, Words& words) {
    const std::string& file = words.next();
    const Viewing viewing = readViewing(words);
    std::vector<Tile> tiles;
    // Runs at least once, so a line without a pattern fails in `next`.
    do {
        addTiles(tiles, words.next(), viewing);
    } while (words.left() > 0);

    const int count = static_cast<int>(tiles.size());
    // With several yaws there is a column for each. Otherwise the sheet is a little wider than
    // high: 20 tiles give the root of 26, rounded up to 6 columns, in 4 rows.
    const int fitting = viewing.yaws.size() > 1 ? static_cast<int>(viewing.yaws.size())
                                                : static_cast<int>(std::ceil(std::sqrt(count * 1.3)));
    const int columns = std::min({count, fitting, mostColumns});
    saveTiles(driver, tiles, columns, viewing, file);
}

void saveFilmstrip(Driver& driver, Words& words) {
    const std::string& file = words.next();
    const Viewing viewing = readViewing(words);
    std::vector<Tile> tiles;
    for (Film& film : shootFilms(words)) {
        for (const float yaw : viewing.yaws) {
            std::string name = film.clip;
            for (const Mesh& moment : film.moments) {
                // The first moment takes the clip's name and leaves an empty one for the rest.
                // Rows line up with clips because the sheet has `momentsPerFilm` columns.
                tiles.push_back({"clips", std::exchange(name, ""), yaw, moment, film.extent});
            }
        }
    }
    saveTiles(driver, tiles, momentsPerFilm, viewing, file);
}

}  // namespace zel::playtest
