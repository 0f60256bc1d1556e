#pragma once

#include "platform/scene.h"
#include "platform/step_timer.h"

namespace zel {

/// Sent to a listener with a `NoiseLevel` as an int.
constexpr std::string_view soundSenseMessage = "SoundSenseMsg";

enum NoiseLevel { minorNoise = 1, majorNoise = 2 };

struct NoiseKind;

/// A noise left in the world. It tells those in range, clears weaker noises away, and stays a while so that they can
/// come and look. Its kind is its template's name.
class SoundFlagExpireScript final : public Component {
public:
    static void describe(Type<SoundFlagExpireScript>& type);

    static inline int gunfireTagsCount = 0;

    float expiration = 10;  ///< Seconds.
    float audibleRange = 10;
    bool isActiveNotify = false;  ///< Tells again every seven seconds.
    int gunfireTagsLimit = 10;    ///< With this many gunfire flags about, each lasts only a second.

private:
    void onStart() override;
    void onStep() override;
    void onLateFrame() override;
    void onDestroy() override;

    void removeWeakerFlags() const;
    void tellAllies() const;
    void tellEnemies() const;
    void tell(Object& listener) const;

    const NoiseKind* kind = nullptr;  ///< Known from the start on.
    StepTimer expireCount;
    StepTimer notifyCount{stepsIn(7)};
};

}  // namespace zel
