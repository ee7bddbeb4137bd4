#include "engine/render/gl/Painter.h"

#include <fmt/format.h>

#include <span>
#include <utility>

#include "engine/render/Graphics.h"
#include "engine/render/Lightmaps.h"
#include "engine/render/Mesh.h"
#include "engine/render/Placement.h"
#include "engine/render/Window.h"
#include "engine/render/gl/RenderTarget.h"

namespace {

using Uniform = Program::Uniform;
using Attribute = VertexArray::Attribute;

void Switch(GLenum capability, bool on) {
    if (on) {
        glEnable(capability);
    } else {
        glDisable(capability);
    }
}

const Texture& TextureOf(const DrawList::Item& item) {
    return item.mesh ? item.surface.texture : item.paint.texture;
}

/// Outlines thin as a model recedes, but more slowly than it shrinks.
float OutlineScale(const View& view, const DrawList::Item& item) {
    constexpr float kPixelsPerUnitAtFullWidth = 24;
    constexpr float kThinnest = 0.55f;
    constexpr float kThickest = 1.1f;
    const float pixelsPerUnit = view.PixelsPerUnit(item.place.depth) * LargestScale(item.placement) / view.lineScale;
    return view.lineScale * std::clamp(std::sqrt(pixelsPerUnit / kPixelsPerUnitAtFullWidth), kThinnest, kThickest);
}

using Pass = DrawList::Pass;

bool IsWorldsBackdrop(const DrawList::Item& item) {
    return !item.mesh && item.place.pass == Pass::Backdrop && item.place.sortingOrder <= 0;
}

/// The farthest that a model comes from the eye.
float Farthest(const DrawList& list, const DrawList::Item& item) {
    const Bounds& bounds = item.mesh->GetBounds();
    float farthest = std::numeric_limits<float>::lowest();
    for (int corner = 0; corner < 8; corner++) {
        const Vec3 point((corner & 1) ? bounds.max.x : bounds.min.x, (corner & 2) ? bounds.max.y : bounds.min.y,
                         (corner & 4) ? bounds.max.z : bounds.min.z);
        farthest = std::max(farthest, list.GetView().Depth(Vec3(item.placement * Vec4(point, 1))));
    }
    return farthest;
}

/// The nearest that flat triangles come to the eye.
float Nearest(const DrawList& list, const DrawList::Item& item) {
    float nearest = std::numeric_limits<float>::max();
    for (const uint32_t index : std::span(list.Indices()).subspan(item.firstIndex, item.indexCount)) {
        nearest = std::min(nearest, list.GetView().Depth(list.Vertices()[index].position));
    }
    return nearest;
}

/// Of each item of a sorted list, whether it belongs to the world's backdrop that may be drawn before the solid models
/// which come first in the list: an opaque sky over all of the picture, and those tiles of the painted far layers over
/// it that no model behind them reaches, nor a tile left out of a farther layer. None unless a tile is among them.
std::vector<bool> BackdropOf(const DrawList& list) {
    const std::vector<DrawList::Item>& items = list.Items();
    size_t first = 0;
    while (first < items.size() && items[first].mesh && items[first].place.pass == Pass::Solid) {
        first++;
    }
    if (first == items.size() || !IsWorldsBackdrop(items[first]) || !list.coversPicture || items[first].paint.texture) {
        return {};
    }
    struct Reaching {
        PixelRect reach;
        float depth = 0;
    };
    std::vector<Reaching> solids;
    for (const DrawList::Item& item : std::span(items).first(first)) {
        const PixelRect reach = list.Reach(item);
        if (!reach.IsEmpty()) {
            solids.push_back({reach, Farthest(list, item)});
        }
    }
    std::vector<bool> backdrop(items.size());
    std::vector<const DrawList::Item*> leftOut;
    bool hasTiles = false;
    for (size_t i = first; i < items.size() && IsWorldsBackdrop(items[i]); i++) {
        // A layer before a model, as the hills are before a windmill that turns far off, is drawn after it as before;
        // so is what lies over such a tile of a farther layer. The tiles of one layer lie side by side.
        const PixelRect reach = list.Reach(items[i]);
        const float nearest = Nearest(list, items[i]);
        const bool isBehind = std::ranges::none_of(
            solids, [&](const Reaching& solid) { return solid.depth >= nearest && solid.reach.Touches(reach); });
        const bool isOver = std::ranges::any_of(leftOut, [&](const DrawList::Item* other) {
            return other->place != items[i].place && list.Reach(*other).Touches(reach);
        });
        backdrop[i] = isBehind && !isOver;
        if (!backdrop[i]) {
            leftOut.push_back(&items[i]);
        }
        hasTiles = hasTiles || (backdrop[i] && items[i].paint.texture);
    }
    if (!backdrop[first] || !hasTiles) {
        return {};
    }
    return backdrop;
}

std::uint64_t Mixed(std::uint64_t hash, std::uint64_t value) {
    return (hash ^ value) * 0x100000001B3;
}

}  // namespace

