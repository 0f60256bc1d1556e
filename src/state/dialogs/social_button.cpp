/*
 * One handler class serves three buttons and tells them apart by object name, so renaming a button
 * in the scene leaves it without effect. The dialog is moved in and out by the shared pop
 * functions.
 */
#include "state/dialogs/social_button.h"

#include "platform/content.h"
#include "platform/device.h"
#include "state/dialogs/pop.h"

namespace zel {
namespace {

const Vec3 parkingPlace{9, -6, -0.78f};

}  // namespace

void FacebookLikeButton::describe(Type<FacebookLikeButton>& type) {
    type.inherit<ButtonHandler>();
    type.field("facebookDialog", &FacebookLikeButton::facebookDialog).required();
}

void FacebookLikeButton::Clicked() {
    if (name() == "buttons_facebook") showFacebookdialog();
    if (name() == "OKButton") showFacebookPage();
    // "OKButton" passes this test as well as the one before, so it opens the page and then parks
    // the dialog.
    if (name() == "OKButton" || name() == "CancelButton") hideDialog();
}

void FacebookLikeButton::showFacebookdialog() {
    showDialog(*facebookDialog);
}

void FacebookLikeButton::hideDialog() {
    parkDialog(*this, *facebookDialog, parkingPlace);
}

void FacebookLikeButton::showFacebookPage() {
    device::openLink(content::config("links.socialApp"));
    device::openLink(content::config("links.socialWeb"));
}

}  // namespace zel
