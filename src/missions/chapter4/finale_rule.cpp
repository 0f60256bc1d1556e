/*
 * Runs a mission as a chain of steps, each set off by the state of the scene. Two figures are
 * placed at random in two rooms, one trigger opens both rooms, and the boss's death brings a
 * saucer. Once his body is high enough, a second trigger is enabled, and that one starts the
 * cut-scene that ends in the win. judge() goes through the whole chain on every frame, so a step
 * that must happen once needs a guard of its own.
 */
#include "ai/common/triggers.h"
#include "ai/soldier/agent_nav_mesh_script.h"
#include "ai/vehicles/ufo.h"
#include "missions/mission_rule.h"
#include "missions/objectives.h"
#include "player/body/rpg_charachter_script.h"
#include "player/tags.h"
#include "world/doors/room_door_script.h"
#include "world/scripted/cinematic_cameras.h"

namespace zel {
namespace {

/// The boss dies, a saucer takes his body away, and the king wakes to find who has saved him.
class C4_Mission_20_Rules final : public MissionRule {
public:
    static void describe(Type<C4_Mission_20_Rules>& type) {
        SceneLinks(type)
            .add("greyAlien", &C4_Mission_20_Rules::greyAlien)
            .add("kingHalvard", &C4_Mission_20_Rules::kingHalvard)
            .add("kingHalvardFake", &C4_Mission_20_Rules::kingHalvardFake)
            .numbered("kingPos", &C4_Mission_20_Rules::kingPlaces)
            .numbered("kingOutPos", &C4_Mission_20_Rules::kingWalks)
            .numbered("door", &C4_Mission_20_Rules::doors)
            .add("seenTriggerKing", &C4_Mission_20_Rules::seenTriggerKing)
            .add("seenTriggerKingFinal", &C4_Mission_20_Rules::seenTriggerKingFinal)
            .add("ufoShip", &C4_Mission_20_Rules::ufoShip)
            .add("ufoEndPos", &C4_Mission_20_Rules::ufoEndPos)
            .add("mainPlayer", &C4_Mission_20_Rules::mainPlayer)
            .add("mainPlayerFemale", &C4_Mission_20_Rules::mainPlayerFemale)
            .add("kingsGuards", &C4_Mission_20_Rules::kingsGuards)
            .add("cinematicCameras", &C4_Mission_20_Rules::cinematicCameras);
    }

private:
    // Heights of the dead boss. Below 10 the saucer is switched on, above 20 the final trigger is
    // enabled, and in between neither happens.
    static constexpr float saucerComesBelow = 10;
    static constexpr float bodyIsGoneAbove = 20;
    // Seconds into the cut-scene.
    static constexpr float meetingAt = 6;
    static constexpr float endAt = 24;

    void prepare() override {
        // The result must be 0 or 1, as both rooms index arrays of two: 0 puts the king in room 0
        // and the other in room 1 - 0 = 1.
        const int kingsRoom = gameRandom().rangeInt(0, 2);
        lodge(*kingHalvard, kingsRoom);
        lodge(*kingHalvardFake, 1 - kingsRoom);
    }

    void setUp() override { missionMonitor->needDialogText = true; }

    void judge() override {
        if (isExtracted()) return;
        chaseIf(isSeen() && !greyAlien->isDead);
        // For a dead player the chain stops here, so neither the cut-scene nor its win can follow.
        if (mainPlayer->get<LifeScript>()->isDead) return;
        if (isRemoved(kingHalvardFake)) replaceGuards();
        // The king's death is tested before the cut-scene, and the return keeps a failed mission
        // from being won below.
        if (kingHalvard->get<LifeScript>()->isDead) {
            fail("King Halvard VI died.\n Mission Failed!");
            return failMusic();
        }
        if (seenTriggerKingFinal->isTriggered) playCutScene();
        // The first door stands for both, since openKingsRooms() opens them together.
        if (seenTriggerKing->isTriggered && !doors[0]->isOpen) openKingsRooms();
        if (greyAlien->isDead) collectBody();
    }

    void lodge(AgentNavMeshScript& king, int room) {
        king.object().setPosition(kingPlaces[room]->position());
        // Both patrol points are the same place, so they give him one spot to go to and no route
        // between two.
        king.originPatrolPoint = king.patrolPoint2 = kingWalks[room];
    }

    void openKingsRooms() {
        for (const auto& door : doors) door->OpenDoor();
        kingHalvard->object().setActive(true);
        kingHalvardFake->object().setActive(true);
    }

