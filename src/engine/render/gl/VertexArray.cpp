/*
 * Keeps vertices and indices in GL buffers and draws them as triangles. The constructor records
 * the layout in the vertex array object, so Fill can replace the contents and Draw needs to bind
 * just that object.
 */
#include "engine/render/gl/VertexArray.h"

#include "engine/render/Window.h"

VertexArray::VertexArray(size_t vertexSize, std::initializer_list<Field> fields) {
    glGenVertexArrays(1, &name);
    glGenBuffers(1, &vertexBuffer);
    glGenBuffers(1, &indexBuffer);
    glBindVertexArray(name);
    glBindBuffer(GL_ARRAY_BUFFER, vertexBuffer);
    // The vertex array remembers this binding, which is why it must be bound first and why Fill
    // does not bind the index buffer again.
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, indexBuffer);
    for (const Field& field : fields) {
        const auto location = static_cast<GLuint>(field.attribute);
        // Integer colours are scaled to the range 0 to 1, so a byte of 255 reads as 1.
        const bool normalised = field.attribute == Attribute::Color;
        glEnableVertexAttribArray(location);
        glVertexAttribPointer(location, field.count, field.type, normalised, static_cast<GLsizei>(vertexSize),
                              reinterpret_cast<const void*>(field.offset));
    }
}

VertexArray::~VertexArray() {
    if (Window::HasContext()) {
        glDeleteVertexArrays(1, &name);
        glDeleteBuffers(1, &vertexBuffer);
        glDeleteBuffers(1, &indexBuffer);
    }
}

void VertexArray::Fill(std::span<const std::byte> vertices, std::span<const uint32_t> indices, GLenum usage) {
    glBindVertexArray(name);
    // This binding is not part of the vertex array, so it has to be made anew.
    glBindBuffer(GL_ARRAY_BUFFER, vertexBuffer);
    glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(vertices.size_bytes()), vertices.data(), usage);
    glBufferData(GL_ELEMENT_ARRAY_BUFFER, static_cast<GLsizeiptr>(indices.size_bytes()), indices.data(), usage);
}

void VertexArray::Draw(uint32_t firstIndex, uint32_t indexCount) const {
    glBindVertexArray(name);
    // GL wants an offset in bytes: first index 6 becomes 24.
    glDrawElements(GL_TRIANGLES, static_cast<GLsizei>(indexCount), GL_UNSIGNED_INT,
                   reinterpret_cast<const void*>(firstIndex * sizeof(uint32_t)));
}
