#include "missions/mission_row.h"

namespace zel {

using enum ExitAtStart;

// Title, stars, bonus limit in seconds, time bonus, enemies, exit, fog; then the briefing.
const ChapterRows chapter1Rows{{
    {"Pass Through", "* * ", 200, 200, 2, open, sceneFog,
     "The shortest way to the enemy's outposts leads straight through one of their camps. Two armed soldiers "
     "patrol it. Slip past them: if they see you, you cannot leave until all of them are down.\n\n"
     "     Make for the windmill. A footbridge to the west leads behind the hedge."},
    {" Lookout Base", "* * *", 200, 300, 4, closed, sceneFog,
     "A small lookout base threatens our incoming supply plane. Neutralize all four of its heavily armed guards.\n\n"
     "     The MK22 tranquilizer will save you ammunition."},
    {"Tech Document", "* * * ", 300, 800, 4, closed, sceneFog,
     "Our informant has located a document that gives the position of an enemy tech base. The outpost is heavily"
     " guarded. Get the document and come back, unseen if you can.\n\n"
     "     It lies in the long cabin facing the gate. There is a boarded gap in the west wall."},
    {"Hospital Siege", "* * * ", 300, 500, 3, closed, sceneFog,
     "The enemy has raided a makeshift hospital and locked up its staff. Take down every soldier, break the "
     "prisoners out, and find out what the raid was for."},
    {"Bomb Defusal", "* * * ", 300, 500, 0, closed, sceneFog,
     "They came to dispose of a mutated human held in the hospital's quarantine cell, and they left two bombs "
     "behind. Defuse both. We need the specimen alive.\n\n"
     "     Follow the red line, and hurry: the one in the theatre has 80 seconds, the one in the boiler room 130."},
    {"Town Disturbance", "* * * ", 300, 800, 0, closed, 0.04f,
     "A small town has been abandoned overnight and nobody knows why. Find out what happened and eliminate every"
     " threat.\n\n"
     "     Take a gun and spare ammunition."},
    {"Weapons Base", "* * * ", 300, 800, 5, closed, sceneFog,
     "Infiltrate the old weapons development base codenamed ELEVEN. Take whatever documents you find and get "
     "back undetected.\n\n"
     "     Try the assembly hall and the archive. The wire has a hole on the east side."},
    {"Airstrip Takeover", "* * * ", 300, 800, 4, closed, sceneFog,
     "We need a forward base, and the enemy has a small airstrip in just the right place. Disable all of its "
     "guards and take control."},
    {"Tracking Location", "* * * ", 300, 800, 6, open, sceneFog,
     "Something in this area is hidden from our radar. The soldiers know the way to their main base: follow them"
     " there without being seen.\n\n"
     "     Their gate opens only for them, so keep close."},
    {"TWELVE", "* * * ", 200, 1000, 6, open, sceneFog,
     "The trail ends at an underground research base codenamed TWELVE. Work your way through all its levels and "
     "find out what it is for."},
    {"Underground Raid", "* * * ", 230, 1100, 7, closed, sceneFog,
     "This is where the mutations come from. Disable every soldier and take the whole base.\n\n"
     "     Watch your fire: the mutagen containers are fragile, and not all of them hold only gas."},
    {"Undead Soldiers", "* * *", 190, 1300, 0, closed, sceneFog,
     "Six mutant experiments have been seen outside the research base. Eliminate them all before they reach the "
     "towns.\n\n"
     "     They have lost their wits and are easy to outsmart, but bring ammunition."},
    {"Self Destruct", "* * * ", 190, 1200, 0, closed, sceneFog,
     "The research base has begun to self-destruct, and the blast would spread mutagens for miles. Find the bomb"
     " control machine and defuse it in time.\n\n"
     "     You have two minutes. The striped floor leads to it."},
    {"Supply Depot", "* * *", 190, 1100, 5, closed, 0.04f,
     "We have traced the chemicals that fed the research base to this depot. Disable all its guards and take the"
     " facility. Do not let a gas tank blow."},
    {"Missing Trucks", "* * * * ", 175, 1100, 5, closed, 0.06f,
     "Three trucks are missing from the depot, loaded with enough mutagen for a biological weapon. Find all "
     "three and secure the load. Follow the tyre tracks, and keep the gas tanks intact."},
    {"Medic Escort", "* * * * ", 175, 1300, 0, open, 0.06f,
     "The refugee camp beyond the woods needs a medical team, and mutants still roam among the trees. Lead the "
     "medics through and keep them alive. They are armed, but they are no fighters."},
    {"Mousetrap", "* * * * ", 90, 1300, 0, closed, 0.06f,
     "The last six mutant soldiers are inside an abandoned base whose gate is mined. Draw them out with a shot and let "
     "the mines do the work.\n\n"
     "     Do not step on the clean ground yourself: keep to the mud, and stand well back from the blasts."},
    {"Fat Wehrmacht", "* * * * ", 180, 3300, 1, closed, 0.05f,
     "A huge mutant has been seen in the town. It is stronger than the others, and cleverer. Eliminate it.\n\n"
     "     Bullets alone will be slow work. Look for fuel barrels."},
    {"General Science", "* * * * ", 120, 3300, 10, closed, 0.04f,
     "We have found the Colonel General behind the Perfect Soldier Project. Get into his headquarters and "
     "assassinate him undetected. If he senses danger he will run for his helicopter.\n\n"
     "     The garden on the west side is thinly guarded, and its far gate is your way out. Aim for the head."},
    {"Too Perfect", "* * * * ", 180, 3300, 5, closed, 0.04f,
     "After countless failures the enemy has made one perfect soldier. You will not beat him in a fair fight, so"
     " do not give him one. Bullets hardly scratch him. Watch where his round takes him."},
}};

}  // namespace zel
