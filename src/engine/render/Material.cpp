/*
 * Turns material documents into shared handles and lays what they hold on the surfaces to be
 * drawn. `Load` keeps one material to a name and `FromJson` builds it, each calling the other
 * where a document names a further material. Copying a `Material` copies only the handle, so a
 * setter changes what every holder sees, and `Copy` gives a state of its own. Shader parameters
 * lie by name as four floats, which `ApplyTo` reads according to the shader's kind.
 */
#include "engine/render/Material.h"

#include <fmt/format.h>

#include <map>
#include <stdexcept>

#include "engine/content/Content.h"
#include "engine/content/ContentCheck.h"
#include "engine/core/Json.h"
#include "engine/render/DrawList.h"

namespace {

constexpr std::pair<std::string_view, Shader::Kind> kShaderNames[] = {
    {"Toon", Shader::Kind::Toon},
    {"Unlit", Shader::Kind::Unlit},
    {"Transparent", Shader::Kind::Transparent},
    {"Additive", Shader::Kind::Additive},
    {"Snow", Shader::Kind::Snow},
    {"Unlit/DisappearShader", Shader::Kind::Disappear},
    {"Scan", Shader::Kind::Scan},
};

constexpr float kFullGlow = 11;  // of "_Disappear"
constexpr Color kFirstGlow = Color::Hex(0xFF5A2A);
constexpr Color kLastGlow = Color::Hex(0xFFF3B0);
constexpr float kStrongestGlow = 0.9f;

const ContentCheck materialCheck("materials", ".json", [](const std::string& name) { Material::Load(name); });

/// A "_TintColor" is at full strength at a half, and shows through an icy sheen: red stays red, and grey is frost.
Color OverlayOfTint(Color tint) {
    // The tint is doubled before it is capped: a grey of 0.5 with alpha 0.5 becomes the sheen
    // itself, and its alpha of 1 is held to 0.62, so that the surface still shows through.
    constexpr float kStrongest = 0.62f;
    const Vec3 sheen(0.62f, 0.88f, 1.0f);
    const Vec3 color = glm::min(Vec3(tint.ToVec4()) * 2.0f * sheen, 1.0f);
    return Color::FromVec4(Vec4(color, std::clamp(tint.a * 2, 0.0f, kStrongest)));
}

// Both colours count by their coverage: 0.5 over 0.5 covers 0.75, of which the upper colour makes
// two thirds. An upper alpha of zero is passed over, which also keeps the division from being by
// zero.
void LayOver(Color& below, Color above) {
    if (above.a > 0) {
        const float alpha = above.a + below.a * (1 - above.a);
        below = Lerp(below, above, above.a / alpha).WithAlpha(alpha);
    }
}

// A plain number goes into x, where `GetFloat` looks for it; anything else is read as a colour.
Vec4 ReadNamedValue(const Json& json) {
    if (json.IsNumber()) {
        return {json.AsFloat(), 0, 0, 0};
    }
    return Color::FromJson(json).ToVec4();
}

}  // namespace

Shader Shader::Find(std::string_view name) {
    for (const auto& [known, kind] : kShaderNames) {
        if (known == name) {
            Shader shader;
            shader.kind = kind;
            return shader;
        }
    }
    throw std::invalid_argument(fmt::format("there is no shader \"{}\"", name));
}

Shader Shader::FromJson(const Json& json) {
    try {
        return Find(json.AsString());
    } catch (const std::invalid_argument& error) {
        json.Fail(error.what());
    }
}

struct Material::State {
    Shader shader;
    // White leaves a surface's colour as it is. `std::less<>` lets a `string_view` be looked up
    // without building a string.
    std::map<std::string, Vec4, std::less<>> values{{"_Color", Vec4(1)}};
    Texture texture;
    Vec2 offset{0};
    Vec2 tiling{1};
    int renderQueue = DrawList::kDefaultRenderQueue;
};

// Const guards only the handle: the state it returns can be written to, and is shared.
Material::State& Material::Get() const {
    if (!state) {
        throw std::logic_error("an empty material was used");
    }
    return *state;
}

Material Material::Create() {
    Material material;
    material.state = std::make_shared<State>();
    return material;
}

Material Material::Load(const std::string& name) {
    // One material to a name, shared by all that name it, until the content is loaded anew.
    static std::map<std::string, std::pair<int, Material>> loaded;
    // The references outlast a nested `Load`, since a map's entries stay where they are when
    // others are added. If reading throws, the entry keeps its old generation and the next call
    // reads again.
    auto& [generation, material] = loaded[name];
    if (!material || generation != Content::Generation()) {
        material = FromJson(Content::Document("materials/" + name));
        generation = Content::Generation();
    }
    return material;
}

