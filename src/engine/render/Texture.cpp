/*
 * Holds pixels in ordinary memory until a texture is drawn, then moves them to the graphics chip.
 * Copies of a `Texture` share one `State`, so an update through one shows in all. `Update` and
 * `Repaint` only queue work and take a new version; `Bind` creates the chip's texture on first
 * use, then sends the waiting repaint and after it the patches. `Bind` therefore needs a current
 * graphics context, and the others do not.
 */
#include "engine/render/Texture.h"

#include <GLES3/gl3.h>

#include <algorithm>
#include <map>
#include <stdexcept>
#include <utility>

#include "engine/core/Json.h"
#include "engine/render/Window.h"
#include "engine/render/sprites/Sprite.h"

namespace {

/// Pixels that wait to be sent.
struct Patch {
    int x = 0;
    int y = 0;
    Bitmap picture;

    bool Covers(const Patch& other) const {
        return x <= other.x && y <= other.y && x + picture.width >= other.x + other.picture.width &&
               y + picture.height >= other.y + other.picture.height;
    }
};

void Send(int x, int y, int width, int height, const Pixel* pixels) {
    glTexSubImage2D(GL_TEXTURE_2D, 0, x, y, width, height, GL_RGBA, GL_UNSIGNED_BYTE, pixels);
}

// New storage holds undefined pixels, so one blank strip is sent repeatedly, which spares a blank
// picture of full size in memory. A height of 150 takes strips at 0, 64 and 128, the last cut to
// 22 rows.
void ClearInStrips(int width, int height) {
    constexpr int kRows = 64;
    const Bitmap strip(width, kRows);
    for (int y = 0; y < height; y += kRows) {
        Send(0, y, width, std::min(kRows, height - y), strip.pixels.data());
    }
}

// One counter serves all textures and starts at 1, which leaves 0 for a handle without a state.
std::uint64_t NewVersion() {
    static std::uint64_t versions = 0;
    return ++versions;
}

}  // namespace

struct Texture::State {
    int width = 0;
    int height = 0;
    Wrap wrap = Wrap::Clamp;
    std::function<Bitmap()> paint;
    std::function<const Bitmap&()> repaint;
    std::vector<Patch> patches;
    GLuint name = 0;
    glm::ivec2 stored{0};  // the chip's size, which a painted picture may make finer than width x height
    std::uint64_t version = NewVersion();

    ~State() {
        // The name can only be deleted while there is a context; a texture that was never drawn
        // has no name.
        if (name != 0 && Window::HasContext()) {
            glDeleteTextures(1, &name);
        }
    }

    void Create() {
        // Taking `paint` out of the state makes it run once and frees what it captured.
        const Bitmap painted = paint ? std::exchange(paint, nullptr)() : Bitmap();
        glGenTextures(1, &name);
        glBindTexture(GL_TEXTURE_2D, name);
        const GLint edges = wrap == Wrap::Repeat ? GL_REPEAT : GL_CLAMP_TO_EDGE;
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, edges);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, edges);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
        if (painted.IsEmpty()) {
            stored = {std::max(width, 1), std::max(height, 1)};
            glTexStorage2D(GL_TEXTURE_2D, 1, GL_RGBA8, stored.x, stored.y);
            // A picture as large as the texture, such as one that has a page of the atlas to itself, is sent next.
            if (!IsCoveredByAPatch()) {
                ClearInStrips(width, height);
            }
        } else {
            stored = {painted.width, painted.height};
            glTexStorage2D(GL_TEXTURE_2D, 1, GL_RGBA8, stored.x, stored.y);
            Send(0, 0, painted.width, painted.height, painted.pixels.data());
        }
    }

    // Any place in the queue will do, since `Bind` sends all the patches before it returns.
    bool IsCoveredByAPatch() const {
        return std::ranges::any_of(patches, [&](const Patch& patch) {
            return patch.x == 0 && patch.y == 0 && patch.picture.width >= width && patch.picture.height >= height;
        });
    }

    void SendRepainted() {
        // The function is destroyed at the end of this statement, so the bitmap that it returns
        // must live elsewhere, not among its captures. Storage made by `glTexStorage2D` cannot
        // change its size, hence the check below.
        const Bitmap& painted = std::exchange(repaint, nullptr)();
        if (glm::ivec2(painted.width, painted.height) == stored) {
            Send(0, 0, painted.width, painted.height, painted.pixels.data());
        }
    }
};

Texture::Texture(int width, int height, Wrap wrap) : state(std::make_shared<State>()) {
    state->width = width;
    state->height = height;
    state->wrap = wrap;
}

Texture::Texture(Bitmap picture, Wrap wrap) : Texture(picture.width, picture.height, wrap) {
    Update(0, 0, std::move(picture));
}

Texture::Texture(int width, int height, std::function<Bitmap()> paint, Wrap wrap) : Texture(width, height, wrap) {
    state->paint = std::move(paint);
}

Texture Texture::FromJson(const Json& json) {
    constexpr float kPixelsPerUnit = 2;
    const Sprite sprite = Sprite::FromJson(json);
    if (!sprite) {
        return {};
    }
    // Shared while a material holds it; the chip's copy goes with the last material that drew it.
    static std::map<std::string, std::weak_ptr<State>, std::less<>> loaded;
    std::weak_ptr<State>& known = loaded[json.Dump()];
    Texture texture;
    texture.state = known.lock();
    if (!texture.state) {
        const auto paint = [sprite] { return sprite.Paint(kPixelsPerUnit); };
        const glm::ivec2 size = glm::ceil(sprite.Size());
        texture = Texture(size.x, size.y, paint, Wrap::Repeat);
        known = texture.state;
    }
    // Swept only now, while `texture` keeps the entry just used alive; before the assignment to
    // `known`, a sweep would erase a new entry and leave that reference dangling.
    std::erase_if(loaded, [](const auto& entry) { return entry.second.expired(); });
    return texture;
}

void Texture::Update(int x, int y, Bitmap patch) {
    if (!state || x < 0 || y < 0 || x + patch.width > state->width || y + patch.height > state->height) {
        throw std::out_of_range("the patch does not fit its texture");
    }
    Patch newest{x, y, std::move(patch)};
    // A movie that is never drawn must not pile up its frames.
    std::erase_if(state->patches, [&](const Patch& older) { return newest.Covers(older); });
    // Kept in order of arrival, since a later patch that overlaps an earlier one in part must land
    // on top of it.
    state->patches.push_back(std::move(newest));
    state->version = NewVersion();
}

void Texture::Repaint(std::function<const Bitmap&()> paint) {
    if (state) {
        // The new picture replaces everything, so patches queued before it are dropped; those
        // queued later are sent on top of it by `Bind`.
        state->patches.clear();
        state->repaint = std::move(paint);
        state->version = NewVersion();
    }
}

int Texture::Width() const {
    return state ? state->width : 0;
}

int Texture::Height() const {
    return state ? state->height : 0;
}

std::uint64_t Texture::Version() const {
    return state ? state->version : 0;
}

void Texture::Bind() const {
    if (!state) {
        return;
    }
    if (state->name == 0) {
        state->Create();
    }
    glBindTexture(GL_TEXTURE_2D, state->name);
    if (state->repaint) {
        state->SendRepainted();
    }
    for (const Patch& patch : std::exchange(state->patches, {})) {
        Send(patch.x, patch.y, patch.picture.width, patch.picture.height, patch.picture.pixels.data());
    }
}
