#include "missions/mission_row.h"

namespace zel {

using enum ExitAtStart;

// Title, stars, bonus limit in seconds, time bonus, enemies, exit, fog; then the briefing.
const ChapterRows chapter4Rows{{
    {"Mountain Railways", "* * * * *", 200, 2300, 10, asInScene, sceneFog,
     "The enemy has a base hidden deep in the mountains. Follow the railway track to its entrance. You must not "
     "be seen."},
    {"Nuclear Silo", "* * * * *", 420, 9300, 7, closed, 0.0f,
     "You have access to every gate of the silo for as long as nobody sees you. Find the three rockets, take the"
     " guidance chip of each, and return to the elevator. The place is heavily guarded."},
    {"Deep Under", "* * * * *", 110, 4300, 4, open, 0.02f,
     "They are digging for something far below the mountain. Clear your way through the camp and reach the "
     "entrance of the dig without being seen."},
    {"Ancient Temple", "* * * * *", 60, 2300, 6, closed, 0.02f,
     "Armed engineers are at work inside a buried temple. Disable all of them, and be discreet: a firefight "
     "could bring the whole place down."},
    {"Six Cats Gate", "* * * * *", 60, 4300, 2, closed, 0.01f,
     "A huge contraption stands in the innermost hall, locked by some mechanism. Work out how to open it. The "
     "wall paintings give clues, and you will want your EMP shot."},
    {"The Guardian", "* * * * *", 120, 4700, 0, closed, 0.01f,
     "You are on the other side of the Six Cats Gate, and the portal has closed behind you. An ancient relic can"
     " open it again. Find it and take it from whatever guards it."},
    {"Barrage Breakout ", "* * * * *", 180, 5300, 9, open, sceneFog,
     "They have fortified your escape route. You cannot beat their numbers or their weapons, so find a way past "
     "without being seen.",
     "Mission 7 - Barrage Breakout"},
    {"Mo Town ", "* * * * *", 180, 1300, 1, closed, 0.04f,
     "A small town lies under thick fog. Some of its people have disappeared and the rest have fled. "
     "Investigate, and eliminate every threat.",
     "Mission 8 - Mo Town"},
    {"Trappers", "* * * * *", 60, 5300, 0, closed, 0.04f,
     "One crawler is left, and we have built a trap for it on the jetty. Take the gangway to the landing behind the "
     "cage, then lure it in with noise from the tins, or let it leap at you. The trap shuts the moment the creature "
     "is inside, so stay out of it."},
    {"Sleep Crawling", "* * * * *", 200, 4300, 6, closed, 0.04f,
     "Release the crawler and follow it. It is drugged and weak, so protect it from the soldiers on the trail. "
     "This may be our only chance to learn where it came from."},
    {"Hell Burn", "* * * * *", 180, 1300, 1, closed, 0.01f,
     "Climb into the iron suit and stay in it: the heat down there kills in seconds. Destroy all five large "
     "crystals and come back. The suit's fists will break them. The fifth appears behind the lord of that place "
     "when he wakes: keep outside his ring of runes."},
    {"That Thing", "* * * * *", 200, 4300, 0, closed, 0.02f,
     "One of the rock creatures has got out and is burning the town. It is very tough and very dangerous. Find a"
     " way to eliminate it. There are cryo tanks in the square, and east of it the ground has caved in."},
    {"Sleeping Beauty", "* * * * *", 180, 4300, 4, closed, 0.02f,
     "Reach our research base across the bridge. Keep to the leftmost way, since there are landmines near the "
     "houses.\n\n"
     "     An ancient pod has been brought in with what looks like a woman inside. Charge the cat gem with an "
     "EMP shot, then carry the guardian's crystal into the ring of light to revive her.",
     "", 3},
    {"Base Defense", "* * * * *", 240, 5300, 16, closed, 0.023f,
     "The enemy is storming the research base, with tanks in front to clear the mines. Hold the main gate with "
     "the soldiers we have left until help arrives. The cannon beside the gate fires while you stand by it."},
    {"Backdoor Attack", "* * * * *", 240, 7300, 18, closed, 0.023f,
     "Sneak in behind the enemy camp and take down its ten tank operators before any of them reaches a tank. "
     "Then Alice will join you with her rifle. Meet her at the tank park's gate, and clear the camp together."},
    {"Kill la kill", "* * * * *", 420, 7300, 11, closed, 0.02f,
     "This communications base on the mountain top knows where their last stronghold is. Get inside and take the"
     " map. There are too many of them for you alone, so team up with Alice. Harm no civilians."},
    {"Last Fortress", "* * * * *", 300, 5300, 11, closed, 0.022f,
     "This is where the enemy commander hides. Fight your way to the top of the fortress and eliminate him.\n\n"
     " It is heavily defended. Team up with Alice, and keep her alive."},
    {"Netherworld", "* * * * *", 240, 5700, 1, closed, 0.04f,
     "The portal leads to an alien world. Track the commander down and finish him once and for all. Only his end "
     "will open the way home. Keep Alice alive."},
    {"The Battle Within", "* * * * ", 180, 20300, 0, closed, 0.02f,
     "The hardest battle you will ever fight is the one within yourself.\n\n"
     ". . . . . . . . . . . .",
     "", 2},
    {"Save our King", "* * * * *", 300, 13000, 0, closed, 0.01f,
     "The enemy commander has been seen in the palace of King Halvard VI. Get inside and eliminate him, and try "
     "not to kill any of the king's guards. He can take any man's shape, but no dart will put him to sleep. When "
     "he is gone, go to the king, whose life is in your hands."},
}};

}  // namespace zel
