#pragma once

#include "platform/render.h"

namespace zel {

/// Keeps the fireball material of the model on its object in step with its own values and the object's size.
class ExplosionMat final : public Component {
public:
    static void describe(Type<ExplosionMat>& type);

    std::vector<Color> _ramp;   ///< From cold smoke to the hottest flame.
    std::vector<Color> _noise;  ///< Greys that end as they begin: the bright ones bulge, the dark ones sink in.
    float _heat = 1;
    float _alpha = 1;
    float _scrollSpeed = 1;
    float _frequency = 1;
    bool _scattering = true;
    int _octaves = 4;
    int _quality = 2;  ///< 0 to 2.
    /// Seconds in which heat and alpha fade to nothing; with 0 they stay as they are set.
    float burnSeconds = 0;

    void UpdateShaderProperties();

private:
    void onStart() override { UpdateShaderProperties(); }
    void onFrame() override;
    void writeValues(Model& model) const;
    void SetShaderKeywords(Model& model) const;

    float age = 0;
};

}  // namespace zel
