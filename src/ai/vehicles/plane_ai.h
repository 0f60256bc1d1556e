#pragma once

#include "ai/vehicles/path_carrier.h"

namespace zel {

/// The cargo plane. Nothing stops it before the end of its path.
class PlaneAI final : public PathCarrier {
public:
    static void describe(Type<PlaneAI>& type);

    bool increaseSpeedAt = false;  ///< From that location on it moves at the second speed.
    float increaseSpeedAtLocation = 0;
    float increaseSpeedValue = 10;
    vehicles::Part vehicleLife, leftProppeler, rightProppeler;

private:
    void drive() override;
    bool isAnyPartHit() const override;
    void inspectDamage() override;
    void logHit() override { log::info("Plane Hit"); }
};

}  // namespace zel
