/*
 * Brings the mission selection scene in and out. The entrance places the side panels and the
 * briefing away from their final places, slides the panels in, unfolds the briefing and then pops
 * in the buttons; the exit returns the panels to the same starting x. ScaleDescription needs no
 * instance, so the mission rows call it too when a mission is clicked.
 */
#include "menus/screens/mission_select_screen.h"

namespace zel {
namespace {

const Vec3 selectPanelAway{-7, 0.01f, 1.79f};
const Vec3 descriptionPanelAway{6, 1.67f, 0.4f};
const Vec2 descriptionPlace{0.24f, -0.16f};
constexpr float behindCamera = -9;
constexpr TweenOptions panelSlide = menu::motion(0.5f, Ease::easeInOutExpo);

}  // namespace

void MisionSelectEffects::describe(Type<MisionSelectEffects>& type) {
    type.field("mainPanel", &MisionSelectEffects::mainPanel).required();
    type.field("selectPanel", &MisionSelectEffects::selectPanel).required();
    type.field("descriptionPanel", &MisionSelectEffects::descriptionPanel).required();
    type.field("nextButton", &MisionSelectEffects::nextButton).required();
    type.field("backButton", &MisionSelectEffects::backButton).required();
    type.field("descriptionText", &MisionSelectEffects::descriptionText).required();
    type.field("circlePlane", &MisionSelectEffects::circlePlane).required();
    type.message("ActionPressEffect", &MisionSelectEffects::ActionPressEffect);
}

void MisionSelectEffects::onStart() {
    selectPanel->setLocalPosition(selectPanelAway);
    descriptionPanel->setLocalPosition(descriptionPanelAway);
    // The initial selection only writes the text, so the briefing stays back here until
    // ScaleDescription sets its depth to 0.
    descriptionText->setLocalPosition({descriptionPlace, behindCamera});

    ZoomInMainPanel(mainPanel);
    slide(0.3f, selectPanel, {.x = -2.37f}, panelSlide);
    slide(0.3f, descriptionPanel, {.x = -0.65f}, panelSlide);
    // The panels start at 0.3 s and take 0.5 s, so they have been at rest since 0.8 s when the
    // text unfolds.
    after(1.4f, [this] { ScaleDescription(*descriptionText); });
    popIn(1.8f, backButton);
    popIn(2.2f, nextButton);
}

void MisionSelectEffects::ScaleDescription(Object& text) {
    // Place and scale are both set outright, so this works for the first showing and for a text
    // already in place.
    text.setLocalPosition({descriptionPlace, 0});
    text.setLocalScale({1, 0.3f, 1});
    tween::scaleTo(text, {.y = 1}, menu::motion(0.3f));
}

void MisionSelectEffects::ActionPressEffect() {
    ZoomOutMainPanel(mainPanel);
    slide(0.02f, selectPanel, {.x = selectPanelAway.x}, panelSlide);
    slide(0, descriptionPanel, {.x = descriptionPanelAway.x}, panelSlide);
    popOut(0.1f, backButton);
    popOut(0.1f, nextButton);
    // Starts at once and, at 0.8 s, is the longest move of the exit; a scene change has to wait at
    // least that long for it to finish.
    tween::moveTo(*circlePlane, {.z = -20}, menu::motion(0.8f, Ease::easeInExpo));
}

}  // namespace zel
