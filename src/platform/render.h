#pragma once

#include "platform/physics.h"
#include "platform/render/mesh.h"

namespace zel {

/// Live cameras draw in the order of `priority`, the highest last.
class Camera final : public Component {
public:
    static void describe(Type<Camera>& type);

    float fieldOfView = 60;  ///< Vertical.
    float nearClip = 0.1f;
    float farClip = 400;
    float orthographicWidth = 0;  ///< 0 for a perspective camera; the HUD's is 9.6.
    int priority = 0;
    bool isOverlay = false;  ///< Keeps what earlier cameras drew, as an orthographic one always does.
    LayerMask layerMask = ~maskOf(layers::interface);
    /// Leaves thin out round the camera and along its line of sight to this point, which they never hide.
    std::optional<Vec3> keepsInSight;

    /// The live camera tagged "MainCamera".
    static Ref<Camera> main();

    /// Live cameras in the order of drawing.
    static std::vector<const Camera*> all();

    bool sees(int layer) const { return (layerMask & maskOf(layer)) != 0; }
    Mat4 viewProjection() const;
    /// Pixels from the bottom left; z is the distance in front of the camera.
    Vec3 worldToScreen(Vec3 point) const;
    Vec3 screenToWorld(Vec3 point) const;

private:
    void onEnable() override;
    void onDisable() override;
};

/// Whatever is drawn. Switch it with `setEnabled`; fading tweens change its colour's alpha.
class Renderer : public Component {
public:
    static void describe(Type<Renderer>& type);

    Color color;  ///< Multiplies everything that it draws.

    /// Whether it lies within some live camera's frustum.
    virtual bool isVisible() const;
    /// In world space. By default only the object's position.
    virtual Extent extent() const;
};

struct PaintedModel;

/// A lofted model from `content/models/`. Its bones become nodes below the object.
class Model final : public Renderer {
public:
    static void describe(Type<Model>& type);

    std::string model;  ///< Empty draws nothing. Code may change it, but no new bones appear then.
    Palette palette;
    bool castsShadow = true;

    /// Lays a palette of `content/palettes/` over its own, in place of the last such skin; empty for none.
    void setSkin(std::string_view paletteName);
    const std::string& skin() const { return skinName; }

    // The material. Drawing heeds "_Alpha", and "_Heat", which turns the model into a churning fireball shaped by
    // "_ScrollSpeed", "_Frequency", the keywords "SCATTERING_ON" and "OCTAVES_n" and the textures "_RampTex" and
    // "_MainTex". The rest is only kept. A texture is one row of colours.
    void setTexture(std::string_view name, std::vector<Color> row);
    std::vector<Color> texture(std::string_view name) const;
    void setValue(std::string_view name, float value);
    std::optional<float> value(std::string_view name) const;
    void setKeyword(std::string_view keyword, bool on);
    void setKeywords(std::vector<std::string> all) { keywordList = std::move(all); }
    const std::vector<std::string>& keywords() const { return keywordList; }

    Extent extent() const override;
    /// Null without a model.
    const PaintedModel* painted() const;
    /// World matrices: the object's, then each bone's. That of a hidden bone is all zero.
    void pose(std::vector<Mat4>& matrices) const;

private:
    struct Cache {
        std::string model;
        std::string skin;
        Palette palette;
        const PaintedModel* painted = nullptr;
    };

    void onBuild(SceneBuilder& builder) override;
    void onEnable() override;
    void onDisable() override;
    void findBones() const;

    std::string skinName;
    std::map<std::string, float, std::less<>> values;
    std::map<std::string, std::vector<Color>, std::less<>> textures;
    std::vector<std::string> keywordList;
    mutable Cache cache;
    mutable std::vector<Ref<Object>> boneNodes;
};

/// An unlit ribbon that faces the camera.
class Line final : public Renderer {
public:
    static void describe(Type<Line>& type);

    Vec3 from{0};
    Vec3 to{0, 0, 1};
    float width = 0.02f;
    bool worldSpace = false;

    std::array<Vec3, 2> worldEnds() const;
    Extent extent() const override;

private:
    void onEnable() override;
    void onDisable() override;
};

class ParticleCloud;

/// An effect from `content/effects/`; see docs/content/effects.md.
class Particles final : public Renderer {
public:
    static void describe(Type<Particles>& type);

    Particles();
    ~Particles() override;

    std::string effect;
    bool playOnEnable = true;
    bool emitting = true;
    bool destroyWhenDone = false;  ///< Removes the object once the effect has run out.

    /// Begins again, unless it is a loop that already plays.
    void play();
    /// What has been emitted runs out by itself.
    void stop();
    void clear();
    bool isPlaying() const { return playing; }
    void setEmitting(bool on) { emitting = on; }
    bool isEmitting() const { return emitting; }
    /// Of the first emitter; the others keep their proportion to it.
    void setEmissionRate(float perSecond) { rate = perSecond; }
    float emissionRate() const;
    int particleCount() const;
    /// Particles that the first emitter has given, over every playing: a blink or a puff can be heard by them.
    int firstEmitterBirths() const;

    Extent extent() const override;
    /// Null until it first plays.
    const ParticleCloud* cloud() const { return particles.get(); }

private:
    void onBuild(SceneBuilder& builder) override;
    void onEnable() override;
    void onDisable() override;
    void onLateFrame() override;

    std::unique_ptr<ParticleCloud> particles;
    std::optional<float> rate;
    bool playing = false;
};

class Lamp final : public Component {
public:
    static void describe(Type<Lamp>& type);

    Color color;
    float range = 8;
    float intensity = 1;

private:
    void onEnable() override;
    void onDisable() override;
};

void addRenderTypes(Registry& types);

/// Changes made here last until the scene ends.
namespace render {

float fogDensity();
void setFogDensity(float density);
/// Without its sky, a scene has the fog's colour behind it.
void setSkyShown(bool shown);

}  // namespace render
}  // namespace zel
