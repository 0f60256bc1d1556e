#include "missions/mission_row.h"

namespace zel {

using enum ExitAtStart;

// Title, stars, bonus limit in seconds, time bonus, enemies, exit, fog; then the briefing.
const ChapterRows chapter2Rows{{
    {"Defectors", "* * * * ", 180, 1300, 5, closed, 0.04f,
     "Three engineers who tried to defect are held in a forward base. Sneak in, break open the prison at the "
     "back, and lead them out to our truck.\n\n"
     "     There is a breach in the west palisade. The engineers follow once they have seen you up close."},
    {"Machine Factory", "* * * * ", 180, 1400, 4, closed, 0.04f,
     "The defectors have told us where they worked. Infiltrate the factory and bring back both sets of papers.\n\n"
     "     One is on the gallery of the machine hall, the other in the drawing office. Leave by the east gate."},
    {"Grafenwohr", "* * * * ", 180, 1600, 4, closed, 0.04f,
     "A woman who once served in an elite tank squadron has turned against them. She is held in the soldiers' "
     "quarters of the tank training area. Break down her door and bring her back to our car."},
    {"The Panzer Division", "* * * * ", 180, 3300, 8, closed, 0.04f,
     "The officer in command of the tank army project is expected in Hangar 2 at noon. Assassinate him and get "
     "out.\n\n"
     "     His bodyguards watch the front. A lane behind the hangars leads to a back door, and east to the way out."},
    {"Supply Train", "* * * * ", 90, 1600, 4, closed, 0.04f,
     "A train is on its way with fuel for the tank division. Take a bomb, break the track, and derail it.\n\n"
     "     It passes the crossing in less than a minute. Red signs mark the two weak joints in the rails."},
    {"Patrol Tank", "* * * * ", 180, 4300, 4, closed, 0.04f,
     "A Panzer II is heading for our base. Stop it and take down its crew.\n\n"
     "     The armor is thin over the engine bay at the rear, and EMP bullets halt it for a while."},
    {"Train Bridge", "* * * * ", 180, 1800, 3, closed, 0.04f,
     "Their supplies now come by another route, over a single bridge. Take a bomb down the gorge and leave "
     "nothing to repair.\n\n"
     "     The steel span rests on two red brick piers. Blow up either, and stand well clear."},
    {"Workshop Camp", "* * * * ", 180, 1900, 4, closed, 0.04f,
     "This camp keeps their tanks running. Take down all its soldiers and secure the area. The mechanics are "
     "civilians: spare them."},
    {"Mecha Tech Base", "* * * * ", 180, 3700, 6, closed, 0.03f,
     "A more powerful tank is being designed at this mechanized weapons base. Bring back both sets of plans, and"
     " harm no civilians.\n\n"
     "     The blue line leads to the design room, the green one to the archive. A turret guards the tank itself."},
    {"Prototypes", "* * * * ", 91, 3300, 5, closed, 0.03f,
     "A train is about to leave with two prototype tanks. Bomb the track to derail it, and take the station from"
     " its five guards. Harm no civilians.\n\n"
     "     It leaves in one minute. A red sign marks the weak joint ahead of the engine, by the signal cabin."},
    {"ENIAC", "* * * * ", 240, 4300, 6, closed, 0.03f,
     "A supercomputer inside the tech base is speeding up their weapons design. Bomb it and get back.\n\n"
     "     Security has been tightened since your last visit. A turret covers the front door, but the fence is down "
     "on the right."},
    {"Camp Liberation", "* * * * ", 150, 4300, 7, closed, 0.03f,
     "This camp forces women into the tank crews. Assassinate the general in the hangar tent and take the camp.\n\n"
     "     Bring darts, and put the 7 women soldiers to sleep, all at the same time. None of them may die."},
    {"Anti Tank Dogs", "* * * * ", 180, 3300, 2, closed, 0.04f,
     "Our Sherman tank must reach its destination. The enemy has trained dogs to run under tanks with bombs on "
     "their backs. It cannot aim that low and will not stop, so scout ahead and shoot them from afar."},
    {"Double Trouble", "* * * * ", 180, 4300, 5, closed, 0.04f,
     "Two Panzer III tanks are closing in. Stop both and take down their crews.\n\n"
     "     Some anti-tank dogs are idling at a cottage in the woods. A light hit will send them to the attack."},
    {"Ammunition Supply", "* * * * ", 180, 3300, 6, closed, 0.04f,
     "The tank division keeps its shells and weapons in this warehouse. Bring bombs and destroy both stockpiles."},
    {"Com Towers", "* * * * ", 180, 3300, 6, closed, 0.04f,
     "Two towers carry all of the division's radio traffic. Bring them down with bombs, then get to the "
     "extraction point."},
    {"Sherman vs Panzer", "* * * * ", 240, 8300, 5, closed, 0.025f,
     "Our Sherman is about to meet a Panzer IV, and on its own it will lose. Fight beside it, destroy the Panzer"
     " and take down its crew.\n\n"
     "     While the Sherman draws its fire, get behind it and shoot the engine with the magnum. Then get clear: "
     "our gunner will shell the crew."},
    {"Forest Fairies", "* * * * ", 180, 5300, 6, closed, 0.035f,
     "Two Panzer IV tanks are hidden in the woods. Take down all six operators before they can climb aboard.\n\n"
     "     A loud shot sends them running. Once they are inside, only wrecking the tank will bring them out."},
    {"Kirsa", "* * * * *", 240, 5000, 9, open, 0.035f,
     "Kirsa commanded the tank division. Now she is held as a traitor in its main camp. Get in unseen and bring "
     "her back alive, to the red X by the car.\n\n"
     "     The lock-up is in the far corner of the camp. A shell has opened the wall beside it, and the X waits "
     "beyond."},
    {"Pink Panther", "* * * * *", 240, 5400, 1, closed, 0.023f,
     "The Panther prototype has taken the field. With the Panzer IV that we captured at your side, defeat it.\n\n"
     "     It is far stronger than any tank you have met. Its weak point is the cannon head."},
}};

}  // namespace zel
