/*
 * Pays out free credit and shows the balance. An offer button finds out what it is from its
 * object's name: the daily gift is left to the `ZM_OpenIAB` object, while link offers come from a
 * small table and keep a saved flag once paid. The press counter lives in the button, so it starts
 * again with the scene, but the flag does not.
 */
#include "menus/shop/offers.h"

#include "menus/hud.h"
#include "platform/content.h"
#include "platform/device.h"
#include "state/dialogs/pop.h"
#include "state/game_data.h"
#include "state/services/free_credits.h"
#include "state/text.h"

namespace zel {
namespace {

constexpr std::string_view dailyOffer = "freeOffer_1";
constexpr int dailyGift = 500;
constexpr std::string_view waiting = "Waiting...";
constexpr std::string_view taken = "Offer Taken";

struct LinkOffer {
    std::string_view button;
    std::string_view flag;
    int gift;
    int visitsNeeded;
    std::array<std::string_view, 2> links;  ///< Keys of the configuration.
};

constexpr LinkOffer linkOffers[] = {
    {"freeOffer_2", "FacebookLike", 2000, 1, {"links.socialApp", "links.socialWeb"}},
    {"freeOffer_3", "NewGameRating", 9000, 2, {"links.store"}},
    {"freeOffer_4", "TwitterFollow", 9000, 1, {"links.followApp", "links.followWeb"}},
};

// Null for the daily offer too, which has no row; `Clicked` counts on that to stop after the gift.
const LinkOffer* findLinkOffer(std::string_view button) {
    const auto found = std::ranges::find(linkOffers, button, &LinkOffer::button);
    return found == std::end(linkOffers) ? nullptr : found;
}

// The result is dereferenced at once, so the scene must hold an object named "OpenIAB".
ZM_OpenIAB& gameIAB() {
    return *scene::find<ZM_OpenIAB>("OpenIAB");
}

}  // namespace

void UpdateZadeDirudoDisplay::describe(Type<UpdateZadeDirudoDisplay>& type) {
    type.message("updateZadeDirudoDisplay", &UpdateZadeDirudoDisplay::updateZadeDirudoDisplay);
}

void UpdateZadeDirudoDisplay::updateZadeDirudoDisplay() {
    const char* const prefix = name() == "ZadeDirudoTextDialog" ? "ZadeDirudo: " : "TP: ";
    get<Text>()->text = prefix + groupedText(GameDataScript::getRemainingZadeDirudo());
}

void MoreZadeDirudoButton::Clicked() {
    const Vec3 parkingPlace{-8.47f, -5.98f, -0.75f};
    Object& panel = menu::hudObject("MoreZadeDirudo");
    // A local x of exactly 0 is taken to mean that the panel is open.
    if (panel.localPosition().x == 0) {
        parkDialog(*this, panel, parkingPlace);
    } else {
        showDialog(panel);
    }
}

void ZadeDirudoPurchaseButton::describe(Type<ZadeDirudoPurchaseButton>& type) {
    type.inherit<ButtonHandler>();
    type.field("priceText", &ZadeDirudoPurchaseButton::priceText).required();
}

void ZadeDirudoPurchaseButton::onStart() {
    if (name() == dailyOffer) {
        priceText->text = gameIAB().checkFreeDailyCredit() ? "+500 ZadeDirudo" : waiting;
    } else if (const LinkOffer* offer = findLinkOffer(name())) {
        if (GameDataScript::getFreeTPAcquired(offer->flag)) priceText->text = taken;
    }
}

void ZadeDirudoPurchaseButton::Clicked() {
    if (name() == dailyOffer) {
        gameIAB().freeDailyCredit(dailyGift);
        priceText->text = waiting;
    }
    const LinkOffer* offer = findLinkOffer(name());
    if (!offer) return;
    for (const std::string_view link : offer->links) {
        // An offer with one link leaves the second slot empty.
        if (!link.empty()) device::openLink(content::config(link));
    }
    // The count goes up before it is compared: "freeOffer_3" needs 2 visits, so its first press
    // just opens the link and the second one pays. Later presses still open the link but stop at
    // the saved flag.
    if (++visits < offer->visitsNeeded || GameDataScript::getFreeTPAcquired(offer->flag)) return;
    gameIAB().freeCredit(offer->gift);
    GameDataScript::setFreeTPAcquired(offer->flag);
    priceText->text = taken;
}

}  // namespace zel
