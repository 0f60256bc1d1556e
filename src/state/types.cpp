/*
 * Adds the component types of the game's state code to a registry, each under a text name. It only
 * makes the entries; what a type exposes, such as its fields and saved state, is set out in that
 * type's own describe function.
 */
#include "state/types.h"

#include "state/dialogs/chapter_clear_times.h"
#include "state/dialogs/leave_buttons.h"
#include "state/dialogs/loading_screen.h"
#include "state/dialogs/mission_next_button.h"
#include "state/dialogs/pause_button.h"
#include "state/dialogs/result_dialog.h"
#include "state/dialogs/social_button.h"
#include "state/game_data.h"
#include "state/mission/extraction_point.h"
#include "state/mission/mission_monitor.h"
#include "state/scenery/hud_components.h"
#include "state/scenery/markers.h"
#include "state/scenery/small_components.h"
#include "state/services/free_credits.h"
#include "state/services/game_ads.h"
#include "state/services/login_button.h"
#include "state/sound/menu_music.h"
#include "state/sound/mission_music.h"
#include "state/sound/scene_sounds.h"
#include "state/startup/expansion_check.h"
#include "state/startup/screen_setup.h"

namespace zel {

// Each name is a literal spelled like its class. Renaming a class does not change the string, so
// the two must be kept in step by hand if they are to go on matching.
void addStateTypes(Registry& types) {
    // The sound and music components below read their switches and the pause flag from this type's
    // static members, not through a reference to an object.
    types.add<GameDataScript>("GameDataScript");

    types.add<ChapterClearTimes>("ChapterClearTimes");
    types.add<PauseMenuButtons>("PauseMenuButtons");
    types.add<FailDialogButtons>("FailDialogButtons");
    types.add<NextMissionButton>("NextMissionButton");
    types.add<LoadingScreen>("LoadingScreen");
    types.add<MissionNextButton>("MissionNextButton");
    types.add<GamePausePlayButton>("GamePausePlayButton");
    types.add<MissionResultDialog>("MissionResultDialog");
    types.add<ChapterCompleteDialog>("ChapterCompleteDialog");
    types.add<FacebookLikeButton>("FacebookLikeButton");

    types.add<ExtractionPointScript>("ExtractionPointScript");
    types.add<MissionMonitor>("MissionMonitor");
    types.add<MissionTally>("MissionTally");

    types.add<HudScript>("HudScript");
    types.add<MovePlayerModelOnScreenSize>("MovePlayerModelOnScreenSize");
    types.add<HudGameTimer>("HudGameTimer");
    types.add<HudCameraRedraw>("HudCameraRedraw");
    types.add<ChangeObjectPrefab>("ChangeObjectPrefab");
    types.add<ReplaceRootGameObject>("ReplaceRootGameObject");
    types.add<GlobalAlarmScript>("GlobalAlarmScript");
    types.add<CutSceneCam>("CutSceneCam");
    types.add<MapCameraScript>("MapCameraScript");
    types.add<BottomAdjustObjects>("BottomAdjustObjects");
    types.add<GetMissionDescriptions>("GetMissionDescriptions");
    types.add<FacebookApiScript>("FacebookApiScript");
    types.add<FogControlScript>("FogControlScript");
    types.add<DisableSpriteRenOnWake>("DisableSpriteRenOnWake");
    types.add<HideOnWakeScript>("HideOnWakeScript");
    types.add<LookAtTestScript>("LookAtTestScript");

    types.add<ZM_OpenIAB>("ZM_OpenIAB");
    types.add<GoogleAdmobAds>("GoogleAdmobAds");
    // GameManager, which this button calls, has no entry: it is a System fetched through
    // runSystem, not a component on an object.
    types.add<GPlayLoginButton>("GPlayLoginButton");

    types.add<MenuMusicScript>("MenuMusicScript");
    // Its early start comes from startOrder in its describe, not from its place in this list.
    types.add<MusicScript>("MusicScript");
    // This type and the next declare no describe of their own, as they have no fields or state to
    // expose.
    types.add<SoundAutoDisable>("SoundAutoDisable");
    types.add<SoundEffectsScript>("SoundEffectsScript");
    types.add<EmissionSound>("EmissionSound");
    types.add<AmbientSoundControl>("AmbientSoundControl");
    // The base, ButtonHandler, is not added here; describe brings it in through inherit.
    // AmbientSoundControl does the same with PlayerZone.
    types.add<SoundMusicButtons>("SoundMusicButtons");

    types.add<ExpansionFileManager>("ExpansionFileManager");
    types.add<ScreenFpsScript>("ScreenFpsScript");
    types.add<ScreenResolutionScript>("ScreenResolutionScript");
    types.add<HideAndroidButtons>("HideAndroidButtons");
}

}  // namespace zel
