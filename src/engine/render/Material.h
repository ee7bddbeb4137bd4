#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "engine/core/Color.h"
#include "engine/core/Math.h"
#include "engine/render/Surface.h"
#include "engine/render/Texture.h"

class Json;

/// One of the ways to draw a material, known by its name (docs/content/drawing.md).
class Shader {
public:
    enum class Kind { Toon, Unlit, Transparent, Additive, Snow, Disappear, Scan };

    Shader() = default;

    /// Throws for an unknown name.
    static Shader Find(std::string_view name);
    static Shader FromJson(const Json& json);

    Kind GetKind() const { return kind; }
    bool operator==(const Shader&) const = default;

private:
    Kind kind = Kind::Toon;
};

/// A shared handle to a shader and its named values. Using an empty one throws.
class Material {
public:
    Material() = default;

    /// A new material that changes nothing.
    static Material Create();

    /// The one material that all users of content/materials/NAME.json share.
    static Material Load(const std::string& name);

    /// A name, or the values themselves.
    static Material FromJson(const Json& json);

    /// A new material with the same values.
    Material Copy() const;

    Shader GetShader() const;
    void SetShader(Shader shader);

    /// A value that was never set reads as zero, except "_Color", which is white.
    Color GetColor(std::string_view name = "_Color") const;
    float GetFloat(std::string_view name) const;
    Vec4 GetVector(std::string_view name) const;
    void SetColor(std::string_view name, Color value);
    void SetFloat(std::string_view name, float value);
    void SetVector(std::string_view name, Vec4 value);

    Texture MainTexture() const;
    Vec2 MainTextureOffset() const;
    void SetMainTexture(Texture texture);
    void SetMainTextureOffset(Vec2 offset);
    void SetMainTextureScale(Vec2 tiling);

    /// Orders see-through things of one sorting order; lower is drawn first.
    int RenderQueue() const;
    void SetRenderQueue(int queue);

    /// Adds this material's effect to what others have already done to the surface.
    void ApplyTo(Surface& surface) const;

    /// Equal for all handles to one material.
    const void* Identity() const { return state.get(); }

    explicit operator bool() const { return state != nullptr; }
    bool operator==(const Material&) const = default;

private:
    struct State;
    State& Get() const;

    std::shared_ptr<State> state;
};
