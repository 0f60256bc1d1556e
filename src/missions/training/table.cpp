#include "missions/mission_row.h"

namespace zel {

using enum ExitAtStart;

// Title, stars, bonus limit in seconds, time bonus, enemies, exit, fog; then the briefing.
const ChapterRows trainingRows{{
    {"Movement", "* ", 20, 100, 0, open, sceneFog,
     "Cross the yard to the other side. A red X marks the extraction point.\n\n"
     "     The left half of the screen walks and runs. The right half turns the camera and holds the action "
     "controls."},
    {"Melee Attack", "*", 30, 100, 1, open, sceneFog,
     "Stun the guard with a surprise blow from behind. Walk slowly and he will not hear you coming.\n\n"
     "     Hitting an object makes a noise, and a noise draws a guard away from his post."},
    {"Clearing Obstacles", "* ", 60, 100, 0, open, sceneFog,
     "Cross to the other side. Where the way is blocked, break through: with your fists for now, later with a "
     "strong gun or a bomb."},
    {"Shooting Practice", "* ", 60, 100, 0, open, sceneFog,
     "Shoot all 16 bottles on the range. Automatic aim always picks the nearest enemy, so switch on the gun's slot "
     "and aim by hand.\n\n"
     "     First get a gun in the setup menu, equip it and buy ammunition."},
    {"Tranquilizer", "*", 50, 300, 3, open, sceneFog,
     "Put every soldier to sleep with tranquilizer darts. Kill nobody. Get and equip the darts in the setup "
     "menu, and switch on their slot before you shoot.\n\n"
     "     A dart only works on the head. If he wears a helmet, hit the bare part below it."},
    {"Fireworks", "*", 30, 200, 0, open, sceneFog,
     "Bring a loaded gun. Push a red barrel up to the gate, stand well back and shoot it. "
     "A blast destroys obstacles at once.\n\n"
     "     Remember that on a stealth mission it also tells everybody where you are."},
    {"Tranquilizer 2", "* *", 50, 500, 3, open, sceneFog,
     "Put every soldier to sleep again. This time they are armed.\n\n"
     "     Your dart gun is silenced: shoot an object with it, and its clatter will draw them out of cover."},
    {"War Dogs", "* * ", 90, 700, 1, open, sceneFog,
     "Cross the base without being seen. The dogs sense you from farther away than their handler does.\n\n"
     "     Shoot a dart at a bottle, or anything else that makes a noise, to draw them off."},
    {"Civilian Escort", "* * *", 60, 700, 3, closed, sceneFog,
     "Two civilians are walking to safety, and they will not wait for you. Scout ahead and take out the soldiers"
     " on the road before they spot them."},
    {"Low Visibility", "* * *", 110, 1100, 3, open, sceneFog,
     "The weather has closed in, and you will not see the patrols until they are near. Cross to the other side "
     "of the base all the same, and break through the barricade at its gate."},
    {"Past the gate", "* * *", 60, 1000, 2, open, sceneFog,
     "Get into the facility undetected. The automatic gate opens only for its own guards: put one to sleep "
     "beside it and it stays open.\n\n"
     "     Once you have full control of a base, any gate will open."},
    {"The Real McCoy", "* * *", 60, 1000, 1, closed, sceneFog,
     "Four soldiers stand in line, and one of them is an enemy. Find out which, and put him to sleep.\n\n"
     "     Shoot the wrong man and the mission fails. Remember whom an automatic gate opens for."},
    {"Feel Lucky Punk?", "* * *", 180, 5000, 1, closed, sceneFog,
     "A bonus level. Six soldiers, one enemy: find him and put him to sleep.\n\n"
     "     Trust your luck, or keep an eye on the gate. Get it right and you win 5000 ZadeDirudo and more. "
     "Get it wrong and you lose 5000.",
     "Gamble 13 - Feel Lucky Punk?"},
    {"Perfect Timing", "* * *", 40, 800, 0, closed, sceneFog,
     "Three bombs are ticking in the field hospital. Defuse them all, beginning with the one that has the least "
     "time left: one blast sets off the others."},
    {"Diversion", "* * *", 30, 800, 3, open, sceneFog,
     "You are outgunned and outnumbered, so make a diversion. An explosion will draw the soldiers from their "
     "post long enough for you to sneak past. Stay unseen and harm nobody.\n\n"
     "     If you have no bomb, look for something nearby that explodes."},
    {"Moving Targets", "* * *", 30, 800, 4, closed, sceneFog,
     "In combat nobody stands still. Put all four soldiers to sleep while they move, and do not hit the "
     "civilians among them."},
    {"Landmines", "* * *", 30, 800, 0, open, sceneFog,
     "There are no enemies here, but the field is mined. Keep to the dirt patches, or shoot a path clear from a "
     "distance, and reach the other side in one piece."},
    {"Hot Pursuit", "* * *", 30, 800, 1, open, sceneFog,
     "We need this man alive. Follow him and bring him down before he gets away.\n\n"
     "     He may well outrun you, so pick your moment and use a dart."},
    {"Turrets", "* * *", 30, 800, 0, open, sceneFog,
     "Automatic turrets cover the course. An EMP shot stuns one for a while, and enough firepower destroys it. "
     "Reach the other side.\n\n"
     "     Get there without firing a shot to earn bonus ZadeDirudo."},
    {"Rescue Mission", "* * * *", 60, 1000, 5, open, sceneFog,
     "Five soldiers are holding three hostages. Take them down without being seen.\n\n"
     "     If they sense a threat, they will kill every civilian."},
}};

}  // namespace zel
