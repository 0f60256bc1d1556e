#pragma once

#include "ai/vehicles/path_carrier.h"

namespace zel {

/// The truck. It stops when it is alarmed, and sags while it has a dead wheel.
class AI_Car final : public PathCarrier {
public:
    static void describe(Type<AI_Car>& type);

    vehicles::Part mainBody, wheelFrontL, wheelFrontR, wheelRear1, wheelRear2;

private:
    void drive() override;
    void halt() override { isRunning = false; }
    bool isAnyPartHit() const override;
    void inspectDamage() override;
    void logHit() override { log::info("Truck Hit"); }

    std::array<vehicles::Part, 4> wheels() const { return {wheelFrontL, wheelFrontR, wheelRear1, wheelRear2}; }

    bool isSagging = false;
};

}  // namespace zel
