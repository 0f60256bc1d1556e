/*
 * Plays the part of an ad network with overlay panels: loading answers on a later frame, and it
 * succeeds whenever the unit is not empty. Ads that leave the screen free appear once they are
 * both wanted and loaded, in whichever order that happens. Those that cover it must already be
 * loaded when shown.
 */
#include "platform/ads.h"

#include "platform/phone/answers.h"
#include "platform/phone/overlay.h"

namespace zel::ads {
namespace {

/// By format.
constexpr std::array panelPrefabs{"ad_rectangle", "ad_banner", "ad_full_screen", "ad_full_screen"};

/// Calls the member if the ad still exists, and keeps it alive meanwhile: a listener may drop it.
std::function<void()> whileAlive(Ad& ad, void (Ad::*member)()) {
    // The ad must be owned by a shared_ptr by now; otherwise the weak pointer is empty and the
    // callback does nothing.
    return [weak = ad.weak_from_this(), member] {
        if (const std::shared_ptr<Ad> alive = weak.lock()) (*alive.*member)();
    };
}

}  // namespace

Ad::Ad(Format adFormat, std::string unitId, Listener eventListener)
    : format(adFormat), unit(std::move(unitId)), listener(std::move(eventListener)) {}

void Ad::load(const Request&) {
    answerLater(whileAlive(*this, &Ad::finishLoading));
}

void Ad::finishLoading() {
    loaded = !unit.empty();
    if (!loaded) return listener(Event::failedToLoad, "No ad unit is configured.");
    listener(Event::loaded, "");
    if (wanted) openPanel();
}

void Ad::show() {
    if (!coversScreen()) {
        wanted = true;
        if (loaded) openPanel();
    } else if (std::exchange(loaded, false)) {
        // Showing uses up the load, so a second show without another load reports failedToShow.
        openPanel();
        listener(Event::opening, "");
    } else {
        listener(Event::failedToShow, "The ad is not loaded.");
    }
}

void Ad::hide() {
    wanted = false;
    if (panel) panel->destroy();
    panel.reset();
}

void Ad::openPanel() {
    if (panel) return;
    Overlay& overlay = Overlay::open(panelPrefabs[static_cast<std::size_t>(format)]);
    overlay.closed = whileAlive(*this, &Ad::close);
    overlay.acted = whileAlive(*this, &Ad::follow);
    panel = overlay.object();
    panel->descendant("Unit")->get<Text>()->text = unit;
}

void Ad::follow() {
    // A covering ad has already sent opening from show, and sends closed from close.
    if (!coversScreen()) listener(Event::opening, "");
    listener(Event::leavingApplication, "");
    if (!coversScreen()) listener(Event::closed, "");
}

void Ad::close() {
    hide();
    if (format == Format::rewarded) listener(Event::rewardEarned, "1 reward");
    listener(Event::closed, "");
}

}  // namespace zel::ads
