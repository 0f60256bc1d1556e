/*
 * Fills a registry with the mission rules of the training and of the chapters, by passing it
 * through one function for each group of rules in the order written.
 */
#include "missions/types.h"

namespace zel {

// The rule classes are private to the files of their chapters.
void addTrainingCourseRules(Registry& types);
void addTrainingDrillRules(Registry& types);
void addChapter1MutantRules(Registry& types);
void addChapter1OutpostRules(Registry& types);
void addChapter2RaidRules(Registry& types);
void addChapter2TankRules(Registry& types);
void addChapter3MachineRules(Registry& types);
void addChapter3TransportRules(Registry& types);
void addChapter3WinterRules(Registry& types);
void addChapter4AliceRules(Registry& types);
void addChapter4CloneRule(Registry& types);
void addChapter4CreatureRules(Registry& types);
void addChapter4FinaleRule(Registry& types);
void addChapter4MountainRules(Registry& types);

// A new group of rules needs both a declaration above and a call here. With the declaration alone
// the program still builds, but its rules do not reach the registry through this function.
void addMissionTypes(Registry& types) {
    addTrainingCourseRules(types);
    addTrainingDrillRules(types);
    addChapter1MutantRules(types);
    addChapter1OutpostRules(types);
    addChapter2RaidRules(types);
    addChapter2TankRules(types);
    addChapter3MachineRules(types);
    addChapter3TransportRules(types);
    addChapter3WinterRules(types);
    addChapter4AliceRules(types);
    addChapter4CloneRule(types);
    addChapter4CreatureRules(types);
    addChapter4FinaleRule(types);
    addChapter4MountainRules(types);
}

}  // namespace zel
