#pragma once

#include "platform/animation.h"
#include "platform/audio.h"
#include "platform/render.h"

namespace zel {

/// A sleeper's pod, which only a rule opens.
class CryoPodScirpt final : public Component {
public:
    static void describe(Type<CryoPodScirpt>& type);

    Ref<Particles> smokeEffect;
    bool isOpen = false;

    void OpenDoor();
    void CloseDoor();
    void CloseDoorSilent();
};

/// A cage that shuts behind one named monster.
class MonsterTrap final : public Component {
public:
    static void describe(Type<MonsterTrap>& type);

    Ref<Animation> doorAnim;
    Ref<Object> navMeshCover1;  ///< Blocks the doorway while the cage is shut.
    std::string triggerName = "AI_Monster_Crawler";
    Sound openSound;
    bool isOpen = true;

    bool isMonsterTrapped = false;
    bool isPlayerTrapped = false;

    void OpenTrap();
    void CloseTrap();
    void CloseTrapSilent() { moveDoor(false); }
    void EnableNavBlocks(bool on) { navMeshCover1->setActive(on); }

private:
    void onStart() override;
    void onTriggerEnter(const Collider& other) override;
    void onTriggerStay(const Collider& other) override;
    void moveDoor(bool open);
};

}  // namespace zel
