#pragma once

#include <GLES3/gl3.h>

#include <cstddef>
#include <cstdint>
#include <span>

/// A vertex buffer, an index buffer and their layout.
class VertexArray {
public:
    /// The locations that the shaders declare.
    enum class Attribute { Position, Normal, Color, Finish, Uv, LightmapUv };

    /// One member of the vertex.
    struct Field {
        Attribute attribute;
        int count;
        GLenum type;
        size_t offset;
    };

    VertexArray(size_t vertexSize, std::initializer_list<Field> fields);
    VertexArray(const VertexArray&) = delete;
    VertexArray& operator=(const VertexArray&) = delete;
    ~VertexArray();

    void Fill(std::span<const std::byte> vertices, std::span<const uint32_t> indices, GLenum usage);
    void Draw(uint32_t firstIndex, uint32_t indexCount) const;

private:
    GLuint name = 0;
    GLuint vertexBuffer = 0;
    GLuint indexBuffer = 0;
};
