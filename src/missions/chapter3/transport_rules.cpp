/*
 * Vehicles here run along splines, and the rules judge them by how far they have come. A cue or a
 * trigger calls setOff, which puts the vehicle at the start of a path; from then on judge reads
 * its location back through distanceCovered and compares it with the point of escape. That
 * location lives in the vehicle's SplineDriver, the state both helpers share, so a second setOff
 * also wipes out the distance covered.
 */
#include "ai/common/triggers.h"
#include "ai/soldier/agent_nav_mesh_script.h"
#include "ai/vehicles/ai_car.h"
#include "ai/vehicles/plane_ai.h"
#include "missions/mission_rule.h"
#include "missions/objectives.h"
#include "platform/spline.h"
#include "world/machines/machine_life_script.h"

namespace zel {
namespace {

// Trucks and planes that have to be stopped.

template <class Vehicle>
void setOff(Vehicle& vehicle, const Ref<Spline>& path) {
    // The location goes back to 0 before the new path is set, because a vehicle may have driven
    // before: the first decoy takes pathR at 13 seconds and pathL at 60. The vehicle must carry a
    // SplineDriver, as the result of get is dereferenced unchecked.
    vehicle.object().setActive(true);
    SplineDriver& driver = *vehicle.template get<SplineDriver>();
    driver.setLocation(0);
    driver.setPath(path);
    vehicle.isRunning = true;
}

float distanceCovered(const Component& vehicle) {
    return vehicle.get<SplineDriver>()->location();
}

class C3_Mission_2_Rules final : public MissionRule {
public:
    static void describe(Type<C3_Mission_2_Rules>& type) {
        SceneLinks(type)
            .numbered("dummyTruck", &C3_Mission_2_Rules::decoys)
            .add("targetTruck", &C3_Mission_2_Rules::targetTruck)
            .add("pathR", &C3_Mission_2_Rules::pathR)
            .add("pathL", &C3_Mission_2_Rules::pathL);
    }

private:
    static constexpr int crewSize = 2;
    static constexpr float escapeLocation = 334;

    void judge() override {
        // Both failures come before the win, so alarming a decoy or destroying the target truck
        // loses even if the second crew member falls in the same pass.
        if (any(decoys, &AI_Car::enemySensed)) return fail("Wrong Truck\nMission Failed!");
        if (targetTruck->isDead) return fail("You destroyed the truck\nMission Failed!");
        if (targetTruck->enemySensed && downCount() >= crewSize) return declareWin();
        if (distanceCovered(*targetTruck) >= escapeLocation) status("The truck got away.\n Mission Failed!");
        chaseIf(isHunted());
        TrucksCue();
    }

    void TrucksCue() {
        // The windows are one second long, and those of the first decoy, 13 to 14 and 60 to 61,
        // lie far apart, so the order of these calls does not matter.
        enableTruckAt(13, *decoys[0], pathR);
        enableTruckAt(62, *decoys[1], pathR);
        enableTruckAt(60, *decoys[0], pathL);
        enableTruckAt(80, *targetTruck, pathR);
    }

    /// A truck that is still on the road misses its cue.
    void enableTruckAt(float second, AI_Car& truck, const Ref<Spline>& road) {
        // A cue is a window because passes do not land on exact seconds. The window spans many
        // passes, and isWaiting keeps a truck that has just left from being put back to location
        // 0.
        if (isBetween(missionMonitor->elapsedTime, second, second + 1) && isWaiting(truck.object()))
            setOff(truck, road);
    }

    std::array<Ref<AI_Car>, 2> decoys;
    Ref<AI_Car> targetTruck;
    Ref<Spline> pathR, pathL;
};

/// The plane comes down because one node of its path does.
class C3_Mission_11_Rules final : public MissionRule {
public:
    static void describe(Type<C3_Mission_11_Rules>& type) {
        SceneLinks(type)
            .add("planeCargo", &C3_Mission_11_Rules::planeCargo)
            .add("pathPlane1", &C3_Mission_11_Rules::pathPlane1)
            .add("leftProppeler", &C3_Mission_11_Rules::leftProppeler)
            .add("rightProppeler", &C3_Mission_11_Rules::rightProppeler);
    }

private:
    static constexpr int steeredNode = 4;
    static constexpr float cruisingHeight = 41;
    static constexpr float crashHeight = -65;
    static constexpr float sinkRate = 2;
    static constexpr float escapeLocation = 1200;

