#pragma once

#include "platform/ui.h"

namespace zel {

/// The invitation to the game's social page: on "buttons_facebook", and on its dialog's "OKButton" and "CancelButton".
class FacebookLikeButton final : public ButtonHandler {
public:
    static void describe(Type<FacebookLikeButton>& type);

    Ref<Object> facebookDialog;

    void Clicked() override;

private:
    void showFacebookdialog();
    void hideDialog();
    static void showFacebookPage();
};

}  // namespace zel
