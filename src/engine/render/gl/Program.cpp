/*
 * Builds a GL program from shader files and sets its uniforms by enum. The constructor compiles
 * both stages, links them, then looks up each location once, so that a later Set needs just an
 * array read and a GL call. A failed compile or link becomes a ContentError that carries the
 * driver's log.
 */
#include "engine/render/gl/Program.h"

#include <fmt/format.h>

#include "engine/content/Content.h"

namespace {

constexpr const char* kUniformNames[] = {
    "worldToClip",  "worldToStage",      "eye",  "pictureSize", "lightColor", "fogColor",    "fogPlane",
    "localToWorld", "normalToWorld",     "tint", "overlay",     "effects",    "uvPlacement", "scanCenter",
    "scanColor",    "lightmapPlacement",
};
// This compares only the counts: the names must also stand in the order of the enum, or values
// reach the wrong uniform.
static_assert(std::size(kUniformNames) == static_cast<size_t>(Program::Uniform::Count));

std::string ReadSource(const std::string& file) {
    const std::optional<std::string> text = Content::ReadText("shaders/" + file);
    if (!text) {
        throw ContentError(fmt::format("shaders/{} is missing", file));
    }
    return *text;
}

/// The same for a shader and for a program, given that kind's two functions.
void Check(GLuint object, GLenum status, decltype(glGetShaderiv) query, decltype(glGetShaderInfoLog) readLog,
           const std::string& file) {
    GLint succeeded = GL_FALSE;
    query(object, status, &succeeded);
    if (succeeded == GL_FALSE) {
        std::array<char, 1024> log{};
        readLog(object, log.size(), nullptr, log.data());
        throw ContentError(fmt::format("shaders/{}: {}", file, log.data()));
    }
}

void Attach(GLuint program, GLenum stage, const std::string& file, const std::string& defines) {
    // The version has to come first, and non-empty `defines` must end their own last line. The
    // line directive makes error messages count from the top of `file`, not of the joined text.
    const std::string source =
        fmt::format("#version 300 es\n{}{}#line 1\n{}", defines, ReadSource("common.glsl"), ReadSource(file));
    const char* text = source.c_str();
    const GLuint shader = glCreateShader(stage);
    glShaderSource(shader, 1, &text, nullptr);
    glCompileShader(shader);
    Check(shader, GL_COMPILE_STATUS, glGetShaderiv, glGetShaderInfoLog, file);
    glAttachShader(program, shader);
    // GL only marks it here, and keeps it while the program has it attached.
    glDeleteShader(shader);
}

}  // namespace

Program::Program(const std::string& shaderName, const std::string& defines) : name(glCreateProgram()) {
    Attach(name, GL_VERTEX_SHADER, shaderName + ".vert", defines);
    Attach(name, GL_FRAGMENT_SHADER, shaderName + ".frag", defines);
    glLinkProgram(name);
    Check(name, GL_LINK_STATUS, glGetProgramiv, glGetProgramInfoLog, shaderName);
    for (size_t i = 0; i < locations.size(); i++) {
        // A uniform that the program lacks gives -1, which glUniform calls ignore.
        locations[i] = glGetUniformLocation(name, kUniformNames[i]);
    }
    if (const GLint lightmap = glGetUniformLocation(name, "lightmap"); lightmap >= 0) {
        glUseProgram(name);
        glUniform1i(lightmap, kLightmapUnit);
    }
}

void Program::Set(Uniform uniform, const glm::mat3& value) const {
    glUniformMatrix3fv(Location(uniform), 1, GL_FALSE, &value[0].x);
}

void Program::Set(Uniform uniform, const Mat4& value) const {
    glUniformMatrix4fv(Location(uniform), 1, GL_FALSE, &value[0].x);
}
