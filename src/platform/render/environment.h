#pragma once

#include "platform/scene.h"

namespace zel {

/// Light, sky and air. The defaults are those of a clear day.
struct Lighting {
    /// The name of an item of `content/lights/`, or a map of the fields below, which may have `extends`.
    static Lighting fromContent(const Data& data);
    static Lighting named(std::string_view name);

    Color sun{1.0f, 0.9f, 0.72f};
    float sunStrength = 0.95f;
    float sunHeading = 125;  ///< Where the sun stands, seen from the level.
    float sunElevation = 42;
    Color skyLight{0.66f, 0.71f, 0.8f};  ///< On faces that look up.
    Color bounce{0.49f, 0.46f, 0.41f};   ///< On faces that look down.
    float fill = 0.12f;                  ///< From the camera, on models alone: it lifts characters out of dark scenery.
    float lampStrength = 0;              ///< Multiplies all lamps. In full daylight they would only cost time.

    Color zenith{0.36f, 0.55f, 0.80f};
    Color horizon{0.86f, 0.80f, 0.71f};
    float clouds = 0.5f;   ///< 0..1.
    float stars = 0;       ///< 0..1.
    bool showsSky = true;  ///< Otherwise the fog's colour lies behind everything.

    Color fog{0.76f, 0.76f, 0.75f};
    float haze = 0.009f;   ///< Per metre. It pales what is far away without ever hiding it.
    float fogDensity = 0;  ///< Per metre, and the game's to change. At 0.05 the view ends at about 50 m.

    /// No sky, and only models cast shadows: the sun is then just a light that tells faces apart.
    bool indoors = false;

    Vec3 towardsSun() const;
};

/// The scene's lighting. Of several, the one enabled last counts.
class Environment final : public Component {
public:
    static void describe(Type<Environment>& type);

    Lighting light;

private:
    void onEnable() override;
    void onDisable() override;
};

namespace render {

/// What is in force, with the game's changes to fog and sky.
Lighting lighting();

}  // namespace render
}  // namespace zel
