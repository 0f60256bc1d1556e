/*
 * Enters the player's components in the type registry, pairing a class with a string name. Gear
 * and pad components come in through their own functions, so a new one of those belongs there and
 * not in this list. The work is a single pass over the registry that is handed in, and nothing is
 * kept here afterwards.
 */
#include "player/types.h"

#include "player/body/aim_vertical_blend_anim.h"
#include "player/body/character_spawner_script.h"
#include "player/body/rpg_charachter_script.h"
#include "player/controls/rotate_char_script.h"
#include "player/controls/rpg_character_control_script.h"
#include "player/controls/third_person_camera.h"
#include "player/gear/types.h"
#include "player/life/gauges.h"
#include "player/life/life_display_script.h"
#include "player/life/life_links.h"
#include "player/life/life_script.h"
#include "player/life/refill_buttons.h"
#include "player/noise/body_voice.h"
#include "player/noise/player_sfx_script.h"
#include "player/noise/sound_flag_expire_script.h"
#include "player/noise/sound_sensing_flags_script.h"
#include "player/noise/terrain_tools.h"
#include "player/pad/types.h"
#include "player/suit/hud_armor_player_script.h"
#include "player/suit/player_armor_manager.h"
#include "player/weapons/impact_sound.h"
#include "player/weapons/laser_pointer_script.h"
#include "player/weapons/melee_attack_script.h"

namespace zel {

void addPlayerTypes(Registry& types) {
    types.add<AimVerticalBlendAnim>("AimVerticalBlendAnim");
    types.add<CharacterSpawnerScript>("CharacterSpawnerScript");
    // The strings repeat the class names letter for letter, unusual spellings included. They are
    // separate from the C++ identifiers, so renaming a class leaves its string as it was, and
    // correcting a string changes the name under which the type is registered.
    types.add<RpgCharachterScript>("RpgCharachterScript");

    types.add<RotateCharScript>("RotateCharScript");
    types.add<RpgCharacterControlScript>("RpgCharacterControlScript");
    types.add<ThirdPersonCamera>("ThirdPersonCamera");

    addGearTypes(types);

    types.add<PlayerBatteryGuageScript>("PlayerBatteryGuageScript");
    types.add<PlayerLifeGuageScript>("PlayerLifeGuageScript");
    types.add<LifeDisplayScript>("LifeDisplayScript");
    types.add<DoubleDeathScript>("DoubleDeathScript");
    types.add<SwitchCharacterOnDeath>("SwitchCharacterOnDeath");
    types.add<RemoveAilmentsScript>("RemoveAilmentsScript");
    types.add<LifeScript>("LifeScript");
    types.add<RecoverHealthBattScript>("RecoverHealthBattScript");
    types.add<LifeBattDialogScript>("LifeBattDialogScript");

    types.add<PlayerSFXScript>("PlayerSFXScript");
    types.add<BodyVoice>("BodyVoice");
    types.add<TerrainTools>("TerrainTools");
    types.add<SoundFlagExpireScript>("SoundFlagExpireScript");
    types.add<SoundSensingFlagsScript>("SoundSensingFlagsScript");

    addPadTypes(types);

    // The suit's three types are listed here directly, with no group function as for gear and pad.
    types.add<ArmorEnterButtonScript>("ArmorEnterButtonScript");
    types.add<HudArmorPlayerScript>("HudArmorPlayerScript");
    types.add<PlayerArmorManager>("PlayerArmorManager");

    types.add<ImpactSound>("ImpactSound");
    // Declared beside ImpactSound in impact_sound.h. ImpactSound looks for this component on the
    // parents of a hit effect.
    types.add<SurfaceSound>("SurfaceSound");
    types.add<LaserPointerScript>("LaserPointerScript");
    types.add<MeleeAttackScript>("MeleeAttackScript");
    // Comes from melee_attack_script.h and declares no describe of its own, so it adds no fields.
    types.add<SwordCollissionScript>("SwordCollissionScript");
}

}  // namespace zel
