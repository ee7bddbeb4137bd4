#include "engine/render/gl/Painter.h"

#include <fmt/format.h>

#include <span>
#include <utility>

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
    target.Bind();
    flatTriangles.Fill(std::as_bytes(std::span(list.Vertices())), list.Indices(), GL_STREAM_DRAW);
    current = &list;
    drawnInto = &target;
    drawnWithin = within;
    programInUse = nullptr;
    depthIsStale = true;
    solidsAreCovered = false;
    const size_t end = std::min(range.end, list.Items().size());
    for (const DrawList::Item& item : std::span(list.Items()).subspan(0, end).subspan(std::min(range.first, end))) {
        ClearDepthIfDue(item);
        if (within && !list.Reach(item).Touches(*within)) {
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
