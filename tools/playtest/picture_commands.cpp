/*
 * Registers the commands that make pictures or pose scenes, and carries out the overview command
 * itself. That command frames the site, lays the patrol routes over it as strokes and saves the
 * rendered result. The commands that arrange a scene or a view of their own are registered as
 * staging; the plain screenshot and the overview are not.
 */
#include "ai/common/patrol_agent.h"
#include "platform/render/drawing.h"
#include "playtest/driver.h"
#include "playtest/film.h"
#include "playtest/sheet.h"
#include "playtest/survey.h"

namespace zel::playtest {
namespace {

/// Each beat as it will be walked.
void drawRoutes(Overview& overview) {
    const Color enemy{1, 0.75f, 0.1f}, friendly{0.3f, 0.9f, 1};
    for (const Ref<Object>& root : scene::roots()) {
        const Ref<PatrolAgent> agent = root->get<PatrolAgent>();
        if (!agent || !root->isActive()) continue;
        const Color color = root->nameContains("Civilian") || root->tag() == tags::player ? friendly : enemy;
        // A short stroke from where the figure stands towards where it faces, drawn even if it has
        // no beat.
        overview.strokes.push_back({root->position(), root->position() + root->forward() * 1.5f, color, 7});

        // A copy, so that dropping empty points below leaves the agent's own route alone. Without
        // a route, the two single patrol points make the beat.
        std::vector<Ref<Object>> beat = agent->patrolRoute;
        if (beat.empty()) beat = {agent->originPatrolPoint, agent->patrolPoint2};
        std::erase_if(beat, [](const Ref<Object>& point) { return !point; });
        // The remainder closes the loop: points A, B and C give the legs A to B, B to C and C to
        // A. Two points give the way there and the way back.
        for (std::size_t leg = 0; leg < beat.size(); ++leg) {
            const auto corners =
                navigation::findPath(beat[leg]->position(), beat[(leg + 1) % beat.size()]->position()).corners;
            // Starts at the second corner, so a path with fewer than two corners draws nothing.
            for (std::size_t next = 1; next < corners.size(); ++next)
                overview.strokes.push_back({corners[next - 1], corners[next], color, 2});
        }
    }
}

void saveOverview(Driver&, Words& words) {
    const std::string& file = words.next();
    Overview overview;
    if (words.take("below")) overview.ceiling = words.number();
    frameSite(overview);
    drawRoutes(overview);
    render::capture(overview).savePng(file);
}

}  // namespace

void addPictureCommands(Commands& table) {
    table.add("screenshot FILE.png", [](Driver&, Words& words) { render::capture().savePng(words.next()); });
    table.add("overview FILE.png [below HEIGHT]", saveOverview);
    table.add("site NAME [LIGHT]", showSite, Fairness::staging);
    table.add("view FILE.png COLUMN ROW YAW [HEIGHT PITCH]", saveView, Fairness::staging);
    table.add("sheet FILE.png [yaw DEGREES] [pitch DEGREES] [light NAME] [turn] NAME...", saveSheet, Fairness::staging);
    table.add("filmstrip FILE.png [yaw DEGREES] [pitch DEGREES] [light NAME] [turn] SUBJECT CLIP...", saveFilmstrip,
              Fairness::staging);
    table.add("pose OBJECT CLIP TIME", poseObject, Fairness::staging);
}

}  // namespace zel::playtest
