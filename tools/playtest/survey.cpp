/*
 * Shows a terrain site, photographs it from a chosen cell and marks it for an overview. `showSite`
 * loads a scene with nothing but the site, while the other two work on whichever terrain is
 * active. Without one `saveView` throws, but `frameSite` leaves the overview as it is. Positions
 * are given in cells and turned into world positions by the terrain.
 */
#include "playtest/survey.h"

#include "platform/render.h"
#include "platform/terrain.h"

namespace zel::playtest {
namespace {

constexpr float eyeHeight = 2.2f;
constexpr float eyePitch = 8;
constexpr int aboveAllCameras = 1000;
constexpr float frameMargin = 3;
constexpr int tickEvery = 5;
constexpr float tickCells = 0.22f;

}  // namespace

void showSite(Driver& driver, Words& words) {
    const std::string& name = words.next();
    const std::string light = words.left() > 0 ? words.next() : "~";
    // Doubled braces are how fmt writes a single one. Without a light, the "~" stands there, which
    // is YAML's null.
    const std::string scene = fmt::format("objects: [{{name: Terrain, Site: {{site: {}, light: {}}}}}]", name, light);
    driver.run().loadNow(name, Data::parse(scene, "site"));
}

void saveView(Driver&, Words& words) {
    const std::string& file = words.next();
    const Vec2 cell{words.number(), words.number()};
    const float yaw = words.number();
    // Height and pitch go together: whoever gives a height must give a pitch too, or `number`
    // throws.
    const bool isRaised = words.left() > 0;
    const float height = isRaised ? words.number() : eyeHeight;
    const float pitch = isRaised ? words.number() : eyePitch;
    const Ref<Terrain> terrain = Terrain::active();
    if (!terrain) throw BadScript("this scene has no site");

    Object& eye = scene::create("View");
    eye.setPosition(terrain->locate(cell) + axisUp * height);
    eye.setEulerAngles({pitch, yaw, 0});
    eye.add<Camera>().priority = aboveAllCameras;
    render::capture().savePng(file);
    // Switched off as well as destroyed, so that the camera is out of use even if the removal
    // itself comes later.
    eye.setActive(false);
    eye.destroy();
}

void frameSite(Overview& overview) {
    const Ref<Terrain> terrain = Terrain::active();
    if (!terrain) return;
    overview.area = {terrain->origin() - frameMargin, terrain->origin() + terrain->size() + frameMargin};
    for (int row = 0; row < terrain->planSize().y; row += tickEvery) {
        for (int column = 0; column < terrain->planSize().x; column += tickEvery) {
            // Crosses stand at every fifth cell, and those at multiples of ten both ways are
            // thicker: (10, 20) is drawn with width 3, (10, 15) with width 1.
            const bool isTens = column % (2 * tickEvery) == 0 && row % (2 * tickEvery) == 0;
            const Vec2 cell(column, row);
            for (const Vec2& arm : {Vec2{tickCells, 0}, Vec2{0, tickCells}}) {
                overview.strokes.push_back(
                    {terrain->locate(cell - arm), terrain->locate(cell + arm), Color{}, isTens ? 3.f : 1.f});
            }
        }
    }
}

}  // namespace zel::playtest
