#pragma once

#include "platform/ui.h"

namespace zel {

/// Shows the balance in the text on its object.
class UpdateZadeDirudoDisplay final : public Component {
public:
    static void describe(Type<UpdateZadeDirudoDisplay>& type);

    void updateZadeDirudoDisplay();

private:
    void onStart() override { updateZadeDirudoDisplay(); }
};

/// Shows and hides the free offers.
class MoreZadeDirudoButton final : public ButtonHandler {
public:
    static void describe(Type<MoreZadeDirudoButton>& type) { type.inherit<ButtonHandler>(); }

    void Clicked() override;
};

/// "freeOffer_1", the daily gift, and "freeOffer_2" to "freeOffer_4", which each pay once for opening a link.
class ZadeDirudoPurchaseButton final : public ButtonHandler {
public:
    static void describe(Type<ZadeDirudoPurchaseButton>& type);

    Ref<Text> priceText;

    void Clicked() override;

private:
    void onStart() override;

    int visits = 0;  ///< To the offer's link, since the scene began.
};

}  // namespace zel
