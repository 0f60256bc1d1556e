#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "platform/scene.h"

/// Stands in for an ads client. With an empty unit identifier a load fails; otherwise the ad is a labelled panel.
namespace zel::ads {

enum class Format { rectangle, banner, interstitial, rewarded };
enum class Event { loaded, failedToLoad, opening, failedToShow, closed, leavingApplication, rewardEarned };

struct Request {
    std::vector<std::string> testDevices;
    std::vector<std::string> keywords;
};

/// Rectangles and banners stay at the top of the screen until they are hidden. The other formats cover it until the
/// player closes them, and show once for each load.
class Ad : public std::enable_shared_from_this<Ad> {
public:
    /// `detail` is the reason of a failure, or the amount and type of a reward.
    using Listener = std::function<void(Event event, const std::string& detail)>;

    Ad(Format adFormat, std::string unitId, Listener eventListener);
    ~Ad() { hide(); }

    /// Answers on a later frame.
    void load(const Request& request);
    bool isLoaded() const { return loaded; }
    void show();
    void hide();

private:
    bool coversScreen() const { return format == Format::interstitial || format == Format::rewarded; }
    void finishLoading();
    void openPanel();
    /// The player has tapped the ad itself.
    void follow();
    void close();

    Format format;
    std::string unit;
    Listener listener;
    bool loaded = false;
    bool wanted = false;  ///< A view that was shown while loading appears once it has loaded.
    Ref<Object> panel;
};

}  // namespace zel::ads
