#include "platform/render/drawing.h"
#include "playtest/driver.h"
#include "playtest/film.h"
#include "playtest/sheet.h"
#include "playtest/survey.h"

namespace zel::playtest {
namespace {

void saveOverview(Driver&, Words& words) {
    const std::string& file = words.next();
    Overview overview;
    if (words.take("below")) overview.ceiling = words.number();
    frameSite(overview);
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