    void judge() override {
        // Each pass closes a share of the remaining gap, so the fall starts fast and flattens out.
        // With a delta of 0.02 the share is 0.04: the first step from 41 towards -65 covers 4.24
        // and gives 36.76.
        lastpathLerpY = lerp(lastpathLerpY, lastpathYValue, sinkRate * time::delta());
        // The horizontal coordinates stay fixed; only the height of the node moves.
        pathPlane1->setNodeLocalPosition(steeredNode, {-356, lastpathLerpY, -100});
        // The margin of 1 lets a plane that is already sinking pass the escape location without
        // counting as escaped.
        const bool isStillUp = pathPlane1->nodePosition(steeredNode).y >= cruisingHeight - 1;
        if (distanceCovered(*planeCargo) >= escapeLocation && isStillUp) return fail("Plane got away,\nMission failed");

        // The new goal takes effect at the lerp of the next pass. Nothing in this class sets it
        // back, so one dead engine is enough and the fall cannot be undone.
        if (isShotOut(leftProppeler) || isShotOut(rightProppeler)) lastpathYValue = crashHeight;
        // The lerp approaches -65 ever more slowly, so the win is taken at -64. At a delta of 0.02
        // that is about 115 passes, or 2.3 seconds after the hit.
        if (lastpathLerpY <= crashHeight + 1) return declareWin();
        chaseIf(isHunted());
        RunPlanesCue();
    }

    // A missing engine, or one whose object is inactive, does not count as shot.
    static bool isShotOut(const Ref<MachineLifeScript>& engine) {
        return engine && engine->isDead && engine->object().isActive();
    }

    void RunPlanesCue() {
        if (isBetween(missionMonitor->elapsedTime, 1, 2)) setOff(*planeCargo, pathPlane1);
    }

    Ref<PlaneAI> planeCargo;
    Ref<Spline> pathPlane1;
    Ref<MachineLifeScript> leftProppeler, rightProppeler;
    float lastpathLerpY = cruisingHeight;
    float lastpathYValue = cruisingHeight;
};

class C3_Mission_16_Rules final : public MissionRule {
public:
    static void describe(Type<C3_Mission_16_Rules>& type) {
        SceneLinks(type)
            .add("planeCargo", &C3_Mission_16_Rules::planeCargo)
            .add("pathPlane1", &C3_Mission_16_Rules::pathPlane1)
            .add("planeTrigger", &C3_Mission_16_Rules::planeTrigger)
            .add("pilotAgent", &C3_Mission_16_Rules::pilotAgent);
    }

private:
    static constexpr float takeOffLocation = 900;

    void judge() override {
        // The escape is tested before the pilot, so downing her once the plane has reached 900 no
        // longer wins.
        if (distanceCovered(*planeCargo) >= takeOffLocation) return fail("Plane got away,\nMission failed!");
        if (isDown(pilotAgent->get<LifeScript>())) return declareWin();
        chaseIf(isHunted());
        // After boarding, the pilot's object is inactive, which stops this message from covering
        // the one about the plane.
        if (isHunted() && pilotAgent->object().isActive()) {
            pilotAgent->isOnOnePosition = false;
            status("Alarm on, pilot is running \ntowards the cargo Plane.");
        }
        // Reads the trigger and clears it in one step, so one firing is handled once. Without the
        // isRunning test below, a second firing would send a moving plane back to location 0.
        if (!std::exchange(planeTrigger->isTriggered, false)) return;
        pilotAgent->object().setActive(false);
        status("Cargo plane is starting to move.");
        planeCargo->object().setActive(true);
        if (!planeCargo->isRunning) setOff(*planeCargo, pathPlane1);
    }

    Ref<PlaneAI> planeCargo;
    Ref<Spline> pathPlane1;
    Ref<SeenTrigger> planeTrigger;
    Ref<AgentNavMeshScript> pilotAgent;
};

}  // namespace

void addChapter3TransportRules(Registry& types) {
    types.add<C3_Mission_2_Rules>("C3_Mission_2_Rules");
    types.add<C3_Mission_11_Rules>("C3_Mission_11_Rules");
    types.add<C3_Mission_16_Rules>("C3_Mission_16_Rules");
}

}  // namespace zel
