#include "missions/mission_row.h"

namespace zel {

using enum ExitAtStart;

// Title, stars, bonus limit in seconds, time bonus, enemies, exit, fog; then the briefing.
const ChapterRows chapter3Rows{{
    {"Winter has come", "* * * * ", 180, 1300, 6, open, 0.02f,
     "The northern border is well guarded, and the winter is against us too. Sneak past the guards and reach the "
     "rail tracks; a frozen creek runs under the wire to the left. We cannot pick you up while you are being "
     "chased."},
    {"Waiting Game", "* * * * ", 180, 1300, 6, closed, sceneFog,
     "A red military truck will pass with machine parts that can lead us to an advanced technology facility. Hide "
     "by the road, stop that truck without destroying it, and take down its crew. Others will pass first, so keep "
     "still: alarm a wrong one and the right one gets away."},
    {"Road Block", "* * * * ", 120, 1000, 3, closed, 0.02f,
     "We need this road closed for a few days. Take TNT to the propped ledge by the tunnel, bring the cliff down, "
     "and come back for extraction."},
    {"Silent Hill", "* * * * ", 180, 1500, 4, closed, 0.04f,
     "A message will reach the relay tower on the hill at exactly 1 minute 40 seconds. Be beside the tower by "
     "then: you have only 10 seconds to intercept it."},
    {"Thin Ice", "* * * * ", 180, 1300, 5, closed, sceneFog,
     "The enemy has a forward base in the old works on the frozen lake. Get in, deal with the guards, and bring "
     "back any prisoner you find. Mind the holes in the ice: he will follow you blindly."},
    {"Lost in Tundra", "* * * * ", 180, 1000, 0, open, sceneFog,
     "The shortest route is rigged to catch trespassers and wild animals alike. Avoid the traps and whatever else "
     "lives there, and get to the other side. The trappers' flags mark firm ground."},
    {"Wild Hunt", "* * * * ", 120, 1600, 0, closed, sceneFog,
     "A beast has been following you. Lure it into the open and shoot it, or lead it to the abandoned gas tanks "
     "just ahead."},
    {"Bigfoot", "* * * * ", 180, 1300, 0, open, sceneFog,
     "Another beast has crossed your path, and this one walks on two legs. Follow its tracks. Stay hidden and do"
     " not engage: if it sees you, the trail is lost."},
    {"Beast's Lair", "* * * * ", 180, 1300, 0, closed, sceneFog,
     "This ruined research facility may have built a portal device. Take both documents and reach the other side "
     "for extraction. Creatures can appear anywhere, and one in human shape keeps a portal across the archive door "
     "for as long as he stands."},
    {"Air Traffic Control", "* * * * ", 180, 1300, 5, closed, sceneFog,
     "This is one of the enemy's landing zones. Equip TNT and destroy the control tower to ground their "
     "operations for a while."},
    {"Low Fly Zone", "* * * * ", 180, 1300, 0, closed, sceneFog,
     "Without air traffic control their cargo planes have to fly low. Climb to the lookout over the lake and "
     "bring the next one down with magnum shots to an engine. It will pass you twice at most."},
    {"Crash Site", "* * * * ", 180, 1300, 2, closed, sceneFog,
     "The wreck has armed its self-destruct charges. Reach the crash site fast and defuse all three before they "
     "destroy the cargo. The one by the tail will go first, then the wing's, then the nose's."},
    {"Tin can", "* * * * ", 180, 2100, 1, closed, sceneFog,
     "One machine pod was ejected in the crash and has woken up. Its droid is not ready for battle, but it is "
     "dangerous enough. Follow its prints and eliminate it fast.",
     "Mission 13 - Tin Can"},
    {"Artificial Intelligence", "* * * * ", 180, 1300, 4, closed, 0.02f,
     "The droids learn to think in this science facility. Destroy the mainframe computer underground. Early "
     "droids guard it, so stay hidden: the server aisles on the left lead round them. Take a bomb."},
    {"Cryogenics tanks", "* * * * ", 180, 2300, 4, closed, sceneFog,
     "A prototype droid has followed you out. It is fast and accurate, but it has no armor. Use what you find in"
     " the facility ahead to outsmart it: a shot bursts a cryo-tank, and freezes whoever stands near, you included."},
    {"Weaponize", "* * * * ", 180, 1300, 5, closed, sceneFog,
     "Nitrogen worked well on that droid, and there is a cargo plane full of it on this airfield. Stay hidden "
     "and take down the pilot before she reaches the plane. She is reading her charts near the tower."},
    {"Technical Support", "* * * * *", 180, 1300, 7, closed, 0.02f,
     "Two scientists who could turn a dead droid into an armor suit are detained in this storage facility. Bring"
     " them out. Stay hidden: at an alarm the guards will shoot their prisoners."},
    {"Alpha Test", "* * * * *", 180, 2300, 0, closed, sceneFog,
     "Two tanks are approaching our forward base, and the first converted droid suit is ready for a test. Climb "
     "in and destroy the tanks before they destroy the base. Get close, and shoot the engines from behind."},
    {"Iron Fist", "* * * * *", 210, 3300, 5, closed, 0.02f,
     "The iron suit is complete, and much tougher than the first. Use it to eliminate three droids and destroy "
     "the robotics plant's two power sources. We have dropped cryo-tanks with explosives in the area."},
    {"The Evil Within", "* * * * *", 180, 1300, 1, closed, 0.02f,
     "An enemy spy is hiding in our medical facility, perhaps among the prisoners you rescued. Take him "
     "out before our operations are compromised, but watch them closely first: touch an innocent and he will "
     "vanish. Every real prisoner wears the camp's white patch on his back, and none has any business in the radio "
     "room."},
}};

}  // namespace zel
