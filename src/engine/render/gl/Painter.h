#pragma once

#include <cstdint>
#include <functional>
#include <limits>
#include <map>
#include <memory>
#include <optional>
#include <set>
#include <tuple>
#include <unordered_map>
#include <unordered_set>
#include <vector>

#include "engine/render/DrawList.h"
#include "engine/render/gl/Batches.h"
#include "engine/render/gl/GpuMesh.h"
#include "engine/render/gl/Program.h"
#include "engine/render/gl/RenderTarget.h"

/// The items of a sorted list from `first` up to `end`.
struct ItemRange {
    size_t first = 0;
    size_t end = std::numeric_limits<size_t>::max();
};

/// Turns draw lists into pixels.
class Painter {
public:
    struct Counts {
        int triangles = 0;
        int drawCalls = 0;
        int keptBackdrops = 0;  // lists drawn whole whose backdrop was laid from a kept picture: their view had stood
        int backdropsPainted = 0;  // kept pictures painted anew, whole or in part
    };

    /// Of the items of a list, those that a kept picture drew, and whether it brought their depths.
    struct Laid {
        std::vector<bool> items;
        bool hasDepths = false;
    };

    /// Makes a graphics context first if there is none.
    static Painter& Get();

    /// Sorts the list and draws it over what the target shows. Depth left by earlier lists hides nothing. Given a
    /// rectangle, it draws only there, and only the items that reach into it; given a range, only those items.
    void Draw(DrawList& list, const RenderTarget& target, const std::optional<PixelRect>& within = std::nullopt,
              ItemRange range = {});
    /// Draws the whole list over the ground colour: the target is cleared first, unless a kept backdrop is copied over
    /// all of it.
    void DrawOverGround(DrawList& list, const RenderTarget& target, Color ground);

    /// The list on a transparent ground, anti-aliased: the picture is half the size of the list's view.
    Bitmap DrawHalved(DrawList& list);

    /// What has been drawn since the last call.
    Counts TakeCounts();

    /// Whether the triangles sent are handed to the renderer in batches of a few thousand rather than all at the
    /// frame's finish, so that a software renderer holds what it set up for a few thousand at most (`Batches`). Off
    /// unless told.
    void HandOverInBatches(bool hands);

    /// Waits for all that was sent to be drawn.
    void Finish();

    /// Whether the sky and the painted far layers behind the world, and the solid models that stand still before them,
    /// are kept in a picture of their own while they stay as they are, and copied in under what moves in place of being
    /// drawn again. On unless told otherwise.
    void KeepBackdrops(bool keeps);

    /// Whether a kept picture that is copied to the window lies as the window's does: a software renderer copies bytes
    /// only between pictures that lie alike.
    void KeepPicturesOfTheWindowInItsOrder(bool keeps);

    /// Whether a sorted list begins with the world's backdrop that a kept picture may hold: the sky and the painted
    /// far layers of a fight. Such a list is cheaper drawn whole over that picture than drawn again, sky and layers and
    /// all, in each rectangle of a frame drawn in part.
    bool MayKeepBackdropOf(const DrawList& list) const;

    /// Once in a frame drawn in part, before its rectangles: readies the kept picture of what stands still in the
    /// list's world (its sky, a sky alone too, the painted far layers and the solid models that stand), painting it
    /// anew where it is due, to be copied in under each rectangle by `DrawOverKeptBackdrop`. Gives the items that it
    /// holds: none where it holds nothing.
    Laid KeepBackdropUnderRects(DrawList& list, const RenderTarget& target);

    /// Copies the kept picture readied for the frame, colours and depths, into the rectangle of the target and draws
    /// there only the items of the list that it does not hold. Where the target refuses the depths, the rectangle is
    /// cleared to the ground and all of the list drawn there.
    void DrawOverKeptBackdrop(DrawList& list, const RenderTarget& target, const PixelRect& within, const Laid& laid,
                              Color ground);

private:
    enum class Shading { Flat, Matte, Glossy };

    /// The picture of a backdrop and of the models that stood still before it, and what the frame before showed.
    struct KeptBackdrop {
        /// How many frames running a solid model must stand as it is to be kept in the picture, so that one that moves
        /// now and then does not have it painted anew each time. Each time that one kept goes or moves, and the picture
        /// is painted anew without it, another must stand twice as long to join, up to about three seconds, until the
        /// view changes.
        static constexpr int kFramesStillToJoin = 8;
        static constexpr int kMostFramesStillToJoin = 128;
        /// How long a tile that a moving model came behind is left out of a picture painted anew, so that a monster
        /// that walks to and fro behind the hills does not have it painted anew each time it comes behind one.
        static constexpr int kFramesTileStaysOut = 128;

        std::uint64_t scene = 0;                               // of the view that the picture holds
        std::uint64_t fingerprint = 0;                         // of the sky and all the tiles as they were, laid or not
        std::unordered_set<std::uint64_t> tiles;               // its part of the backdrop: the sky and the tiles laid
        std::unordered_set<std::uint64_t> solids;              // its models
        std::unordered_map<std::uint64_t, PixelRect> reaches;  // of its models and tiles, where each was drawn
        std::vector<std::shared_ptr<const Mesh>> meshes;  // held, so that no other mesh is made where one of them was
        std::optional<RenderTarget> picture;
        RenderTarget::Depth depths = RenderTarget::Depth::None;  // how the picture keeps them
        std::uint64_t sceneBefore = 0;
        std::unordered_map<std::uint64_t, int> framesStill;  // of each model drawn last, how many it has stood so
        int framesToJoin = kFramesStillToJoin;               // that a model must stand to be kept
        int listsWithout = 0;                                // drawn since the last list with a backdrop
        int frame = 0;  // lists drawn whole, and frames drawn in part, that looked to the kept picture
        std::unordered_map<std::uint64_t, int> tileLeftOutAt;  // the last such list in which a model came behind it