Painter& Painter::Get() {
    Window::OpenOffscreen();
    static Painter painter;
    return painter;
}

Painter::Painter()
    : flatTriangles(sizeof(DrawList::PackedVertex),
                    {{Attribute::Position, 3, GL_FLOAT, offsetof(DrawList::PackedVertex, position)},
                     {Attribute::Uv, 2, GL_FLOAT, offsetof(DrawList::PackedVertex, uv)},
                     {Attribute::Color, 4, GL_UNSIGNED_BYTE, offsetof(DrawList::PackedVertex, color)}}) {
    glBlendFunc(GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
    glDepthFunc(GL_LEQUAL);
    glDisable(GL_DITHER);
}

void Painter::Draw(DrawList& list, const RenderTarget& target, const std::optional<PixelRect>& within,
                   ItemRange range) {
    list.Sort();
    // Filling a texture may draw a picture of its own, so it must be over before this one begins.
    for (const DrawList::Item& item : list.Items()) {
        TextureOf(item).Bind();
        item.surface.lightmap.Bind();
    }
    const bool isWhole = !within && range.first == 0 && range.end >= list.Items().size();
    PaintItems(list, target, within, range, isWhole ? LayKeptBackdrop(list, target) : std::vector<bool>());
}

void Painter::PaintItems(const DrawList& list, const RenderTarget& target, const std::optional<PixelRect>& within,
                         ItemRange range, const std::vector<bool>& leftOut) {
    target.Bind();
    flatTriangles.Fill(std::as_bytes(std::span(list.Vertices())), list.Indices(), GL_STREAM_DRAW);
    current = &list;
    drawnInto = &target;
    drawnWithin = within;
    programInUse = nullptr;
    depthIsStale = true;
    solidsAreCovered = false;
    const size_t end = std::min(range.end, list.Items().size());
    for (size_t i = std::min(range.first, end); i < end; i++) {
        const DrawList::Item& item = list.Items()[i];
        ClearDepthIfDue(item);
        if ((i < leftOut.size() && leftOut[i]) || (within && !list.Reach(item).Touches(*within))) {
            continue;
        }
        if (item.mesh) {
            DrawMesh(item);
        } else {
            DrawFlat(item);
        }
    }
    SetClip(std::nullopt);
    drawnWithin.reset();
    Switch(GL_SCISSOR_TEST, false);
    current = nullptr;
    drawnInto = nullptr;
}

Bitmap Painter::DrawHalved(DrawList& list) {
    const RenderTarget target(ToInt(list.GetView().size.x), ToInt(list.GetView().size.y));
    target.Clear(kClear);
    Draw(list, target);
    return target.Read().Halved();
}

Painter::Counts Painter::TakeCounts() {
    return std::exchange(counts, {});
}

void Painter::KeepBackdrops(bool keeps) {
    keepsBackdrops = keeps;
    backdrop.picture.reset();
    backdrop.fingerprint = 0;
    backdrop.seenBefore = 0;
}

/// Copies the world's backdrop into the target from its kept picture, painting that first once the backdrop has been
/// the same twice, so that a moving camera costs no pictures. The solid models, drawn over it, are opaque and nearer
/// than all of it that they reach, and what is left of the backdrop lies over none of it but its own layer's tiles, so
/// the picture is what drawing it all behind the models gives. Gives the items that were laid so.
std::vector<bool> Painter::LayKeptBackdrop(const DrawList& list, const RenderTarget& target) {
    const std::vector<bool> laid = keepsBackdrops && target.Samples() == 0 ? BackdropOf(list) : std::vector<bool>();
    if (laid.empty()) {
        return {};
    }
    // A software renderer copies bytes only between pictures that lie alike, and its window lies as it keeps it.
    const bool liesAsTheWindow =
        target.IsUpsideDown() || (target.IsWindow() && Graphics::IsSoftware() && RenderTarget::CanKeepWindowOrder());
    std::uint64_t fingerprint = Mixed(list.SceneFingerprint(), liesAsTheWindow ? 1 : 0);
    for (size_t i = 0; i < laid.size(); i++) {
        fingerprint = Mixed(fingerprint, laid[i] ? list.FingerprintOf(list.Items()[i]) : i);
    }
    const bool wasSeen = std::exchange(backdrop.seenBefore, fingerprint) == fingerprint;
    const bool fits = backdrop.picture && backdrop.picture->Size() == target.Size() &&
                      backdrop.picture->IsUpsideDown() == liesAsTheWindow;
    const bool isKept = fits && backdrop.fingerprint == fingerprint;
    if (!isKept && !wasSeen) {
        return {};
    }
    if (!isKept) {
        if (!fits) {
            backdrop.picture.emplace(ToInt(target.Size().x), ToInt(target.Size().y), 0, RenderTarget::Depth::None,
                                     liesAsTheWindow ? RenderTarget::Order::Window : RenderTarget::Order::Upright);
        }
        backdrop.picture->Clear(kClear);
        std::vector<bool> rest = laid;
        rest.flip();
        PaintItems(list, *backdrop.picture, std::nullopt, {}, rest);
        backdrop.fingerprint = fingerprint;
    }
    backdrop.picture->CopyTo(target);
    return laid;
}

void Painter::ClearDepthIfDue(const DrawList::Item& item) {
    if (!item.mesh && !item.paint.depthTest) {
        solidsAreCovered = true;
        return;
    }
    // A model in an upper panel must not sink into one in a panel below.
    if (depthIsStale || (solidsAreCovered && item.place.pass == DrawList::Pass::Solid)) {
        SetClip(std::nullopt);
        glDepthMask(GL_TRUE);
        glClear(GL_DEPTH_BUFFER_BIT);
        depthIsStale = false;
        solidsAreCovered = false;
    }
}

void Painter::DrawFlat(const DrawList::Item& item) {
    Use(Shading::Flat, item.paint.texture);
    SetClip(item.paint.clip);
    Switch(GL_DEPTH_TEST, item.paint.depthTest);
    glEnable(GL_BLEND);
    glDisable(GL_CULL_FACE);
    glDepthMask(GL_FALSE);
    DrawRange(flatTriangles, {item.firstIndex, item.indexCount});
}

void Painter::DrawMesh(const DrawList::Item& item) {
    const GpuMesh& mesh = item.mesh->Uploaded();
    const Surface& surface = item.surface;
    const bool solid = item.place.pass == DrawList::Pass::Solid;
    const Shading shading = mesh.IsGlossy() && !surface.unlit ? Shading::Glossy : Shading::Matte;
    SetMeshUniforms(Use(shading, surface.texture, surface.lightmap, mesh.HasLightmapUvs()), item);
    SetClip(std::nullopt);
    glEnable(GL_DEPTH_TEST);
    glEnable(GL_CULL_FACE);
    // The world is left-handed, so a triangle that faces the viewer goes round clockwise, unless it is mirrored or
    // drawn upside down.
    glFrontFace(IsMirrored(item.placement) != drawnInto->IsUpsideDown() ? GL_CCW : GL_CW);
    Switch(GL_BLEND, !solid);
    if (solid) {
        glDepthMask(GL_TRUE);
        DrawRange(mesh.Array(), mesh.SolidAndOutline());
        return;
    }
    if (surface.IsSeeThrough() && !surface.transparent) {
        // A fading model's depth goes first, to hide the pieces inside it.
        glDepthMask(GL_TRUE);
        glColorMask(GL_FALSE, GL_FALSE, GL_FALSE, GL_FALSE);
        DrawRange(mesh.Array(), mesh.GlassAndSolid());
        glColorMask(GL_TRUE, GL_TRUE, GL_TRUE, GL_TRUE);
    }
    glDepthMask(GL_FALSE);
    DrawRange(mesh.Array(), surface.IsSeeThrough() ? mesh.GlassAndSolid() : mesh.Glass());
}

void Painter::DrawRange(const VertexArray& array, GpuMesh::Range range) {
    if (range.count > 0) {
        array.Draw(range.first, range.count);
        counts.triangles += static_cast<int>(range.count / 3);
        counts.drawCalls++;
    }
}

void Painter::SetClip(const std::optional<ClipRect>& clip) const {
    std::optional<PixelRect> scissor = drawnWithin;
    if (clip) {
        scissor = current->PixelsOf(*clip).Within(scissor.value_or(current->PixelsOf(*clip)));
    }
    Switch(GL_SCISSOR_TEST, scissor.has_value());
    if (scissor) {
        drawnInto->Scissor(*scissor);
    }
}

const Program& Painter::Use(Shading shading, const Texture& texture, const Texture& lightmap, bool hasLightmapUvs) {
    const std::tuple key(shading, static_cast<bool>(texture), static_cast<bool>(lightmap), lightmap && hasLightmapUvs);
    auto found = programs.find(key);
    if (found == programs.end()) {
        std::string defines = texture ? "#define TEXTURED\n" : "";
        defines += shading == Shading::Glossy ? "#define GLOSSY\n" : "";
        if (lightmap) {
            defines += fmt::format("#define LIGHTMAPPED\n#define LIGHTMAP_VIEW_SLOPE {}\n", Lightmaps::kViewSlope);
            defines += hasLightmapUvs ? "#define LIGHTMAP_UVS\n" : "";
        }
        found = programs.try_emplace(key, shading == Shading::Flat ? "flat" : "toon", defines).first;
    }
    const Program& program = found->second;
    if (programInUse != &program) {
        programInUse = &program;
        program.Use();
        SetViewUniforms(program);
    }
    if (lightmap) {
        glActiveTexture(GL_TEXTURE0 + Program::kLightmapUnit);
        lightmap.Bind();
        glActiveTexture(GL_TEXTURE0);
    }
    texture.Bind();
    return program;
}

void Painter::SetViewUniforms(const Program& program) const {
    const View& view = current->GetView();
    const Atmosphere& atmosphere = current->atmosphere;
    // The light turns with the camera but does not pitch with it, so that the ground is always lit alike.
    const Vec3 forward = view.LevelForward();
    program.Set(Uniform::WorldToStage, glm::transpose(glm::mat3(Cross(kUp, forward), kUp, -forward)));
    Mat4 turned(1);
    turned[1][1] = drawnInto->IsUpsideDown() ? -1 : 1;
    program.Set(Uniform::WorldToClip, turned * view.worldToClip);
    program.Set(Uniform::Eye, view.IsParallel() ? Vec4(-view.forward, 0) : Vec4(view.position, 1));
    program.Set(Uniform::PictureSize, view.size);
    program.Set(Uniform::LightColor, Vec3(atmosphere.light.ToVec4()));
    program.Set(Uniform::FogColor, atmosphere.fog.ToVec4());
    program.Set(Uniform::FogPlane, atmosphere.fogPlane);
}

void Painter::SetMeshUniforms(const Program& program, const DrawList::Item& item) const {
    const Surface& surface = item.surface;
    const float unlit = surface.unlit ? 1 : 0;
    const float coverage = surface.blend == Blend::Additive ? 0 : 1;
    program.Set(Uniform::LocalToWorld, item.placement);
    program.Set(Uniform::NormalToWorld, NormalMatrix(item.placement));
    program.Set(Uniform::Tint, surface.color.ToVec4());
    program.Set(Uniform::Overlay, surface.overlay.ToVec4());
    program.Set(Uniform::Effects, Vec4(OutlineScale(current->GetView(), item), surface.snow, unlit, coverage));
    program.Set(Uniform::UvPlacement, Vec4(surface.tiling, glm::fract(surface.offset)));
    program.Set(Uniform::ScanCenter, surface.scanCenter);
    program.Set(Uniform::ScanColor, surface.scanColor);
    program.Set(Uniform::LightmapPlacement, surface.lightmapPlacement);
}
