#include "engine/render/gl/RenderTarget.h"

#include <fmt/format.h>

#include <algorithm>
#include <stdexcept>

#include "engine/render/DrawList.h"
#include "engine/render/Window.h"

RenderTarget::RenderTarget(int width, int height, int samples, Depth depth)
    : width(width), height(height), samples(samples) {
    glGenFramebuffers(1, &framebuffer);
    glBindFramebuffer(GL_FRAMEBUFFER, framebuffer);
    const auto attach = [&](GLuint& buffer, GLenum format, GLenum attachment) {
        glGenRenderbuffers(1, &buffer);
        glBindRenderbuffer(GL_RENDERBUFFER, buffer);
        glRenderbufferStorageMultisample(GL_RENDERBUFFER, samples, format, width, height);
        glFramebufferRenderbuffer(GL_FRAMEBUFFER, attachment, GL_RENDERBUFFER, buffer);
    };
    attach(colors, GL_RGBA8, GL_COLOR_ATTACHMENT0);
    if (depth == Depth::Kept) {
        attach(depths, GL_DEPTH_COMPONENT24, GL_DEPTH_ATTACHMENT);
    }
    if (glCheckFramebufferStatus(GL_FRAMEBUFFER) != GL_FRAMEBUFFER_COMPLETE) {
        throw std::runtime_error(fmt::format("the graphics chip cannot draw a picture of {}x{}", width, height));
    }
}

RenderTarget::RenderTarget(WindowPixels) : width(Window::PixelSize().width), height(Window::PixelSize().height) {}

RenderTarget::~RenderTarget() {
    if (framebuffer != 0 && Window::HasContext()) {
        glDeleteFramebuffers(1, &framebuffer);
        glDeleteRenderbuffers(1, &colors);
        glDeleteRenderbuffers(1, &depths);
    }
}

RenderTarget RenderTarget::OfWindow() {
    return RenderTarget(WindowPixels{});
}

void RenderTarget::Bind() const {
    glBindFramebuffer(GL_FRAMEBUFFER, framebuffer);
    glViewport(0, 0, width, height);
}

void RenderTarget::Clear(Color color) const {
    Bind();
    glDepthMask(GL_TRUE);
    glClearColor(color.r * color.a, color.g * color.a, color.b * color.a, color.a);
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
}

void RenderTarget::Clear(Color color, const PixelRect& within) const {
    glEnable(GL_SCISSOR_TEST);
    glScissor(within.left, within.bottom, within.right - within.left, within.top - within.bottom);
    Clear(color);
    glDisable(GL_SCISSOR_TEST);
}

void RenderTarget::CopyTo(const RenderTarget& other) const {
    glBindFramebuffer(GL_READ_FRAMEBUFFER, framebuffer);
    glBindFramebuffer(GL_DRAW_FRAMEBUFFER, other.framebuffer);
    const GLenum filter = width == other.width && height == other.height ? GL_NEAREST : GL_LINEAR;
    glBlitFramebuffer(0, 0, width, height, 0, 0, other.width, other.height, GL_COLOR_BUFFER_BIT, filter);
}

Bitmap RenderTarget::Read() const {
    Bitmap picture(width, height);
    Bind();
    glReadPixels(0, 0, width, height, GL_RGBA, GL_UNSIGNED_BYTE, picture.pixels.data());
    for (int y = 0; y < height / 2; y++) {
        Pixel* row = &picture.At(0, y);
        std::swap_ranges(row, row + width, &picture.At(0, height - 1 - y));
    }
    return picture;
}
