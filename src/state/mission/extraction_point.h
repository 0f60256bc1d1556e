#pragma once

#include "state/mission/mission_tally.h"

namespace zel {

/// The zone that ends a mission in success when the player walks in.
class ExtractionPointScript final : public Component {
public:
    static void describe(Type<ExtractionPointScript>& type);

    /// A rule sets this itself when its objective counts as the extraction.
    static inline bool& isExtracted = tally.isExtracted;

    Ref<Object> xMark;
    bool openAtLoad = true;  ///< The rule has the last word, in its start.

    void enableExtraction(bool set);

private:
    void onCreate() override;
    void onTriggerEnter(const Collider& other) override;
};

}  // namespace zel