    /// The first two guards come in, and every other one turns into a copy of the first.
    void replaceGuards() {
        constexpr std::size_t hiddenGuards = 2;
        // This is called on every frame once the impostor is gone. The third guard serves as the
        // marker: the first pass destroys it, and its empty reference stops the later ones. Guard
        // 0 must exist because it is the model for the copies.
        if (kingsGuards.size() <= hiddenGuards || !kingsGuards[hiddenGuards] || !kingsGuards[0]) return;
        // Of five guards, 0 and 1 are switched on, and 2, 3 and 4 are replaced. Going upwards
        // matters: guard 0 is active before it is copied, and the copies get no setActive() of
        // their own.
        for (std::size_t index = 0; index < kingsGuards.size(); ++index) {
            const Ref<Object>& guard = kingsGuards[index];
            if (!guard) continue;
            guard->setActive(index < hiddenGuards);
            if (index < hiddenGuards) continue;
            scene::copy(*kingsGuards[0], guard->position(), guard->rotation());
            guard->destroy();
        }
    }

    void collectBody() {
        const float height = greyAlien->position().y;
        if (height > bodyIsGoneAbove) seenTriggerKingFinal->EnableTrigger(true);
        if (height < saucerComesBelow) {
            ufoShip->object().setActive(true);
            gameMusic->StopMusic();
            normalMusic();
        }
        // The saucer leaves only after it has been switched on and the body has been switched off.
        if (ufoShip->object().isActive() && !greyAlien->object().isActive()) ufoShip->followObject = ufoEndPos;
    }

    void playCutScene() {
        timer_cinematicDelay += time::delta();
        // beginCutScene() sets the clock to zero, so the time added just above for the first frame
        // does not count.
        if (cutScene.when(true)) beginCutScene();
        if (timer_cinematicDelay > endAt) declareWin();
        // Runs on each frame between 6 and 7 seconds, which keeps the two facing each other for
        // that second.
        if (timer_cinematicDelay > meetingAt && timer_cinematicDelay < meetingAt + 1) meet();
    }

    void beginCutScene() {
        kingHalvard->get<LifeScript>()->WakeUp();
        // With both points on her, the king's patrol leads him to her until meet() switches his
        // script off.
        kingHalvard->originPatrolPoint = kingHalvard->patrolPoint2 = mainPlayerFemale->object();
        status("");
        SwitchToFemale();
        // Must follow SwitchToFemale(), which puts her where the player stood and would otherwise
        // overwrite this position.
        mainPlayerFemale->object().setPosition(cinematicCameras->playerTransform->position());
        cinematicCameras->KingWakeUpCam();
        missionMonitor->disableAllHUD();
        timer_cinematicDelay = 0;
    }

    void meet() {
        kingHalvard->setEnabled(false);
        kingHalvard->object().lookAt(mainPlayerFemale->position());
        mainPlayerFemale->object().lookAt(kingHalvard->position());
        mainPlayerFemale->StartIdle();
        // The check is needed because meet() runs many times, and each call would otherwise start
        // the cinematic again.
        if (!cinematicCameras->isCinematicPlaying) cinematicCameras->PlayCinematic();
    }

    void SwitchToFemale() {
        Object& daughter = mainPlayerFemale->object();
        daughter.setPosition(mainPlayer->position());
        daughter.setRotation(mainPlayer->rotation());
        daughter.setActive(true);
        mainPlayer->setActive(false);
        // The player is looked up by this name elsewhere, as in EndShotRule::findCameras(), so the
        // new body takes it over and the old one has to give it up.
        daughter.setName(std::string(mainPlayerName));
        mainPlayer->setName("MainPlayerXX");
        mainPlayerFemale->BackToIdleAnim();
    }

    Ref<LifeScript> greyAlien;
    Ref<AgentNavMeshScript> kingHalvard, kingHalvardFake;
    Objects<2> kingPlaces, kingWalks;
    std::array<Ref<RoomDoorScript>, 2> doors;
    Ref<SeenTrigger> seenTriggerKing, seenTriggerKingFinal;
    Ref<UFOmodule> ufoShip;
    Ref<Object> ufoEndPos;
    Ref<Object> mainPlayer;
    Ref<RpgCharachterScript> mainPlayerFemale;
    std::vector<Ref<Object>> kingsGuards;
    Ref<CinematicCamerasKingAndPlayer> cinematicCameras;
    Once cutScene;
    float timer_cinematicDelay = 0;
};

}  // namespace

void addChapter4FinaleRule(Registry& types) {
    types.add<C4_Mission_20_Rules>("C4_Mission_20_Rules");
}

}  // namespace zel