// Null gives an empty material, whose getters and setters throw; a string gives the shared
// material of that name; an object gives a new one.
Material Material::FromJson(const Json& json) {
    if (json.IsNull()) {
        return {};
    }
    if (json.IsString()) {
        if (!Content::HasDocument("materials/" + json.AsString())) {
            json.Fail(fmt::format("there is no material \"{}\"", json.AsString()));
        }
        return Load(json.AsString());
    }
    Material material = Create();
    for (const auto& [key, value] : json.Members()) {
        // Any name with an underscore is taken unchecked, while other unknown keys fail.
        if (key.starts_with('_')) {
            material.SetVector(key, ReadNamedValue(value));
        } else if (key == "shader") {
            material.SetShader(Shader::FromJson(value));
        } else if (key == "texture") {
            material.SetMainTexture(Texture::FromJson(value));
        } else if (key == "offset") {
            material.SetMainTextureOffset(value.AsVec2());
        } else if (key == "tiling") {
            material.SetMainTextureScale(value.AsVec2());
        } else if (key == "renderQueue") {
            material.SetRenderQueue(value.AsInt());
        } else {
            value.Fail(fmt::format("a material has no \"{}\"", key));
        }
    }
    return material;
}

Material Material::Copy() const {
    Material copy;
    copy.state = std::make_shared<State>(Get());
    return copy;
}

Shader Material::GetShader() const {
    return Get().shader;
}

void Material::SetShader(Shader shader) {
    Get().shader = shader;
}

Color Material::GetColor(std::string_view name) const {
    return Color::FromVec4(GetVector(name));
}

float Material::GetFloat(std::string_view name) const {
    return GetVector(name).x;
}

// A name never set reads as zero, which `ApplyTo` relies on for effects a material leaves out.
Vec4 Material::GetVector(std::string_view name) const {
    const auto found = Get().values.find(name);
    return found == Get().values.end() ? Vec4(0) : found->second;
}

void Material::SetColor(std::string_view name, Color value) {
    SetVector(name, value.ToVec4());
}

void Material::SetFloat(std::string_view name, float value) {
    SetVector(name, Vec4(value, 0, 0, 0));
}

void Material::SetVector(std::string_view name, Vec4 value) {
    Get().values[std::string(name)] = value;
}

Texture Material::MainTexture() const {
    return Get().texture;
}

Vec2 Material::MainTextureOffset() const {
    return Get().offset;
}

void Material::SetMainTexture(Texture texture) {
    Get().texture = std::move(texture);
}

void Material::SetMainTextureOffset(Vec2 offset) {
    Get().offset = offset;
}

void Material::SetMainTextureScale(Vec2 tiling) {
    Get().tiling = tiling;
}

int Material::RenderQueue() const {
    return Get().renderQueue;
}

void Material::SetRenderQueue(int queue) {
    Get().renderQueue = queue;
}

// Adds to what the surface already holds, so the order of calls matters for overlays and textures.
void Material::ApplyTo(Surface& surface) const {
    const State& own = Get();
    switch (own.shader.GetKind()) {
        case Shader::Kind::Toon:
            break;
        case Shader::Kind::Additive:
            // Falls through twice: additive is also transparent and unlit.
            surface.blend = Blend::Additive;
            [[fallthrough]];
        case Shader::Kind::Transparent:
            surface.transparent = true;
            [[fallthrough]];
        case Shader::Kind::Unlit:
            surface.unlit = true;
            break;
        case Shader::Kind::Snow:
            // The greater amount wins, so a material never thins snow already lying there.
            surface.snow = std::max(surface.snow, Clamp01(GetFloat("_MixNum")));
            break;
        case Shader::Kind::Disappear: {
            // At 5.5 the glow is 0.5: squared, it takes the colour a quarter of the way, at an
            // alpha of 0.45.
            const float glow = Clamp01(GetFloat("_Disappear") / kFullGlow);
            LayOver(surface.overlay, Lerp(kFirstGlow, kLastGlow, glow * glow).WithAlpha(glow * kStrongestGlow));
            break;
        }
        case Shader::Kind::Scan: {
            // Where the band stands and how large its owner is come from the scene, through "_Position" and "_Scale".
            const Vec4 scale = GetVector("_Scale");
            surface.scanCenter = Vec4(Vec3(GetVector("_Position")), GetFloat("_Width") * scale.y);
            const Color color = GetColor("_ScanColor");
            // The colour is multiplied by its alpha beforehand, since w is taken by the reach.
            surface.scanColor = Vec4(Vec3(color.ToVec4()) * color.a, GetFloat("_Reach") * scale.z);
            break;
        }
    }
    surface.color = surface.color * GetColor();
    // Laid after the switch, so the tint covers the glow.
    LayOver(surface.overlay, OverlayOfTint(GetColor("_TintColor")));
    // A texture the surface already has wins, and keeps its own tiling and offset.
    if (own.texture && !surface.texture && own.shader.GetKind() != Shader::Kind::Disappear) {
        surface.texture = own.texture;
        surface.tiling = own.tiling;
        surface.offset = own.offset;
    }
}
