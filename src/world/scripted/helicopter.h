/*
 * Separates the state of the helicopter, held in HelicopterMain, from the volumes that change it.
 * A volume holds a reference to the main script, lets through the visitor named there, and leaves
 * the effect to its subclass.
 */
#pragma once

#include "platform/render.h"

namespace zel {

/// The helicopter in which a fleeing target escapes.
class HelicopterMain final : public Component {
public:
    static void describe(Type<HelicopterMain>& type);

    Ref<Particles> oMark;
    Ref<Particles> groundMark;
    bool isStartEngine = false;
    // Independent of isStartEngine: the flight does not wait for the engine.
    bool isTakeOff = false;
    // Compared whole with the collider's name, for both kinds of volume.
    std::string goNameToExtract = "AI_Enemy_GermanGeneral";
    Ref<Object> flightPoint;

private:
    void onStart() override;
    void onFrame() override;
    void runEngine();
    void fly();

    float lerpEngineVolume = 0;
};

/// A volume that waits for the helicopter's passenger.
class HelicopterVolume : public Component {
public:
    static void describe(Type<HelicopterVolume>& type);

    Ref<HelicopterMain> mainScript;

private:
    // Final, so a subclass cannot pass over the name test.
    void onTriggerEnter(const Collider& other) final;
    virtual void receive(Object& passenger) = 0;
};

class HelicopterEngineStart final : public HelicopterVolume {
public:
    static void describe(Type<HelicopterEngineStart>& type) { type.inherit<HelicopterVolume>(); }

private:
    void receive(Object&) override { mainScript->isStartEngine = true; }
};

class HelicopterFlightStart final : public HelicopterVolume {
public:
    static void describe(Type<HelicopterFlightStart>& type) { type.inherit<HelicopterVolume>(); }

private:
    void receive(Object& passenger) override;
};

}  // namespace zel