        void Forget() {
            scene = 0;
            tiles.clear();
            tileLeftOutAt.clear();
            solids.clear();
            reaches.clear();
            meshes.clear();
            picture.reset();
            sceneBefore = 0;
            framesStill.clear();
            framesToJoin = kFramesStillToJoin;
            listsWithout = 0;
        }
    };

    /// What a list shows behind its world, and how a picture of it for the target lies.
    struct BackdropScene {
        size_t solids = 0;                       // the solid models that come first in the list
        std::vector<std::uint64_t> solidPrints;  // of each of them
        std::unordered_set<std::uint64_t> solidsNow;
        std::uint64_t scene = 0;  // of the view, and of how the picture lies
        bool liesAsTheWindow = false;
        RenderTarget::Depth depths = RenderTarget::Depth::None;  // as the target keeps them
        bool copiesDepths = false;                               // into such a target, so that models may be kept
        bool mayBeSkyAlone = false;  // a backdrop of no painted tiles is kept too: under a frame drawn in part
    };

    Painter();

    void PaintItems(const DrawList& list, const RenderTarget& target, const std::optional<PixelRect>& within,
                    ItemRange range, const Laid& laid);
    void BindTextures(DrawList& list);
    Laid LayKeptBackdrop(const DrawList& list, const RenderTarget& target);
    /// Whether the list, whose first `solids` items are its solid models, may have its backdrop kept in the target.
    /// Where it may not, it counts towards letting the picture go.
    bool MayKeepBackdropIn(const DrawList& list, const RenderTarget& target, size_t solids);
    /// The kept picture as it is due for the list and the target, painted anew where it must be; nothing where there
    /// is none to copy.
    std::optional<Laid> ReadyKeptBackdrop(const DrawList& list, const RenderTarget& target, size_t solids,
                                          bool mayBeSkyAlone);
    /// Where the target refuses the kept picture's depths, its models are not kept again.
    void RefuseDepthsOf(const RenderTarget& target);
    BackdropScene SeenBehind(const DrawList& list, const RenderTarget& target, size_t solids, bool mayBeSkyAlone) const;
    void CountFramesStill(const BackdropScene& seen);
    bool HasStoodToJoin(const BackdropScene& seen, std::uint64_t solid) const;
    /// Of each item, whether a picture with these models may hold it; none when it holds no tile. The tiles left out
    /// stay out, and so do those over them.
    static std::vector<bool> LaidWith(const DrawList& list, const BackdropScene& seen,
                                      const std::unordered_set<std::uint64_t>& keptSolids,
                                      const std::function<bool(std::uint64_t)>& leftOut = {});
    /// Of the sky and all the tiles of the painted layers, laid or not.
    static std::uint64_t BackdropPrint(const DrawList& list, const BackdropScene& seen);
    /// Notes the tiles that a model drawn over the picture now comes behind, which `laid` leaves out.
    void NoteTilesLeftOut(const DrawList& list, const BackdropScene& seen, const std::vector<bool>& laid);
    bool KeptPictureFits(const RenderTarget& target, const BackdropScene& seen) const;
    /// What the kept picture holds, while it shows what the list would draw there.
    std::optional<Laid> StillKept(const DrawList& list, const RenderTarget& target, const BackdropScene& seen);
    void WaitLongerToJoinIfOneLeft(const BackdropScene& seen);
    /// The picture painted anew with the models that have stood long enough.
    Laid PaintKeptBackdrop(const DrawList& list, const RenderTarget& target, const BackdropScene& seen);
    /// Where a picture that still fits the view, its sky and its tiles differs from one painted with the models and
    /// the tiles laid, which reach where `reaches` says: where a model or a tile joined or left it. Nothing where that
    /// is most of the picture, or where the picture must be painted whole.
    std::optional<PixelRect> ChangedInKeptBackdrop(const DrawList& list, const BackdropScene& seen,
                                                   const std::unordered_map<std::uint64_t, PixelRect>& reaches) const;
    /// Of the models and the tiles laid, where each reaches.
    std::unordered_map<std::uint64_t, PixelRect> ReachesOf(const DrawList& list, const BackdropScene& seen,
                                                           const std::vector<bool>& laid) const;
    void DrawFlat(const DrawList::Item& item);
    void DrawMesh(const DrawList::Item& item);
    void DrawRange(const VertexArray& array, GpuMesh::Range range);
    void ClearDepthIfDue(const DrawList::Item& item);
    void SetClip(const std::optional<ClipRect>& clip) const;
    const Program& Use(Shading shading, const Texture& texture, const Texture& lightmap = {},
                       bool hasLightmapUvs = false);
    void SetViewUniforms(const Program& program) const;
    void SetMeshUniforms(const Program& program, const DrawList::Item& item) const;

    VertexArray flatTriangles;
    // By shading, texture, light map, and whether the mesh brings its light-map coordinates.
    std::map<std::tuple<Shading, bool, bool, bool>, Program> programs;
    Counts counts;
    Batches batches;
    KeptBackdrop backdrop;
    bool keepsBackdrops = true;
    bool keepsWindowOrder = false;
    std::set<RenderTarget::Depth> refusesDepths;  // targets whose depths a kept picture could not be copied into

    // While a list is drawn.
    const DrawList* current = nullptr;
    const RenderTarget* drawnInto = nullptr;
    const Program* programInUse = nullptr;
    std::optional<PixelRect> drawnWithin;
    bool depthIsStale = false;
    bool solidsAreCovered = false;
};
