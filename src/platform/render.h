#pragma once

#include "platform/physics.h"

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
    LayerMask layerMask = ~maskOf(layers::interface);

    /// The live camera tagged "MainCamera".
    static Ref<Camera> main();

    Mat4 viewProjection() const;
    /// Pixels from the bottom left; z is the distance in front of the camera.
    Vec3 worldToScreen(Vec3 point) const;
    Vec3 screenToWorld(Vec3 point) const;
};

/// Whatever is drawn. Switch it with `setEnabled`; fading tweens change its colour's alpha.
class Renderer : public Component {
public:
    static void describe(Type<Renderer>& type);

    Color color;  ///< Multiplies everything that it draws.

    /// Whether it lies within some live camera's frustum.
    virtual bool isVisible() const;
};

/// A lofted model from `content/models/`. Its bones become nodes below the object.
class Model final : public Renderer {
public:
    static void describe(Type<Model>& type);

    void setValue(std::string_view name, float value);
    void setKeyword(std::string_view keyword, bool on);
};

class Line final : public Renderer {
public:
    static void describe(Type<Line>& type);

    Vec3 from{0};
    Vec3 to{0, 0, 1};
    float width = 0.02f;
    bool worldSpace = false;
};

/// An effect from `content/effects/`.
class Particles final : public Renderer {
public:
    static void describe(Type<Particles>& type);

    void play();
    void stop();
    void clear();
    bool isPlaying() const;
    void setEmitting(bool on);
    void setEmissionRate(float perSecond);
};

class Lamp final : public Component {
public:
    static void describe(Type<Lamp>& type);

    Color color;
    float range = 8;
    float intensity = 1;
};

namespace render {

float fogDensity();
void setFogDensity(float density);

}  // namespace render
}  // namespace zel
