/*
 * Keeps one gun model visible in a body's hand and, for the player, moves ammunition between the
 * saved totals and the live slots. On start the player takes the loadout and an AI body keeps its
 * configured gun; both then go through setGun, which hides all models before it shows one. Later
 * changes come from the gear panel through setGunModels and setGun1_Accessory, which read the
 * shared slots. Each late frame copies the slots' counts to the HUD texts.
 */
#include "player/gear/gun_selection_script.h"

#include "player/body/clips.h"
#include "player/body/rpg_charachter_script.h"
#include "player/gear/gear_kinds.h"
#include "player/tags.h"
#include "state/game_data.h"

namespace zel {
namespace {

Ref<Text> findCounter(std::string_view path) {
    const Ref<Object> counter = findOnGearPanel(path);
    // A scene without the gear panel gives an empty counter, which showCount skips.
    return counter ? counter->get<Text>() : nullptr;
}

void showCount(const Ref<Text>& counter, int count) {
    if (counter) counter->text = std::to_string(count);
}

}  // namespace

void GunSelectionScript::describe(Type<GunSelectionScript>& type) {
    type.field("gun1Model", &GunSelectionScript::gun1Model);
    type.field("gun2Model", &GunSelectionScript::gun2Model);
    type.field("gun3Model", &GunSelectionScript::gun3Model);
    type.field("gun4Model", &GunSelectionScript::gun4Model);
    type.field("gun1LaserModel", &GunSelectionScript::gun1LaserModel);
    type.field("gun1SuppModel", &GunSelectionScript::gun1SuppModel);
    type.field("selectedGunIndex", &GunSelectionScript::selectedGunIndex);
    type.field("selectedBulletIndex", &GunSelectionScript::selectedBulletIndex);
    type.state("selectedBulletType", &GunSelectionScript::selectedBulletType);
    type.message("setGun1", &GunSelectionScript::setGun1);
    type.message("setGun2", &GunSelectionScript::setGun2);
    type.message("setGun3", &GunSelectionScript::setGun3);
    type.message("setGunModels", &GunSelectionScript::setGunModels);
}

void GunSelectionScript::onCreate() {
    // Other bodies keep empty counter texts, so they never write to the player's HUD.
    if (!object().nameContains(mainPlayerName)) return;
    gun1BulletsText = findCounter("gearsPanel1/buttons_Gun1/gun1BulletsCount");
    gun2BulletsText = findCounter("gearsPanel1/buttons_Gun2/gun2BulletsCount");
    shotGunBulletsText = findCounter("gearsPanel1/buttons_Gun3/gun3BulletsCount");
    tranqGunBulletsText = findCounter("gearsPanel2_B1/buttons_Gun1_Bullet1/gun1bulletsCount");
}

void GunSelectionScript::onStart() {
    // Built before takeLoadout, so it holds the configured indexes, not the loadout's gun: 2 and 1
    // give "21".
    selectedBulletType = fmt::format("{}{}", selectedGunIndex, selectedBulletIndex);
    const bool isAI = get<RpgCharachterScript>()->isAI;
    if (!isAI) takeLoadout();
    setGun(selectedGunIndex);
    // An AI body has no counters to refresh. It is disabled after setGun, so that its gun is
    // already in hand.
    if (isAI) setEnabled(false);
}

void GunSelectionScript::onLateFrame() {
    showCount(gun1BulletsText, ammoSlot(guns::pistol).remainingBullets);
    showCount(tranqGunBulletsText, ammoSlot(guns::pistol).remainingTranq);
    showCount(gun2BulletsText, ammoSlot(guns::magnum).remainingBullets);
    showCount(shotGunBulletsText, ammoSlot(guns::shotgun).remainingBullets);
}

void GunSelectionScript::takeLoadout() {
    selectedGunIndex = GameDataScript::setBaseWeapon();
    // The slot must name the same gun as selectedGunIndex, because setGunModels later follows the
    // slot alone. SetWeapons clears the slot in its earlier start, so this value stands.
    GameDataScript::gunSetting.setState(selectedGunIndex);
    ammoSlot(guns::pistol).remainingTranq = GameDataScript::getGUN1_Tranq_TotalAmmo();
    ammoSlot(guns::pistol).remainingBullets = GameDataScript::getGUN1_TotalAmmo();
    ammoSlot(guns::magnum).remainingBullets = GameDataScript::getGUN2_TotalAmmo();
    ammoSlot(guns::shotgun).remainingBullets = GameDataScript::getGUN3_TotalAmmo();
    GameDataScript::gearRemainingBomb = GameDataScript::getTotalBombs();
}

// The reverse of takeLoadout: what is left in the slots becomes the saved totals. An ammunition
// count added to one has to be added to the other, or it is lost or never loaded.
void GunSelectionScript::saveUnusedAmmo() {
    GameDataScript::setGUN1_Tranq_TotalAmmo(ammoSlot(guns::pistol).remainingTranq);
    GameDataScript::setGUN1_TotalAmmo(ammoSlot(guns::pistol).remainingBullets);
    GameDataScript::setGUN2_TotalAmmo(ammoSlot(guns::magnum).remainingBullets);
    GameDataScript::setGUN3_TotalAmmo(ammoSlot(guns::shotgun).remainingBullets);
    GameDataScript::setTotalBombs(GameDataScript::gearRemainingBomb);
}

void GunSelectionScript::setGun1() {
    setGun(guns::pistol);
    // Has to follow setGun, which hides the suppressor and the laser along with the models.
    setGun1_Accessory();
}

void GunSelectionScript::setGun1_Accessory() {
    const int kind = selectedAmmo(guns::pistol);
    showFittings(isSilenced(guns::pistol, kind), kind == ammo::laserSight);
}

void GunSelectionScript::showFittings(bool suppressor, bool laser) {
    showIfPresent(gun1SuppModel, suppressor);
    showIfPresent(gun1LaserModel, laser);
}

void GunSelectionScript::setGunModels() {
    const int gun = gunInSlot();
    // Any other slot value leaves the gun in hand as it is.
    if (gun < guns::pistol || gun > guns::shotgun) return;
    // A gun that is already showing is not raised again, but the pistol's fittings are still
    // refreshed below, as its ammunition may have changed.
    if (const Ref<Object> model = modelOf(gun); !model || !model->activeSelf()) setGun(gun);
    if (gun == guns::pistol) setGun1_Accessory();
}

void GunSelectionScript::setGun(int gun) {
    selectedGunIndex = gun;
    deactivateOtherGunModels();
    selectedGunModel = modelOf(gun);
    // A body without this model ends up empty-handed, with selectedGunIndex still updated.
    if (!selectedGunModel) return;
    selectedGunModel->setActive(true);

    const auto body = get<RpgCharachterScript>();
    // An AI body changes its idle pose to suit the gun, as the shotgun has a clip of its own. A
    // sleeping one is left alone, or the fade would break its sleeping pose.
    if (body->isAI && !body->isIdleSleeping) {
        ClipPlayer(get<Animation>()).fade(gun == guns::shotgun ? clips::ANIM_GUN3IDLE : clips::ANIM_IDLE);
    }
}

void GunSelectionScript::deactivateOtherGunModels() {
    // Hides the selected gun as well, so setGun must call this before it activates the new model.
    for (const Ref<Object>& model : {gun1Model, gun2Model, gun3Model, gun4Model}) {
        showIfPresent(model, false);
    }
    deactivateGun1Accs();
}

Ref<Object> GunSelectionScript::modelOf(int gun) const {
    return ofGun(gun, {gun1Model, gun2Model, gun3Model, gun4Model});
}

}  // namespace zel
