/*
 * Creates, shows and hides the ads and handles their events. The ads are static, so they outlast
 * the component that first requested them. loadAd makes an ad from its configured unit and a
 * listener, and starts loading it. The interstitial renews itself: its opening pauses the audio,
 * and its closing requests the next one and restores the audio. isNoAds must be settled before the
 * first request, because the rectangle, interstitial and banner requests check it.
 */
#include "state/services/game_ads.h"

#include "platform/audio.h"
#include "platform/content.h"
#include "platform/device.h"
#include "state/game_data.h"
#include "state/text.h"

namespace zel {
namespace {

using enum ads::Event;

// Follows the game's own pause state instead of simply resuming, so the audio stays paused if the
// game is still paused when an ad closes.
void restoreAudio() {
    audio::setPaused(GameDataScript::isGamePaused);
}

void onViewEvent(ads::Event event, const std::string& detail) {
    if (event == loaded) log::info("HandleAdLoaded event received.");
    if (event == failedToLoad) log::info("HandleFailedToReceiveAd event received with message: {}", detail);
    if (event == opening) log::info("HandleAdOpened event received");
    if (event == closed) log::info("HandleAdClosed event received");
    if (event == leavingApplication) log::info("HandleAdLeftApplication event received");
}

void onInterstitialEvent(ads::Event event, const std::string& detail) {
    if (event == loaded) {
        log::info("HandleInterstitialLoaded event received.");
    } else if (event == failedToLoad) {
        restoreAudio();
        log::info("HandleInterstitialFailedToLoad event received with message: {}", detail);
    } else if (event == opening) {
        GoogleAdmobAds::HideBannerAd();
        audio::setPaused(true);
        log::info("HandleInterstitialOpened event received");
    } else if (event == closed) {
        GoogleAdmobAds::ShowBannerAd();
        log::info("HandleInterstitialClosed event received");
        // From here on the shared pointer holds the new ad, so code after this line can no longer
        // reach the closed one through it.
        GoogleAdmobAds::RequestInterstitial();
        restoreAudio();
    } else if (event == leavingApplication) {
        log::info("HandleInterstitialLeftApplication event received");
    }
}

void onRewardedEvent(ads::Event event, const std::string& detail) {
    if (event == loaded) log::info("HandleRewardedAdLoaded event received");
    if (event == failedToLoad) log::info("HandleRewardedAdFailedToLoad event received with message: {}", detail);
    if (event == opening) log::info("HandleRewardedAdOpening event received");
    if (event == failedToShow) log::info("HandleRewardedAdFailedToShow event received with message: {}", detail);
    if (event == closed) log::info("HandleRewardedAdClosed event received");
    if (event == rewardEarned) log::info("HandleRewardedAdRewarded event received for {}", detail);
}

// Loading starts before the caller has stored the result, so a listener should not count on the
// static member already holding this ad.
std::shared_ptr<ads::Ad> loadAd(ads::Format format, std::string_view unitKey, ads::Ad::Listener listener) {
    auto ad = std::make_shared<ads::Ad>(format, content::config(unitKey), std::move(listener));
    ad->load(GoogleAdmobAds::CreateAdRequest());
    return ad;
}

std::string testDevice() {
    return content::config("ads.testDevice");
}

}  // namespace

void GoogleAdmobAds::describe(Type<GoogleAdmobAds>& type) {
    type.shared("isNoAds", isNoAds);
    type.shared("rectangleView", rectangleView);
    type.shared("interstitial", interstitial);
    type.shared("bannerView", bannerView);
    type.shared("rewardedAd", rewardedAd);
}

void GoogleAdmobAds::onStart() {
    // A rectangle left from an earlier start means that the ads exist already. Without ads there
    // is no rectangle, so a later start goes on, but the requests below then do nothing.
    if (rectangleView) return;
    // The test device gets ads even with the no-ads flag set. The device's identifier is put in
    // capitals before the comparison, so the configured one has to be in capitals as well.
    isNoAds = GameDataScript::getNoAdsFlag() && inCapitals(device::uniqueIdentifier()) != testDevice();
    RequestRectangle();
    // The rectangle starts hidden and waits for ShowRectangleAd.
    HideRectangleAd();
    RequestInterstitial();
}

ads::Request GoogleAdmobAds::CreateAdRequest() {
    return {.testDevices = {"SIMULATOR", testDevice()}, .keywords = {"game"}};
}

void GoogleAdmobAds::RequestRectangle() {
    // The view is kept and reused, so a repeated request changes nothing.
    if (!isNoAds && !rectangleView) rectangleView = loadAd(ads::Format::rectangle, "ads.rectangle", onViewEvent);
}

void GoogleAdmobAds::RequestInterstitial() {
    // Unlike the rectangle, an existing interstitial is replaced. The close handler relies on this
    // to put a fresh ad in place of the one just shown.
    if (!isNoAds) interstitial = loadAd(ads::Format::interstitial, "ads.interstitial", onInterstitialEvent);
}

void GoogleAdmobAds::RequestBanner() {
    if (!isNoAds && !bannerView) bannerView = loadAd(ads::Format::banner, "ads.banner", onViewEvent);
}

void GoogleAdmobAds::CreateAndLoadRewardedAd() {
    rewardedAd = loadAd(ads::Format::rewarded, "ads.rewarded", onRewardedEvent);
}

void GoogleAdmobAds::ShowRectangleAd() {
    if (!isNoAds && rectangleView) rectangleView->show();
}

void GoogleAdmobAds::HideRectangleAd() {
    if (!isNoAds && rectangleView) rectangleView->hide();
}

void GoogleAdmobAds::ShowInterstitialAd() {
    if (isNoAds || !interstitial) return;
    // An ad that is still loading is skipped, not waited for. The rectangle is hidden after this
    // check, so it stays up when no interstitial comes.
    if (!interstitial->isLoaded()) return log::info("Interstitial is not ready yet.");
    HideRectangleAd();
    interstitial->show();
}

}  // namespace zel
