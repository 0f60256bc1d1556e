/*
 * Dresses a body by swapping its model, showing the pouches and headgear of a numbered set, and
 * tinting it for stealth. Start strips it to the bare set, and wear then puts on an attire. The
 * stealth calls change only colours, on the body and on a fixed list of pieces, so they leave the
 * worn set as it is.
 */
#include "player/gear/player_textures_script.h"

#include "player/gear/gear_kinds.h"

namespace zel {
namespace {

constexpr float stealthAlpha = 0.2f;
constexpr float stealthGrey = 0.8f;

}  // namespace

void PlayerTexturesScript::describe(Type<PlayerTexturesScript>& type) {
    using Self = PlayerTexturesScript;
    type.field("body", &Self::body).required();
    type.field("redTexture", &Self::redTexture);
    type.field("redVestTexture", &Self::redVestTexture);
    type.field("camoVestTexture", &Self::camoVestTexture);
    type.field("dragonSkinTexture", &Self::dragonSkinTexture);
    type.field("gun1", &Self::gun1);
    type.field("gun1Acc1", &Self::gun1Acc1);
    type.field("gun1Acc2", &Self::gun1Acc2);
    type.field("gun2", &Self::gun2);
    type.field("gun3", &Self::gun3);
    type.field("beltHolster", &Self::beltHolster);
    type.field("pouch_BackPack", &Self::pouch_BackPack);
    type.field("pouch_backBig", &Self::pouch_backBig);
    type.field("pouch_back", &Self::pouch_back);
    type.field("pouch_side", &Self::pouch_side);
    type.field("pouch_frontR", &Self::pouch_frontR);
    type.field("pouch_frontL", &Self::pouch_frontL);
    type.field("pouch_Leg", &Self::pouch_Leg);
    type.field("beret", &Self::beret);
    type.field("helmet", &Self::helmet);
    type.field("stealthHelmet", &Self::stealthHelmet);
    type.field("femaleHair", &Self::femaleHair);
    type.field("noMask", &Self::noMask);
    type.field("alwaysHair", &Self::alwaysHair);
    type.startOrder(-1);  // Or it would undress a body that another start has dressed.
}

void PlayerTexturesScript::onStart() {
    // Set 0 lies in none of the ranges, so every piece is hidden.
    setPouchSet(0);
    showIfPresent(femaleHair, false);
}

void PlayerTexturesScript::wear(const std::string& attire, int pouchSet, bool showsHair) {
    body->model = attire;
    body->color = {tColor, tColor, tColor, 1};
    setPouchSet(pouchSet);
    // False does not hide hair that is already showing.
    if (showsHair) showIfPresent(femaleHair, true);
}

void PlayerTexturesScript::setPouchSet(int set) {
    // Shows the pieces when the set is within first to last, and hides them otherwise. Each piece
    // may stand in one call only, because a later call would overrule an earlier one. Set 3, for
    // example, wears the holster, all the pouches, the backpack and the helmet; set 4 drops the
    // back and leg pouches.
    const auto showIn = [set](int first, int last, std::initializer_list<Ref<Object>> pieces, bool isWorn = true) {
        for (const Ref<Object>& piece : pieces) showIfPresent(piece, isWorn && set >= first && set <= last);
    };
    showIn(1, 4, {beltHolster});
    showIn(1, 3, {pouch_backBig, pouch_back, pouch_Leg});
    showIn(2, 4, {pouch_side, pouch_frontR, pouch_frontL});
    showIn(3, 3, {pouch_BackPack});
    // noMask keeps all three kinds of headgear off, whatever the set.
    showIn(1, 1, {beret}, !noMask);
    showIn(2, 3, {helmet}, !noMask);
    showIn(4, 4, {stealthHelmet}, !noMask);
}

void PlayerTexturesScript::setStealthON() {
    setLook(stealthAlpha, stealthGrey);
}

void PlayerTexturesScript::setStealthOFF() {
    // tColor is the same grey that wear gives the body, so leaving stealth brings back the dressed
    // look.
    setLook(1, tColor);
}

void PlayerTexturesScript::setLook(float alpha, float grey) {
    body->color = {grey, grey, grey, alpha};
    setGunsAlpha(alpha, grey);
}

void PlayerTexturesScript::setGunsAlpha(float alpha, float grey) {
    // Besides the guns, these are exactly the pieces of set 4. A piece added to that set belongs
    // here too, or it would stay opaque in stealth.
    for (const Ref<Object>& piece :
         {gun1, gun1Acc1, gun1Acc2, gun2, gun3, beltHolster, pouch_side, pouch_frontR, pouch_frontL, stealthHelmet}) {
        if (piece) piece->get<Renderer>()->color = {grey, grey, grey, alpha};
    }
}

}  // namespace zel
