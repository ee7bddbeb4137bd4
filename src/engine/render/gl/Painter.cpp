#include "engine/render/gl/Painter.h"

#include <fmt/format.h>

#include <span>
#include <unordered_map>
#include <unordered_set>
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

using Pass = DrawList::Pass;

/// How many lists without a backdrop may be drawn, a few to each frame, before a kept backdrop is let go.
constexpr int kListsBeforeLettingGo = 60;

bool IsWorldsBackdrop(const DrawList::Item& item) {
    return !item.mesh && item.place.pass == Pass::Backdrop && item.place.sortingOrder <= 0;
}

/// The farthest that a model comes from the eye.
float Farthest(const DrawList& list, const DrawList::Item& item) {
    float farthest = std::numeric_limits<float>::lowest();
    for (const Vec3& point : item.mesh->GetBounds().Corners()) {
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

/// How many solid models come first in a sorted list, where the world's backdrop follows them.
size_t SolidsAhead(const DrawList& list) {
    const std::vector<DrawList::Item>& items = list.Items();
    size_t solids = 0;
    while (solids < items.size() && items[solids].mesh && items[solids].place.pass == Pass::Solid) {
        solids++;
    }
    const bool isBackdrop =
        solids < items.size() && IsWorldsBackdrop(items[solids]) && list.coversPicture && !items[solids].paint.texture;
    return isBackdrop ? solids : items.size();
}

/// Of each item of a sorted list, whether it belongs to the world's backdrop that may be drawn before the solid models
/// that are not `kept`, which come first in the list: an opaque sky over all of the picture, and those tiles of the
/// painted far layers over it that no such model behind them reaches, nor a tile left out of a farther layer. None
/// unless a tile is among them, or it `mayBeSkyAlone`. The tiles `leftOutBefore` stay out, and so do those over them.
std::vector<bool> BackdropOf(const DrawList& list, size_t solids, const std::vector<bool>& kept, bool mayBeSkyAlone,
                             const std::function<bool(const DrawList::Item&)>& leftOutBefore) {
    const std::vector<DrawList::Item>& items = list.Items();
    struct Reaching {
        PixelRect reach;
        float depth = 0;
    };
    std::vector<Reaching> drawnAfter;
    for (size_t i = 0; i < solids; i++) {
        const PixelRect reach = list.Reach(items[i]);
        if (!kept[i] && !reach.IsEmpty()) {
            drawnAfter.push_back({reach, Farthest(list, items[i])});
        }
    }
    std::vector<bool> backdrop(items.size());
    std::vector<const DrawList::Item*> leftOut;
    bool hasTiles = false;
    for (size_t i = solids; i < items.size() && IsWorldsBackdrop(items[i]); i++) {
        // A layer before a model, as the hills are before a windmill that turns far off, is drawn after it as before;
        // so is what lies over such a tile of a farther layer. The tiles of one layer lie side by side.
        const PixelRect reach = list.Reach(items[i]);
        const float nearest = Nearest(list, items[i]);
        const bool isBehind = std::ranges::none_of(
            drawnAfter, [&](const Reaching& solid) { return solid.depth >= nearest && solid.reach.Touches(reach); });
        const bool isOver = std::ranges::any_of(leftOut, [&](const DrawList::Item* other) {
            return other->place != items[i].place && list.Reach(*other).Touches(reach);
        });
        const bool wasLeftOut = i > solids && leftOutBefore && leftOutBefore(items[i]);
        backdrop[i] = isBehind && !isOver && !wasLeftOut;
        if (!backdrop[i]) {
            leftOut.push_back(&items[i]);
        }
        hasTiles = hasTiles || (backdrop[i] && items[i].paint.texture);
    }
    if (!backdrop[solids] || !(hasTiles || mayBeSkyAlone)) {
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
    BindTextures(list);
    const bool isWhole = !within && range.first == 0 && range.end >= list.Items().size();
    PaintItems(list, target, within, range, isWhole ? LayKeptBackdrop(list, target) : Laid());
}

void Painter::DrawOverGround(DrawList& list, const RenderTarget& target, Color ground) {
    BindTextures(list);
    const Laid laid = LayKeptBackdrop(list, target);
    if (laid.items.empty()) {
        target.Clear(ground);
    }
    PaintItems(list, target, std::nullopt, {}, laid);
}

void Painter::BindTextures(DrawList& list) {
    list.Sort();
    // Filling a texture may draw a picture of its own, so it must be over before this one begins.
    for (const DrawList::Item& item : list.Items()) {
        TextureOf(item).Bind();
        item.surface.lightmap.Bind();
    }
}

void Painter::PaintItems(const DrawList& list, const RenderTarget& target, const std::optional<PixelRect>& within,
                         ItemRange range, const Laid& laid) {
    const std::vector<bool>& leftOut = laid.items;
    target.Bind();
    flatTriangles.Fill(std::as_bytes(std::span(list.Vertices())), list.Indices(), GL_STREAM_DRAW);
    current = &list;
    drawnInto = &target;
    drawnWithin = within;
    programInUse = nullptr;
    depthIsStale = !laid.hasDepths;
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

void Painter::HandOverInBatches(bool hands) {
    batches.HandOverBeforeTheFinish(hands);
}

void Painter::Finish() {
    batches.Finish();
}

void Painter::KeepPicturesOfTheWindowInItsOrder(bool keeps) {
    keepsWindowOrder = keeps;
}

void Painter::KeepBackdrops(bool keeps) {
    keepsBackdrops = keeps;
    backdrop.Forget();
}

bool Painter::MayKeepBackdropOf(const DrawList& list) const {
    const size_t solids = SolidsAhead(list);
    return keepsBackdrops && solids < list.Items().size() &&
           !BackdropOf(list, solids, std::vector<bool>(solids, true), false, {}).empty();
}

/// Copies the world's backdrop into the target from its kept picture, with the solid models that stand still in front
/// of it and their depths, painting it first once the view has been the same twice, so that a moving camera costs no
/// pictures. Only the models that have stood as they are for a few frames are kept. The rest, drawn over it, are opaque
/// and test the depths of those kept, and are nearer than all of the backdrop that they reach; what is left of the
/// backdrop lies over none of it but its own layer's tiles; so the picture is what drawing it all in order gives. Gives
/// the items that were laid so.
Painter::Laid Painter::LayKeptBackdrop(const DrawList& list, const RenderTarget& target) {
    const size_t solids = SolidsAhead(list);
    if (!MayKeepBackdropIn(list, target, solids)) {
        return {};
    }
    std::optional<Laid> laid = ReadyKeptBackdrop(list, target, solids, false);
    if (!laid) {
        return {};
    }
    if (!backdrop.picture->CopyTo(target, laid->hasDepths)) {
        RefuseDepthsOf(target);
        return {};
    }
    counts.keptBackdrops++;
    return std::move(*laid);
}

Painter::Laid Painter::KeepBackdropUnderRects(DrawList& list, const RenderTarget& target) {
    BindTextures(list);
    const size_t solids = SolidsAhead(list);
    if (!MayKeepBackdropIn(list, target, solids)) {
        return {};
    }
    return ReadyKeptBackdrop(list, target, solids, true).value_or(Laid());
}

bool Painter::MayKeepBackdropIn(const DrawList& list, const RenderTarget& target, size_t solids) {
    if (keepsBackdrops && target.Samples() == 0 && solids < list.Items().size()) {
        return true;
    }
    // Once the fight or the garage is left, its picture is let go.
    if (++backdrop.listsWithout > kListsBeforeLettingGo) {
        backdrop.Forget();
    }
    return false;
}

void Painter::DrawOverKeptBackdrop(DrawList& list, const RenderTarget& target, const PixelRect& within,
                                   const Laid& laid, Color ground) {
    BindTextures(list);
    if (!backdrop.picture->CopyTo(target, within, laid.hasDepths)) {
        RefuseDepthsOf(target);
        target.Clear(ground, within);
        PaintItems(list, target, within, {}, {});
        return;
    }
    PaintItems(list, target, within, {}, laid);
}

std::optional<Painter::Laid> Painter::ReadyKeptBackdrop(const DrawList& list, const RenderTarget& target, size_t solids,
                                                        bool mayBeSkyAlone) {
    backdrop.listsWithout = 0;
    backdrop.frame++;
    const BackdropScene seen = SeenBehind(list, target, solids, mayBeSkyAlone);
    const bool wasSeen = std::exchange(backdrop.sceneBefore, seen.scene) == seen.scene;
    CountFramesStill(seen);
    if (std::optional<Laid> kept = StillKept(list, target, seen)) {
        return kept;
    }
    if (!wasSeen) {
        return std::nullopt;
    }
    Laid painted = PaintKeptBackdrop(list, target, seen);
    if (painted.items.empty()) {
        return std::nullopt;
    }
    return painted;
}

void Painter::RefuseDepthsOf(const RenderTarget& target) {
    // The target keeps its depths in another way: nothing was copied, and its models are not kept again.
    refusesDepths.insert(target.IsWindow() ? RenderTarget::Depth::AsTheWindow : RenderTarget::Depth::Kept);
    backdrop.scene = 0;
}

Painter::BackdropScene Painter::SeenBehind(const DrawList& list, const RenderTarget& target, size_t solids,
                                           bool mayBeSkyAlone) const {
    BackdropScene seen{.solids = solids, .mayBeSkyAlone = mayBeSkyAlone};
    // A software renderer copies bytes only between pictures that lie alike, and its window lies as it keeps it.
    seen.liesAsTheWindow = target.IsUpsideDown() || (target.IsWindow() && keepsWindowOrder);
    seen.scene = Mixed(list.SceneFingerprint(), seen.liesAsTheWindow ? 1 : 0);
    for (const DrawList::Item& item : std::span(list.Items()).first(solids)) {
        seen.solidPrints.push_back(list.FingerprintOf(item));
    }
    seen.solidsNow.insert(seen.solidPrints.begin(), seen.solidPrints.end());
    seen.depths = target.IsWindow() ? RenderTarget::Depth::AsTheWindow : RenderTarget::Depth::Kept;
    seen.copiesDepths = !refusesDepths.contains(seen.depths);
    return seen;
}

void Painter::CountFramesStill(const BackdropScene& seen) {
    std::unordered_map<std::uint64_t, int> framesStill;
    for (const std::uint64_t solid : seen.solidsNow) {
        const auto before = backdrop.framesStill.find(solid);
        framesStill[solid] = before == backdrop.framesStill.end() ? 1 : before->second + 1;
    }
    backdrop.framesStill = std::move(framesStill);
}

bool Painter::HasStoodToJoin(const BackdropScene& seen, std::uint64_t solid) const {
    return seen.copiesDepths && backdrop.framesStill.at(solid) >= backdrop.framesToJoin;
}

std::vector<bool> Painter::LaidWith(const DrawList& list, const BackdropScene& seen,
                                    const std::unordered_set<std::uint64_t>& keptSolids,
                                    const std::function<bool(std::uint64_t)>& leftOut) {
    std::vector<bool> kept(seen.solids);
    for (size_t i = 0; i < seen.solids; i++) {
        kept[i] = keptSolids.contains(seen.solidPrints[i]);
    }
    std::function<bool(const DrawList::Item&)> leftOutBefore;
    if (leftOut) {
        leftOutBefore = [&](const DrawList::Item& item) { return leftOut(list.FingerprintOf(item)); };
    }
    std::vector<bool> laid = BackdropOf(list, seen.solids, kept, seen.mayBeSkyAlone, leftOutBefore);
    for (size_t i = 0; i < seen.solids && !laid.empty(); i++) {
        laid[i] = kept[i];
    }
    return laid;
}

std::uint64_t Painter::BackdropPrint(const DrawList& list, const BackdropScene& seen) {
    std::uint64_t fingerprint = seen.scene;
    for (size_t i = seen.solids; i < list.Items().size() && IsWorldsBackdrop(list.Items()[i]); i++) {
        fingerprint = Mixed(fingerprint, list.FingerprintOf(list.Items()[i]));
    }
    return fingerprint;
}

void Painter::NoteTilesLeftOut(const DrawList& list, const BackdropScene& seen, const std::vector<bool>& laid) {
    for (size_t i = seen.solids; i < laid.size() && IsWorldsBackdrop(list.Items()[i]); i++) {
        if (!laid[i]) {
            backdrop.tileLeftOutAt[list.FingerprintOf(list.Items()[i])] = backdrop.frame;
        }
    }
    std::erase_if(backdrop.tileLeftOutAt,
                  [&](const auto& tile) { return tile.second < backdrop.frame - KeptBackdrop::kFramesTileStaysOut; });
}

bool Painter::KeptPictureFits(const RenderTarget& target, const BackdropScene& seen) const {
    return backdrop.picture && backdrop.picture->Size() == target.Size() &&
           backdrop.picture->IsUpsideDown() == seen.liesAsTheWindow &&
           (backdrop.solids.empty() || backdrop.depths == seen.depths);
}

std::optional<Painter::Laid> Painter::StillKept(const DrawList& list, const RenderTarget& target,
                                                const BackdropScene& seen) {
    // Kept while all of its models are there as they were and no other has stood long enough to join them.
    const bool isWhole =
        std::ranges::all_of(backdrop.solids, [&](std::uint64_t solid) { return seen.solidsNow.contains(solid); }) &&
        std::ranges::none_of(seen.solidsNow, [&](std::uint64_t solid) {
            return HasStoodToJoin(seen, solid) && !backdrop.solids.contains(solid);
        });
    if (!KeptPictureFits(target, seen) || backdrop.scene != seen.scene || !isWhole) {
        return std::nullopt;
    }
    // The picture holds no more than may be laid now: the tiles are those that it was painted with, and no model drawn
    // over it comes behind one that it holds. The tiles that it left out are drawn over it, as those left out now are.
    std::vector<bool> laid = LaidWith(list, seen, backdrop.solids);
    NoteTilesLeftOut(list, seen, laid);
    size_t tilesLaid = 0;
    for (size_t i = seen.solids; i < laid.size() && IsWorldsBackdrop(list.Items()[i]); i++) {
        laid[i] = laid[i] && backdrop.tiles.contains(list.FingerprintOf(list.Items()[i]));
        tilesLaid += laid[i] ? 1 : 0;
    }
    if (laid.empty() || BackdropPrint(list, seen) != backdrop.fingerprint || tilesLaid != backdrop.tiles.size()) {
        return std::nullopt;
    }
    return Laid{std::move(laid), !backdrop.solids.empty()};
}

void Painter::WaitLongerToJoinIfOneLeft(const BackdropScene& seen) {
    if (backdrop.scene != seen.scene) {
        backdrop.framesToJoin = KeptBackdrop::kFramesStillToJoin;
        return;
    }
    const bool oneLeft =
        std::ranges::any_of(backdrop.solids, [&](std::uint64_t solid) { return !seen.solidsNow.contains(solid); });
    if (oneLeft) {
        backdrop.framesToJoin = std::min(backdrop.framesToJoin * 2, KeptBackdrop::kMostFramesStillToJoin);
    }
}

Painter::Laid Painter::PaintKeptBackdrop(const DrawList& list, const RenderTarget& target, const BackdropScene& seen) {
    WaitLongerToJoinIfOneLeft(seen);
    std::unordered_set<std::uint64_t> keptSolids;
    for (const std::uint64_t solid : seen.solidPrints) {
        if (HasStoodToJoin(seen, solid)) {
            keptSolids.insert(solid);
        }
    }
    // While the view stands as the picture's, the tiles that a moving model came behind a moment ago stay out of it.
    NoteTilesLeftOut(list, seen, LaidWith(list, seen, keptSolids));
    const bool standsAsBefore = backdrop.scene == seen.scene;
    std::vector<bool> laid = LaidWith(list, seen, keptSolids, [&](std::uint64_t tile) {
        return standsAsBefore && backdrop.tileLeftOutAt.contains(tile);
    });
    if (laid.empty()) {
        return {};
    }
    const RenderTarget::Depth kept = seen.copiesDepths ? seen.depths : RenderTarget::Depth::None;
    std::unordered_map<std::uint64_t, PixelRect> reaches = ReachesOf(list, seen, laid);
    std::optional<PixelRect> changed;
    if (!KeptPictureFits(target, seen) || backdrop.depths != kept) {
        backdrop.picture.emplace(ToInt(target.Size().x), ToInt(target.Size().y), 0, kept,
                                 seen.liesAsTheWindow ? RenderTarget::Order::Window : RenderTarget::Order::Upright);
        backdrop.depths = kept;
    } else if (standsAsBefore) {
        changed = ChangedInKeptBackdrop(list, seen, reaches);
    }
    std::vector<bool> rest = laid;
    rest.flip();
    // Where only a few models or tiles joined or left it, it is painted anew only where they reach.
    if (changed) {
        backdrop.picture->Clear(kClear, *changed);
    } else {
        backdrop.picture->Clear(kClear);
    }
    PaintItems(list, *backdrop.picture, changed, {}, {rest});
    counts.backdropsPainted++;
    backdrop.meshes.clear();
    for (size_t i = 0; i < seen.solids; i++) {
        if (laid[i]) {
            backdrop.meshes.push_back(list.Items()[i].mesh);
        }
    }
    backdrop.scene = seen.scene;
    backdrop.reaches = std::move(reaches);
    backdrop.solids = std::move(keptSolids);
    backdrop.fingerprint = BackdropPrint(list, seen);
    backdrop.tiles.clear();
    for (size_t i = seen.solids; i < laid.size() && IsWorldsBackdrop(list.Items()[i]); i++) {
        if (laid[i]) {
            backdrop.tiles.insert(list.FingerprintOf(list.Items()[i]));
        }
    }
    return {std::move(laid), !backdrop.solids.empty()};
}

std::optional<PixelRect> Painter::ChangedInKeptBackdrop(
    const DrawList& list, const BackdropScene& seen,
    const std::unordered_map<std::uint64_t, PixelRect>& reaches) const {
    if (BackdropPrint(list, seen) != backdrop.fingerprint) {
        return std::nullopt;
    }
    PixelRect changed;
    for (const auto& [item, reach] : backdrop.reaches) {
        if (!reaches.contains(item)) {
            changed = changed.Joined(reach);
        }
    }
    for (const auto& [item, reach] : reaches) {
        if (!backdrop.reaches.contains(item)) {
            changed = changed.Joined(reach);
        }
    }
    const PixelRect picture = list.Picture();
    changed = changed.Within(picture);
    if (changed.IsEmpty() || 2 * changed.Area() > picture.Area()) {
        return std::nullopt;
    }
    return changed;
}

std::unordered_map<std::uint64_t, PixelRect> Painter::ReachesOf(const DrawList& list, const BackdropScene& seen,
                                                                const std::vector<bool>& laid) const {
    std::unordered_map<std::uint64_t, PixelRect> reaches;
    for (size_t i = 0; i < laid.size(); i++) {
        if (laid[i]) {
            const DrawList::Item& item = list.Items()[i];
            reaches[i < seen.solids ? seen.solidPrints[i] : list.FingerprintOf(item)] = list.Reach(item);
        }
    }
    return reaches;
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
        batches.Sent(static_cast<int>(range.count / 3));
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
