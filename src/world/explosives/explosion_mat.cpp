/*
 * Feeds the fireball material of a model: the textures when UpdateShaderProperties() runs, the
 * numbers and keywords in each frame as well. Both routes share writeValues(), which derives the
 * radius from the object's scale and the fade from its age.
 */
#include "world/explosives/explosion_mat.h"

#include <algorithm>

namespace zel {

void ExplosionMat::describe(Type<ExplosionMat>& type) {
    type.field("_ramp", &ExplosionMat::_ramp);
    type.field("_noise", &ExplosionMat::_noise);
    type.field("_heat", &ExplosionMat::_heat);
    type.field("_alpha", &ExplosionMat::_alpha);
    type.field("_scrollSpeed", &ExplosionMat::_scrollSpeed);
    type.field("_frequency", &ExplosionMat::_frequency);
    type.field("_scattering", &ExplosionMat::_scattering);
    type.field("_octaves", &ExplosionMat::_octaves);
    type.field("_quality", &ExplosionMat::_quality);
    type.field("burnSeconds", &ExplosionMat::burnSeconds);
}

void ExplosionMat::onFrame() {
    age += time::delta();
    writeValues(*get<Model>());
}

void ExplosionMat::UpdateShaderProperties() {
    Model& model = *get<Model>();
    model.setTexture("_RampTex", _ramp);
    model.setTexture("_MainTex", _noise);
    writeValues(model);
}

void ExplosionMat::writeValues(Model& model) const {
    // With burnSeconds at 0 the division is skipped and nothing fades.
    const float burnt = burnSeconds > 0 ? clamp01(age / burnSeconds) : 0;
    const Vec3 size = object().scale();
    // The smallest side decides: a scale of 20.3, 30 and 30 gives 20.3 / 2.03 - 2 = 8.
    model.setValue("_Radius", std::min({size.x, size.y, size.z}) / 2.03f - 2);
    model.setValue("_Heat", _heat * (1 - burnt));
    // The cube makes alpha fade later than heat: halfway through, heat is at 50 percent and alpha
    // still at 87.5.
    model.setValue("_Alpha", _alpha * (1 - burnt * burnt * burnt));
    model.setValue("_ScrollSpeed", _scrollSpeed);
    model.setValue("_Frequency", _frequency);
    SetShaderKeywords(model);
}

void ExplosionMat::SetShaderKeywords(Model& model) const {
    constexpr std::array qualitySel{"QUALITY_LOW", "QUALITY_MED", "QUALITY_HIGH"};
    model.setKeywords({_scattering ? "SCATTERING_ON" : "SCATTERING_OFF", fmt::format("OCTAVES_{}", _octaves),
                       qualitySel[static_cast<std::size_t>(std::clamp(_quality, 0, 2))]});
}

}  // namespace zel
