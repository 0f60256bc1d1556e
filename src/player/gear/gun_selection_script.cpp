#include "player/gear/gun_selection_script.h"

#include "player/body/clips.h"
#include "player/body/rpg_charachter_script.h"
#include "state/game_data.h"

namespace zel {

void GunSelectionScript::describe(Type<GunSelectionScript>& type) {
    type.field("gun1Model", &GunSelectionScript::gun1Model);
    type.field("gun2Model", &GunSelectionScript::gun2Model);
    type.field("gun3Model", &GunSelectionScript::gun3Model);
    type.field("gun4Model", &GunSelectionScript::gun4Model);
    type.field("selectedGunIndex", &GunSelectionScript::selectedGunIndex);
    type.field("selectedBulletIndex", &GunSelectionScript::selectedBulletIndex);
    type.state("selectedBulletType", &GunSelectionScript::selectedBulletType);
    type.message("setGun1", &GunSelectionScript::setGun1);
    type.message("setGun2", &GunSelectionScript::setGun2);
    type.message("setGun3", &GunSelectionScript::setGun3);
    type.message("setGunModels", &GunSelectionScript::setGunModels);
}

void GunSelectionScript::onStart() {
    selectedBulletType = fmt::format("{}{}", selectedGunIndex, selectedBulletIndex);
    if (!get<RpgCharachterScript>()->isAI) takeLoadout();
    setGun(selectedGunIndex);
}

void GunSelectionScript::takeLoadout() {
    selectedGunIndex = GameDataScript::setBaseWeapon();
    GameDataScript::gunSetting.setState(selectedGunIndex);
    ammoSlot(guns::pistol).remainingTranq = GameDataScript::getGUN1_Tranq_TotalAmmo();
    ammoSlot(guns::pistol).remainingBullets = GameDataScript::getGUN1_TotalAmmo();
    ammoSlot(guns::magnum).remainingBullets = GameDataScript::getGUN2_TotalAmmo();
    ammoSlot(guns::shotgun).remainingBullets = GameDataScript::getGUN3_TotalAmmo();
    GameDataScript::gearRemainingBomb = GameDataScript::getTotalBombs();
}

void GunSelectionScript::setGunModels() {
    const int gun = gunInSlot();
    if (gun < guns::pistol || gun > guns::shotgun) return;
    if (const Ref<Object> model = modelOf(gun); !model || !model->activeSelf()) setGun(gun);
}

void GunSelectionScript::setGun(int gun) {
    selectedGunIndex = gun;
    deactivateOtherGunModels();
    selectedGunModel = modelOf(gun);
    if (!selectedGunModel) return;
    selectedGunModel->setActive(true);

    const auto body = get<RpgCharachterScript>();
    if (body->isAI && !body->isIdleSleeping) {
        ClipPlayer(get<Animation>()).fade(gun == guns::shotgun ? clips::ANIM_GUN3IDLE : clips::ANIM_IDLE);
    }
}

void GunSelectionScript::deactivateOtherGunModels() {
    for (const Ref<Object>& model : {gun1Model, gun2Model, gun3Model, gun4Model}) {
        if (model) model->setActive(false);
    }
}

Ref<Object> GunSelectionScript::modelOf(int gun) const {
    return ofGun(gun, {gun1Model, gun2Model, gun3Model, gun4Model});
}

}  // namespace zel
