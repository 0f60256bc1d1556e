#pragma once

#include "platform/scene.h"

namespace zel {

/// The free ZadeDirudo of the shop's offers, on the object "OpenIAB". Its sound source holds the credit sound.
class ZM_OpenIAB final : public Component {
public:
    /// Whether a day has passed since the last daily credit.
    bool checkFreeDailyCredit() const;
    bool freeDailyCredit(int value);
    void freeCredit(int value);
};

}  // namespace zel
