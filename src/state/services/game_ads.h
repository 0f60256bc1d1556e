#pragma once

#include "platform/ads.h"

namespace zel {

/// Creates the run's ads when the title scene starts: a rectangle for the pause menu, and an interstitial for the
/// mission list.
class GoogleAdmobAds final : public Component {
public:
    static void describe(Type<GoogleAdmobAds>& type);

    static inline bool isNoAds = false;

    static void ShowRectangleAd();
    static void HideRectangleAd();
    static void ShowInterstitialAd();
    // The game shows no banner; these mark the places where one would come and go.
    static void ShowBannerAd() {}
    static void HideBannerAd() {}

    static void RequestRectangle();
    static void RequestInterstitial();
    static void RequestBanner();
    static void CreateAndLoadRewardedAd();
    static ads::Request CreateAdRequest();
    // For an ads client that announces a close beforehand, as ours does not.
    static void HandleAdClosing() { log::info("HandleAdClosing event received"); }
    static void HandleInterstitialClosing() { log::info("HandleInterstitialClosing event received"); }

private:
    void onStart() override;

    static inline std::shared_ptr<ads::Ad> rectangleView;
    static inline std::shared_ptr<ads::Ad> interstitial;
    static inline std::shared_ptr<ads::Ad> bannerView;
    static inline std::shared_ptr<ads::Ad> rewardedAd;
};

}  // namespace zel
