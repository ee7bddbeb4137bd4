/*
 * Wraps a framebuffer, or the window as framebuffer 0, for drawing, clearing, copying and reading.
 * Callers give rectangles from the bottom left; RowsOf and Scissor turn them into the rows of a
 * target that lies upside down, and the copies flip the picture where the two targets differ in
 * that. Binding is shared GL state: these methods leave their own framebuffer bound, and a copy
 * leaves one to read from and another to draw into, so Bind has to come before further drawing.
 */
#include "engine/render/gl/RenderTarget.h"

#include <GLES2/gl2ext.h>
#include <fmt/format.h>

#include <algorithm>
#include <cstring>
#include <stdexcept>

#include "engine/render/DrawList.h"
#include "engine/render/Window.h"

namespace {

/// Colours in blue, green, red and alpha, from the top row down, where the graphics library counts from the bottom.
GLuint ColorsInWindowOrder(int width, int height) {
    GLuint texture = 0;
    glGenTextures(1, &texture);
    glBindTexture(GL_TEXTURE_2D, texture);
    // The extension wants the same BGRA name as internal format and as format. The null pointer
    // reserves the pixels without filling them.
    glTexImage2D(GL_TEXTURE_2D, 0, GL_BGRA_EXT, width, height, 0, GL_BGRA_EXT, GL_UNSIGNED_BYTE, nullptr);
    for (const GLenum filter : {GL_TEXTURE_MIN_FILTER, GL_TEXTURE_MAG_FILTER}) {
        // The default filter for shrinking reads mipmaps, and this texture has only its first
        // level.
        glTexParameteri(GL_TEXTURE_2D, filter, GL_NEAREST);
    }
    // Attaches to whichever framebuffer is bound, so the constructor binds its own first.
    glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, texture, 0);
    return texture;
}

}  // namespace

RenderTarget::RenderTarget(int width, int height, int samples, Depth depth, Order order)
    : width(width), height(height), samples(samples), upsideDown(order == Order::Window) {
    glGenFramebuffers(1, &framebuffer);
    glBindFramebuffer(GL_FRAMEBUFFER, framebuffer);
    const auto attach = [&](GLuint& buffer, GLenum format, GLenum attachment) {
        glGenRenderbuffers(1, &buffer);
        glBindRenderbuffer(GL_RENDERBUFFER, buffer);
        // Zero samples gives plain storage with one sample a pixel.
        glRenderbufferStorageMultisample(GL_RENDERBUFFER, samples, format, width, height);
        glFramebufferRenderbuffer(GL_FRAMEBUFFER, attachment, GL_RENDERBUFFER, buffer);
    };
    if (upsideDown) {
        colorTexture = ColorsInWindowOrder(width, height);
    } else {
        attach(colors, GL_RGBA8, GL_COLOR_ATTACHMENT0);
    }
    if (depth == Depth::Kept) {
        attach(depths, GL_DEPTH_COMPONENT24, GL_DEPTH_ATTACHMENT);
    } else if (depth == Depth::AsTheWindow) {
        attach(depths, GL_DEPTH24_STENCIL8, GL_DEPTH_STENCIL_ATTACHMENT);
    }
    // Whether a mix of formats, sizes and samples can be drawn into is known only once all are
    // attached.
    if (glCheckFramebufferStatus(GL_FRAMEBUFFER) != GL_FRAMEBUFFER_COMPLETE) {
        throw std::runtime_error(fmt::format("the graphics chip cannot draw a picture of {}x{}", width, height));
    }
}

// The framebuffer stays 0, which is GL's name for the window. The size is read once, so a target
// made before the window changes size keeps the old one.
RenderTarget::RenderTarget(WindowPixels) : width(Window::PixelSize().width), height(Window::PixelSize().height) {}

RenderTarget::~RenderTarget() {
    // Without a context there is nothing left to delete from, and the window's framebuffer is not
    // ours. Names that are still 0 are ignored by the glDelete calls.
    if (framebuffer != 0 && Window::HasContext()) {
        glDeleteFramebuffers(1, &framebuffer);
        glDeleteRenderbuffers(1, &colors);
        glDeleteRenderbuffers(1, &depths);
        glDeleteTextures(1, &colorTexture);
    }
}

