#pragma once

#include <GLES3/gl3.h>

#include <array>
#include <string>

#include "engine/core/Math.h"

/// A vertex and a fragment shader from content/shaders, linked. It lives as long as the graphics context.
class Program {
public:
    enum class Uniform {
        WorldToClip,
        WorldToStage,
        Eye,
        PictureSize,
        LightColor,
        FogColor,
        FogPlane,
        LocalToWorld,
        NormalToWorld,
        Tint,
        Overlay,
        Effects,
        UvPlacement,
        ScanCenter,
        ScanColor,
        LightmapPlacement,
        Count
    };

    /// The texture unit of the sampler "lightmap"; other textures use the first.
    static constexpr int kLightmapUnit = 1;

    /// `defines` goes before the source. Throws, with the compiler's words, on a faulty shader.
    Program(const std::string& shaderName, const std::string& defines);

    void Use() const { glUseProgram(name); }

    // These need the program in use. A uniform that it does not have is ignored.
    void Set(Uniform uniform, Vec2 value) const { glUniform2fv(Location(uniform), 1, &value.x); }
    void Set(Uniform uniform, Vec3 value) const { glUniform3fv(Location(uniform), 1, &value.x); }
    void Set(Uniform uniform, Vec4 value) const { glUniform4fv(Location(uniform), 1, &value.x); }
    void Set(Uniform uniform, const glm::mat3& value) const;
    void Set(Uniform uniform, const Mat4& value) const;

private:
    GLint Location(Uniform uniform) const { return locations[static_cast<size_t>(uniform)]; }

    GLuint name = 0;
    std::array<GLint, static_cast<size_t>(Uniform::Count)> locations{};
};
