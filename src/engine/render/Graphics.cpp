#include "engine/render/Graphics.h"

#include <chrono>
#include <ctime>
#include <optional>

#include "engine/core/Time.h"
#include "engine/platform/Screen.h"
#include "engine/render/Camera.h"
#include "engine/render/Drawable.h"
#include "engine/render/Quality.h"
#include "engine/render/ShapeMeshes.h"
#include "engine/render/Window.h"
#include "engine/render/gl/Painter.h"
#include "engine/render/gl/RenderTarget.h"
#include "engine/render/sprites/Atlas.h"
#include "engine/ui/Gui.h"

namespace {

constexpr Color kNothing = Color::Hex(0x2B1B4D);  // where no camera draws
constexpr int kSupersampling = 2;

bool IsSoftwareChip() {
    const std::string chip = Graphics::ChipName();
    return std::ranges::any_of(std::array{"llvmpipe", "softpipe", "Software"},
                               [&](const char* word) { return chip.find(word) != std::string::npos; });
}

/// What lasts from one drawn frame to the next.
struct Studio {
    Painter& painter = Painter::Get();
    const bool isSoftware = IsSoftwareChip();
    QualityGovernor governor{isSoftware};
    std::vector<DrawList> lists;  // one for each camera
    std::optional<RenderTarget> sampled;
    std::optional<RenderTarget> plain;
};

Studio& TheStudio() {
    static Studio studio;
    return studio;
}

void DrawOverlays(const RenderTarget& target) {
    if (!Gui::IsEmpty()) {
        DrawList list;
        Gui::Submit(list, target.Size());
        TheStudio().painter.Draw(list, target);
    }
}

void DrawCameras(const RenderTarget& target, float detail) {
    Studio& studio = TheStudio();
    const std::vector<Camera*> cameras = Gui::HidesCameras() ? std::vector<Camera*>() : Camera::Active();
    studio.lists.resize(cameras.size());

    // From the top down, as far as a camera that hides all below it.
    size_t lowest = cameras.size();
    Color ground = kNothing;
    while (lowest > 0) {
        const Camera& camera = *cameras[--lowest];
        Graphics::Collect(camera, target.Size(), detail, studio.lists[lowest]);
        if (camera.background.a > 0) {
            ground = camera.background.WithAlpha(1);
        }
        if (camera.background.a > 0 || studio.lists[lowest].coversPicture) {
            break;
        }
    }

    target.Clear(ground);
    for (DrawList& list : std::span(studio.lists).subspan(lowest)) {
        studio.painter.Draw(list, target);
        list.Reset({});  // lets go of its meshes and textures
    }
    DrawOverlays(target);
    ShapeMeshes::Age();
    Atlas::Age();
}

const RenderTarget& Fitted(std::optional<RenderTarget>& target, Vec2 size, int samples,
                           RenderTarget::Depth depth = RenderTarget::Depth::Kept) {
    const bool hasDepth = depth == RenderTarget::Depth::Kept;
    if (!target || target->Size() != size || target->Samples() != samples || target->HasDepth() != hasDepth) {
        target.emplace(ToInt(size.x), ToInt(size.y), samples, depth);
    }
    return *target;
}

const RenderTarget& DrawOffscreen(Vec2 fullSize) {
    Studio& studio = TheStudio();
    const Quality quality = studio.governor.Current();
    const Vec2 size = glm::max(glm::round(fullSize * quality.resolution), 1.0f);
    if (quality.samples == 0) {
        studio.sampled.reset();
        const RenderTarget& plain = Fitted(studio.plain, size, 0);
        DrawCameras(plain, quality.detail);
        return plain;
    }
    // The samples are resolved into a picture that is only copied on, so it needs no depths.
    const RenderTarget& sampled = Fitted(studio.sampled, size, quality.samples);
    const RenderTarget& plain = Fitted(studio.plain, size, 0, RenderTarget::Depth::None);
    DrawCameras(sampled, quality.detail);
    sampled.CopyTo(plain);
    return plain;
}

void DrawIntoWindow() {
    const RenderTarget window = RenderTarget::OfWindow();
    const Quality quality = TheStudio().governor.Current();
    if (window.Size().x < 1 || window.Size().y < 1) {
        return;
    }
    if (quality.samples == 0 && quality.resolution == 1) {
        DrawCameras(window, quality.detail);
    } else {
        DrawOffscreen(window.Size()).CopyTo(window);
    }
}

}  // namespace

void Graphics::Collect(const Camera& camera, Vec2 size, float detail, DrawList& list) {
    list.Reset(camera.GetView(size), detail);
    // A list of its own, because a portrait painted on the way may load templates with more drawables.
    std::vector<Drawable*> seen;
    for (Drawable* drawable : Drawable::All()) {
        if (drawable != nullptr && drawable->IsRunning() && camera.cullingMask.Contains(drawable->DrawLayer())) {
            seen.push_back(drawable);
        }
    }
    for (Drawable* drawable : seen) {
        drawable->Safely([&] { drawable->Prepare(list); });
    }
    for (Drawable* drawable : seen) {
        list.Begin(drawable->sortingOrder, drawable->Owner().Position(), DrawList::Pass::Blended,
                   drawable->RenderQueue());
        drawable->Safely([&] { drawable->Submit(list); });
    }
}

FrameCost Graphics::DrawFrame() {
    Studio& studio = TheStudio();
    const auto start = std::chrono::steady_clock::now();
    const std::clock_t cpuStart = std::clock();
    studio.painter.TakeCounts();
    if (Window::IsOpen()) {
        DrawIntoWindow();
    } else {
        DrawOffscreen(Screen::Size());
    }
    glFinish();
    const Painter::Counts counts = studio.painter.TakeCounts();
    const std::chrono::duration<double, std::milli> elapsed = std::chrono::steady_clock::now() - start;
    const double cpuMilliseconds = 1000.0 * static_cast<double>(std::clock() - cpuStart) / CLOCKS_PER_SEC;
    Window::Present();
    if (Window::IsOpen()) {
        studio.governor.Record({elapsed.count(), cpuMilliseconds}, 1000.0 / std::max(Time::TargetFrameRate(), 1));
    }
    return {counts.triangles, counts.drawCalls, elapsed.count(), cpuMilliseconds};
}

Bitmap Graphics::TakePicture() {
    Window::OpenOffscreen();
    const RenderTarget target(Screen::Width() * kSupersampling, Screen::Height() * kSupersampling);
    DrawCameras(target, 1);
    return target.Read().Halved();
}

Bitmap Graphics::TakePlayPicture() {
    return DrawOffscreen(Screen::Size()).Read();
}

std::string Graphics::ChipName() {
    return Window::HasContext() ? reinterpret_cast<const char*>(glGetString(GL_RENDERER)) : "";
}

bool Graphics::IsSoftware() {
    return TheStudio().isSoftware;
}