RenderTarget RenderTarget::OfWindow() {
    // Copying is deleted, so this must stay a temporary that is built directly in the caller's
    // place.
    return RenderTarget(WindowPixels{});
}

bool RenderTarget::CanKeepWindowOrder() {
    const char* extensions = reinterpret_cast<const char*>(glGetString(GL_EXTENSIONS));
    return extensions != nullptr && std::strstr(extensions, "GL_EXT_texture_format_BGRA8888") != nullptr;
}

void RenderTarget::Bind() const {
    glBindFramebuffer(GL_FRAMEBUFFER, framebuffer);
    glViewport(0, 0, width, height);
}

void RenderTarget::Clear(Color color) const {
    Bind();
    // glClear obeys the depth mask: had the last drawing switched depth writes off, the old depths
    // would stay.
    glDepthMask(GL_TRUE);
    // The colour is stored multiplied by its alpha: red 1 at alpha 0.5 is cleared to 0.5, 0, 0,
    // 0.5.
    glClearColor(color.r * color.a, color.g * color.a, color.b * color.a, color.a);
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
}

void RenderTarget::Clear(Color color, const PixelRect& within) const {
    glEnable(GL_SCISSOR_TEST);
    Scissor(within);
    Clear(color);
    // The scissor test ends up off, even if it was on before the call.
    glDisable(GL_SCISSOR_TEST);
}

void RenderTarget::Scissor(const PixelRect& within) const {
    // GL refuses negative sizes and would keep the previous rectangle, so an inverted one becomes
    // empty instead.
    const int rectWidth = std::max(within.right - within.left, 0);
    const int rectHeight = std::max(within.top - within.bottom, 0);
    // In an upside-down target 100 high, a rectangle from 10 to 30 starts at row 100 - 30 = 70 and
    // is 20 rows high.
    glScissor(within.left, upsideDown ? height - within.top : within.bottom, rectWidth, rectHeight);
}

void RenderTarget::CopyTo(const RenderTarget& other) const {
    glBindFramebuffer(GL_READ_FRAMEBUFFER, framebuffer);
    glBindFramebuffer(GL_DRAW_FRAMEBUFFER, other.framebuffer);
    // At equal size each pixel has its exact partner, so nothing needs blending.
    const GLenum filter = width == other.width && height == other.height ? GL_NEAREST : GL_LINEAR;
    const bool turned = upsideDown != other.upsideDown;
    // Swapping the two target rows makes the blit flip: into a target 600 high it then runs from
    // 600 down to 0.
    glBlitFramebuffer(0, 0, width, height, 0, turned ? other.height : 0, other.width, turned ? 0 : other.height,
                      GL_COLOR_BUFFER_BIT, filter);
}

bool RenderTarget::CopyTo(const RenderTarget& other, bool withDepths) const {
    if (!withDepths) {
        CopyTo(other);
        return true;
    }
    const bool turned = upsideDown != other.upsideDown;
    // When turned, the second rectangle has its bottom above its top on purpose; it goes to the
    // blit as it is.
    return CopyWithDepths(other, {0, 0, width, height},
                          {0, turned ? other.height : 0, other.width, turned ? 0 : other.height});
}

void RenderTarget::CopyTo(const RenderTarget& other, const PixelRect& within) const {
    glBindFramebuffer(GL_READ_FRAMEBUFFER, framebuffer);
    glBindFramebuffer(GL_DRAW_FRAMEBUFFER, other.framebuffer);
    const PixelRect from = RowsOf(within);
    const PixelRect to = other.RowsOf(within);
    // Between a picture that lies as the window's and one upright, the rows are turned on their way.
    const bool turned = upsideDown != other.upsideDown;
    // Say both are 100 high and only this one is upside down. The rectangle from 10 to 30 is read
    // from rows 70 to 90, and row 70 holds its top, so it is written from 30 down to 10.
    glBlitFramebuffer(from.left, from.bottom, from.right, from.top, to.left, turned ? to.top : to.bottom, to.right,
                      turned ? to.bottom : to.top, GL_COLOR_BUFFER_BIT, GL_NEAREST);
}

