/*
 * Reads lights from content and works out the lighting in force. A light starts as a copy of the
 * one it extends, or of the defaults, and its own keys are written over that. At run time the
 * environment enabled last supplies the light, and a per-scene system lays the game's changes to
 * fog and sky over it without touching the component.
 */
#include "platform/render/environment.h"

#include "platform/content.h"
#include "platform/render.h"
#include "platform/render/live.h"

namespace zel {
namespace {

using Setting = std::variant<Color Lighting::*, float Lighting::*, bool Lighting::*>;

// Pointers to members let one loop fill fields of three types; a new field can be set from content
// once it is listed here.
const std::map<std::string, Setting, std::less<>> settings = {
    {"sun", &Lighting::sun},
    {"sunStrength", &Lighting::sunStrength},
    {"sunHeading", &Lighting::sunHeading},
    {"sunElevation", &Lighting::sunElevation},
    {"skyLight", &Lighting::skyLight},
    {"bounce", &Lighting::bounce},
    {"fill", &Lighting::fill},
    {"lampStrength", &Lighting::lampStrength},
    {"zenith", &Lighting::zenith},
    {"horizon", &Lighting::horizon},
    {"clouds", &Lighting::clouds},
    {"stars", &Lighting::stars},
    {"fog", &Lighting::fog},
    {"haze", &Lighting::haze},
    {"fogDensity", &Lighting::fogDensity},
    {"showsSky", &Lighting::showsSky},
    {"indoors", &Lighting::indoors},
};

/// What the game has changed in this scene.
struct Weather final : System {
    // Empty means that the light's own density holds, which a stored 0 would not: that clears the
    // fog.
    std::optional<float> fogDensity;
    bool showsSky = true;

    // Changes made by the game end with the scene, and the next one starts from its own light.
    void onSceneChange() override { *this = {}; }
};

[[noreturn]] void failUnknownSetting(const std::string& key, const Data& value) {
    std::vector<std::string> names{"extends"};
    for (const auto& setting : settings) names.push_back(setting.first);
    value.fail(fmt::format("unknown key '{}'{}", key, suggestNearest(key, names)));
}

// A scalar is a name to load and a map is a light itself, so reading alternates between the two
// until a light extends nothing.
Lighting read(const Data& data, int depth) {
    constexpr int longestLineage = 16;
    // Each named ancestor costs two levels, one for the name and one for its map, so a chain of
    // eight lights passes and a ninth fails. A loop of names ends here as well.
    if (depth > longestLineage) data.fail("this light extends itself");
    if (!data) return {};
    if (data.isScalar()) return read(content::load("lights", data.text(), data), depth + 1);

    // The base must be read before the entries, which then overwrite what they name.
    Lighting light = read(data["extends"], depth + 1);
    for (const Data::Entry& entry : data.entries()) {
        // An entry without a value leaves the inherited one in place.
        if (entry.first == "extends" || !entry.second) continue;
        const auto setting = settings.find(entry.first);
        if (setting == settings.end()) failUnknownSetting(entry.first, entry.second);
        // The member's type picks the conversion: "stars" is read as a float, "fog" as a Color.
        std::visit([&]<class V>(V Lighting::*member) { light.*member = entry.second.as<V>(); }, setting->second);
    }
    return light;
}

}  // namespace

Lighting Lighting::fromContent(const Data& data) {
    return read(data, 0);
}

Lighting Lighting::named(std::string_view name) {
    return fromContent(content::load("lights", name));
}

Vec3 Lighting::towardsSun() const {
    // The elevation splits the direction: at 42 degrees about 0.74 lies along the heading and 0.67
    // points up.
    return headingDirection(sunHeading) * std::cos(radians(sunElevation)) + axisUp * std::sin(radians(sunElevation));
}

void Environment::describe(Type<Environment>& type) {
    type.field("light", &Environment::light);
}

void Environment::onEnable() {
    Live<Environment>::join(*this);
}

void Environment::onDisable() {
    Live<Environment>::leave(*this);
}

namespace render {

Lighting lighting() {
    const auto& environments = Live<Environment>::all();
    const Weather& weather = runSystem<Weather>();
    Lighting light = environments.empty() ? Lighting{} : environments.back()->light;
    light.fogDensity = weather.fogDensity.value_or(light.fogDensity);
    // The game can hide a sky but cannot force one on a light that has none or is indoors.
    light.showsSky = light.showsSky && weather.showsSky && !light.indoors;
    return light;
}

float fogDensity() {
    return lighting().fogDensity;
}

void setFogDensity(float density) {
    runSystem<Weather>().fogDensity = density;
}

void setSkyShown(bool shown) {
    runSystem<Weather>().showsSky = shown;
}

}  // namespace render
}  // namespace zel
