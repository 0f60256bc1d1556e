/*
 * Sells ammunition one unit at a time and slides the ammunition panel in and out. The object's
 * name picks the stock that a button sells, and the price is read from its cost label. Clicks and
 * held presses both end in GetAmmo, which checks sale, price, capacity and TP, adds one unit and
 * has the displays refreshed. A full stock or too few TP gives an error sound and bounces the
 * texts concerned.
 */
#include "menus/shop/ammo_button.h"

#include "menus/side_panels.h"
#include "state/text.h"

namespace zel {
namespace {

// Both counts are in calls of onStep, not in seconds.
constexpr int stepsToFirstRepeat = 28;
constexpr int stepsBetweenRepeats = 8;

}  // namespace

void GetAmmoButtonScript::describe(Type<GetAmmoButtonScript>& type) {
    type.inherit<ButtonHandler>();
    type.field("maxAmmoText", &GetAmmoButtonScript::maxAmmoText).required();
    type.field("remainingAmmoText", &GetAmmoButtonScript::remainingAmmoText).required();
    type.field("costText", &GetAmmoButtonScript::costText).required();
    type.field("remainingTPText", &GetAmmoButtonScript::remainingTPText).required();
    type.field("clickSound", &GetAmmoButtonScript::clickSound);
    type.field("errorSOund", &GetAmmoButtonScript::errorSOund);
    type.message("updateAmmoCounts", &GetAmmoButtonScript::updateAmmoCounts);
}

const shop::Stock* GetAmmoButtonScript::stock() const {
    // Null when no stock names this button, so callers test the result.
    const auto found = std::ranges::find(shop::stocks::all, name(), &shop::Stock::button);
    return found == shop::stocks::all.end() ? nullptr : *found;
}

std::optional<int> GetAmmoButtonScript::unitCost() const {
    // The price is the third word: "Cost : 250" gives 250. With fewer words there is no price, and
    // GetAmmo buys nothing.
    const std::vector<std::string> words = splitText(costText->text, ' ');
    return words.size() > 2 ? parseInt(words[2]) : std::nullopt;
}

void GetAmmoButtonScript::updateAmmoCounts() {
    // Written before the stock is looked up, so a button without one still shows the TP.
    remainingTPText->text = "TP: " + groupedText(GameDataScript::getRemainingZadeDirudo());
    const shop::Stock* sold = stock();
    if (!sold) return;
    menu::setUsable(object(), sold->isOnSale());
    maxAmmoText->text = fmt::format("MAX: {}", sold->capacity());
    remainingAmmoText->text = std::to_string(sold->count());
    // Compared by address, so stocks::all has to point to this very object and not to a copy.
    const Color usual = sold == &shop::stocks::bombs ? menu::colors::white : menu::colors::black;
    remainingAmmoText->color = sold->count() < sold->capacity() ? usual : menu::colors::red;
}

void GetAmmoButtonScript::GetAmmo() {
    const shop::Stock* sold = stock();
    const std::optional<int> cost = unitCost();
    if (!sold || !cost || !sold->isOnSale()) return;
    if (sold->count() >= sold->capacity()) return springRemainingAmmo();
    // The debit comes last of the checks because it takes the TP when it succeeds; asked earlier,
    // it would charge for a unit that a full stock cannot hold.
    if (!GameDataScript::debitZadeDirudo(*cost)) return springRemainingTP();

    sold->add(1);
    // Takes back the red that springRemainingTP leaves after a refusal.
    remainingTPText->color = menu::colors::white;
    menu::playSound(clickSound);
    menu::refresh("updateAmmoCounts");
    menu::refresh("updateZadeDirudoDisplay");
}

void GetAmmoButtonScript::springRemainingAmmo() {
    menu::playSound(errorSOund);
    menu::bounce(remainingAmmoText->object(), Vec3{1.3f});
    menu::bounce(maxAmmoText->object(), Vec3{1.2f});
}

void GetAmmoButtonScript::springRemainingTP() {
    remainingTPText->color = menu::colors::red;
    menu::playSound(errorSOund);
    menu::bounce(remainingTPText->object(), Vec3{1.2f});
}

void GetAmmoButtonScript::Clicked() {
    // Ends the hold before buying, so a click buys one unit and no repeats follow.
    isLongPress = false;
    GetAmmo();
}

void GetAmmoButtonScript::ButtonDown() {
    isLongPress = true;
    // Pressing buys nothing yet; it only loads the longer first wait, so a short press ends as a
    // single click.
    longPressCount = stepsToFirstRepeat;
}

void GetAmmoButtonScript::ButtonReleased() {
    log::info("Button Up");
    isLongPress = false;
}

void GetAmmoButtonScript::onStep() {
    // The count falls only while the button is held, as the first test ends the condition
    // otherwise. A held button buys on step 28, then on 36, 44 and so on.
    if (!isLongPress || --longPressCount > 0) return;
    longPressCount = stepsBetweenRepeats;
    GetAmmo();
}

void ShowHideGetAmmoScript::Clicked() {
    using namespace menu::side_panel;
    if (isInView(ammunition)) {
        slideOut(ammunition);
    } else {
        slideIn(ammunition);
    }
    // Done in both cases, so opening the ammunition panel also sends the equipment panel away.
    slideOut(equipment);
}

}  // namespace zel