bool RenderTarget::CopyTo(const RenderTarget& other, const PixelRect& within, bool withDepths) const {
    if (!withDepths) {
        CopyTo(other, within);
        return true;
    }
    const PixelRect rows = RowsOf(within);
    return CopyWithDepths(other, rows, rows);
}

PixelRect RenderTarget::RowsOf(const PixelRect& within) const {
    return {within.left, upsideDown ? height - within.top : within.bottom, within.right,
            upsideDown ? height - within.bottom : within.top};
}

bool RenderTarget::CopyWithDepths(const RenderTarget& other, const PixelRect& from, const PixelRect& to) const {
    // Drops errors left by earlier calls, so that the check at the end speaks of this blit alone.
    while (glGetError() != GL_NO_ERROR) {
    }
    glDepthMask(GL_TRUE);
    glBindFramebuffer(GL_READ_FRAMEBUFFER, framebuffer);
    glBindFramebuffer(GL_DRAW_FRAMEBUFFER, other.framebuffer);
    // The stencil that lies beside the depths goes with them: a software renderer copies depths and stencil together
    // byte for byte, where it draws a copy of the depths alone pixel by pixel. Nothing reads the stencil.
    glBlitFramebuffer(from.left, from.bottom, from.right, from.top, to.left, to.bottom, to.right, to.top,
                      GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT | GL_STENCIL_BUFFER_BIT, GL_NEAREST);
    // GL rejects a blit between unlike depth formats as a whole, so an error means that no pixel
    // changed.
    return glGetError() == GL_NO_ERROR;
}

void RenderTarget::StretchTo(const RenderTarget& other, const PixelRect& within) const {
    glEnable(GL_SCISSOR_TEST);
    other.Scissor(within);
    // The whole picture is still stretched and the scissor cuts the result. Blitting a smaller
    // rectangle could round the samples differently and show a seam.
    CopyTo(other);
    glDisable(GL_SCISSOR_TEST);
}

Bitmap RenderTarget::Read() const {
    Bitmap picture(width, height);
    Bind();
    glReadPixels(0, 0, width, height, GL_RGBA, GL_UNSIGNED_BYTE, picture.pixels.data());
    // A bitmap starts with its top row, GL with the bottom one, so an upright picture swaps rows
    // from both ends. With 5 rows, 0 swaps with 4 and 1 with 3, and row 2 stays.
    for (int y = 0; !upsideDown && y < height / 2; y++) {
        Pixel* row = &picture.At(0, y);
        std::swap_ranges(row, row + width, &picture.At(0, height - 1 - y));
    }
    return picture;
}

void RenderTarget::Read(const PixelRect& within, std::vector<std::uint32_t>& pixels) const {
    const PixelRect rows = RowsOf(within);
    pixels.resize(static_cast<size_t>(within.Area()));
    if (pixels.empty()) {
        return;
    }
    glBindFramebuffer(GL_READ_FRAMEBUFFER, framebuffer);
    glReadPixels(rows.left, rows.bottom, rows.right - rows.left, rows.top - rows.bottom, GL_RGBA, GL_UNSIGNED_BYTE,
                 pixels.data());
}

void RenderTarget::Write(const PixelRect& within, std::span<const std::uint32_t> pixels) const {
    const PixelRect rows = RowsOf(within);
    // Only a target in the window's order has a texture; for others this does nothing.
    if (within.IsEmpty() || colorTexture == 0) {
        return;
    }
    // Replaces the texture bound to the active unit.
    glBindTexture(GL_TEXTURE_2D, colorTexture);
    // `rows.bottom` is the row of the rectangle's top edge, so the first of `pixels` lands there.
    // The span must hold the full rectangle, as its length is not checked.
    glTexSubImage2D(GL_TEXTURE_2D, 0, rows.left, rows.bottom, rows.right - rows.left, rows.top - rows.bottom,
                    GL_BGRA_EXT, GL_UNSIGNED_BYTE, pixels.data());
}
