#include "engine/render/Graphics.h"

#include <algorithm>
#include <bit>
#include <chrono>
#include <cstdint>
#include <ctime>
#include <functional>
#include <limits>
#include <map>
#include <optional>
#include <tuple>
#include <unordered_map>
#include <unordered_set>
#include <utility>

#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/platform/Screen.h"
#include "engine/render/Camera.h"
#include "engine/render/Drawable.h"
#include "engine/render/KeptStretch.h"
#include "engine/render/Mesh.h"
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

/// The picture of the lowest cameras, kept while they go on seeing just what they saw in the frame before, so that a
/// still scene under a menu or the pause is copied rather than drawn again while the cameras above it move.
struct StillScene {
    std::vector<std::uint64_t> fingerprints;  // of each camera's list in the frame before, from the lowest up
    std::optional<RenderTarget> picture;      // of the lowest `keptLists` of them
    size_t keptLists = 0;
    bool wasCopied = false;  // in the last frame

    void Forget() {
        fingerprints.clear();
        picture.reset();
        keptLists = 0;
        wasCopied = false;
    }
};

/// What one piece of a frame drew, and where.
struct Mark {
    std::uint64_t fingerprint = 0;
    PixelRect reach;
    std::array<PixelRect, 2> hidden{};  // where it paints over all that was drawn before it
};

/// The picture of what is drawn first, from the lowest list up, while it stays as it is under what changes, so that a
/// frame drawn in part copies it in under each rectangle that it redraws in place of drawing it there again: the
/// backdrop of a menu, its rays and its ground under the things that move over them.
struct Underlay {
    std::uint64_t fingerprint = 0;  // of what it shows, the scene and how many items it holds
    std::uint64_t seenBefore = 0;   // of what the frame before could have kept
    std::optional<RenderTarget> picture;

    void Forget() {
        fingerprint = 0;
        seenBefore = 0;
        picture.reset();
    }
};

/// The frame before, piece by piece, and while little in it moves its picture, so that the next frame redraws only
/// where something changed.
struct LastFrame {
    std::uint64_t scene = 0;                          // the views, the size and the ground
    std::vector<Mark> marks;                          // from the lowest camera up
    std::vector<std::shared_ptr<const Mesh>> meshes;  // held, so that no other mesh is made where one of them was
    std::optional<RenderTarget> picture;
    Underlay underlay;
    bool wasPartial = false;              // drawn in part, or only copied
    std::vector<PixelRect> redrawnRects;  // of the picture, when drawn in part
    std::uint64_t lowestList = 0;         // of a world over a backdrop that the painter may keep

    void Forget() {
        scene = 0;
        lowestList = 0;
        marks.clear();
        meshes.clear();
        picture.reset();
        underlay.Forget();
        wasPartial = false;
        redrawnRects.clear();
    }
};

/// Frames that are copied or drawn in part tell the quality governor nothing, so that a screen at rest would keep the
/// step at which it came to rest: soft, perhaps, after a busy moment. Now and then such a screen draws a round in
/// full, for the governor to judge, while the governor wants one.
class GovernorRounds {
public:
    static constexpr int kUntoldFramesBeforeARound = 450;

    bool WantsFullFrame() const { return fullFramesLeft > 0; }

    /// After each frame: whether it told the governor what it cost. True when a round begins with the next frame.
    bool Count(bool wasTold, const QualityGovernor& governor) {
        if (fullFramesLeft > 0) {
            fullFramesLeft--;
            return false;
        }
        untoldFrames = wasTold ? 0 : untoldFrames + 1;
        if (untoldFrames < kUntoldFramesBeforeARound || !governor.WantsRoundsAtRest()) {
            return false;
        }
        untoldFrames = 0;
        fullFramesLeft = QualityGovernor::kFramesInRound;
        return true;
    }

private:
    int untoldFrames = 0;
    int fullFramesLeft = 0;
};

/// The window's hidden buffer, while frames drawn in part at the window's size copy their kept picture into it, and
/// the window can be shown a part of it alone: only what a frame redrew is then copied in and shown.
struct WindowBuffer {
    bool holdsLast = false;   // all of the kept picture as the frame drawn last left it, with nothing over it
    bool copiedInto = false;  // in the frame being drawn: the kept picture, in all or in part
    std::optional<std::vector<PixelRect>> changed;  // of the frame waiting to be shown: all that it changed
    Window::Size drawnAt;                           // the window's size when its hidden buffer was last drawn into
    bool owesWholeFrame = false;  // to a window whose picture was spoilt and could not be shown again from the buffer
};

/// What lasts from one drawn frame to the next.
struct Studio {
    Painter& painter = Painter::Get();
    const bool isSoftware = IsSoftwareChip();
    QualityGovernor governor{isSoftware};
    std::vector<DrawList> lists;   // one for each camera
    std::vector<DrawList> panels;  // of a drive drawn smaller than the window: one for each camera over its world
    std::vector<std::uint64_t> panelsShown;  // their fingerprints in the frame drawn last, while it was such a drive
    std::uint64_t worldDrawn = 0;            // the fingerprint of the lowest camera's list with perspective, drawn last
    bool worldStayed = false;                // in the frame drawn last: it drew the world just as the frame before did
    std::optional<RenderTarget> sampled;
    std::optional<RenderTarget> plain;
    StillScene still;
    LastFrame last;
    KeptStretch stretch;
    GovernorRounds rounds;
    StandingView view;
    bool showsMenu = true;
    bool copiesStillScenesOffscreen = false;
    /// The quality of the last frame shown, while its target still shows just that frame with nothing over it.
    std::optional<Quality> shownAt;
    bool wasLeftAsShown = false;  // in the last frame: nothing changed, so nothing was drawn, copied or shown
    WindowBuffer window;

    Studio() {
        painter.KeepPicturesOfTheWindowInItsOrder(isSoftware && RenderTarget::CanKeepWindowOrder());
        painter.HandOverInBatches(isSoftware);
    }
};

/// The frame drawn last is in the window's hidden buffer, to be shown when it is due.
bool frameWaitsToBeShown = false;

Studio& TheStudio() {
    static Studio studio;
    return studio;
}

using Scene = QualityGovernor::Scene;

/// What the frames drawn now show, as the governor judges them.
Scene SceneShown() {
    const Studio& studio = TheStudio();
    return studio.showsMenu ? Scene::Menu : studio.view.HasStood() ? Scene::StillPlay : Scene::Play;
}

void DrawOverlays(const RenderTarget& target) {
    if (!Gui::IsEmpty()) {
        DrawList list;
        Gui::Submit(list, target.Size());
        TheStudio().painter.Draw(list, target);
    }
}

const RenderTarget& Fitted(std::optional<RenderTarget>& target, Vec2 size, int samples,
                           RenderTarget::Depth depth = RenderTarget::Depth::Kept,
                           RenderTarget::Order order = RenderTarget::Order::Upright) {
    const bool hasDepth = depth == RenderTarget::Depth::Kept;
    const bool upsideDown = order == RenderTarget::Order::Window;
    if (!target || target->Size() != size || target->Samples() != samples || target->HasDepth() != hasDepth ||
        target->IsUpsideDown() != upsideDown) {
        target.emplace(ToInt(size.x), ToInt(size.y), samples, depth, order);
    }
    return *target;
}

/// How a picture that is kept to be copied to the target in every frame lies. A software renderer copies a picture in
/// the window's order to the window byte for byte, where a copy in any other order is drawn as a layer would be.
RenderTarget::Order KeptFor(const RenderTarget& target) {
    static const bool copiesBytes = TheStudio().isSoftware && RenderTarget::CanKeepWindowOrder();
    return copiesBytes && target.IsWindow() ? RenderTarget::Order::Window : RenderTarget::Order::Upright;
}

constexpr uint32_t kIndicesAPiece = 6;  // flat triangles are told apart two by two: a quad, a letter

/// Of each item of a sorted list, whether one after it tests depths left from before it: a model that blends, or
/// flat things that models hide, ahead of the first solid model, which clears the depths after a panel.
std::vector<bool> DepthsReadAfter(const DrawList& list) {
    std::vector<bool> read(list.Items().size());
    bool isRead = false;
    for (size_t i = read.size(); i-- > 0;) {
        read[i] = isRead;
        const DrawList::Item& item = list.Items()[i];
        if (item.mesh && item.place.pass == DrawList::Pass::Solid) {
            isRead = false;
        } else if (item.mesh || item.paint.depthTest) {
            isRead = true;
        }
    }
    return read;
}

/// Leaves out of a list all that a quad in it paints over, when one paints over all of the picture and nothing after it
/// tests the depths that what it hides left: the paused fight and its panel under the ground of a result screen. True
/// when it did, for the lists below show nothing either.
bool LeaveOutWhatIsPaintedOver(DrawList& list) {
    list.Sort();
    const std::vector<bool> depthsReadAfter = DepthsReadAfter(list);
    const PixelRect picture = list.Picture();
    for (size_t i = list.Items().size(); i-- > 0;) {
        const DrawList::Item& item = list.Items()[i];
        // Only an opaque quad of alpha-blended flat things, drawn without depths, may paint over all of the picture.
        const bool mayPaintOver = !item.mesh && !item.paint.depthTest && item.paint.blend == Blend::Alpha;
        if (!mayPaintOver || depthsReadAfter[i] || item.indexCount < kIndicesAPiece) {
            continue;
        }
        // A quad begins with a triangle, wherever that lies in the run.
        for (uint32_t end = item.indexCount - item.indexCount % 3; end >= kIndicesAPiece; end -= 3) {
            const uint32_t first = item.firstIndex + end - kIndicesAPiece;
            const std::array<PixelRect, 2> hidden = list.Hidden(item, first, kIndicesAPiece);
            if (std::ranges::find(hidden, picture) != hidden.end()) {
                list.LeaveOutBefore(i, first);
                return true;
            }
        }
    }
    return false;
}

/// The cameras shown, in drawing order.
std::vector<Camera*> ShownCameras() {
    return Gui::HidesCameras() ? std::vector<Camera*>() : Camera::Active();
}

/// Fills lists from the top camera down, as far as one that hides all below it, and gives those to draw.
std::span<DrawList> CollectCameras(std::vector<DrawList>& lists, std::span<Camera* const> cameras, Vec2 size,
                                   float detail, Color& ground) {
    lists.resize(cameras.size());
    size_t lowest = cameras.size();
    ground = kNothing;
    while (lowest > 0) {
        const Camera& camera = *cameras[--lowest];
        Graphics::Collect(camera, size, detail, lists[lowest]);
        if (camera.background.a > 0) {
            ground = camera.background.WithAlpha(1);
        }
        const bool isPaintedOver = LeaveOutWhatIsPaintedOver(lists[lowest]);
        if (camera.background.a > 0 || lists[lowest].coversPicture || isPaintedOver) {
            break;
        }
    }
    return std::span(lists).subspan(lowest);
}

void PaintLists(std::span<DrawList> lists, const RenderTarget& target) {
    for (DrawList& list : lists) {
        TheStudio().painter.Draw(list, target);
    }
}

/// All of them over the ground; the lowest may copy a kept backdrop over all of the target, which is then not cleared.
void PaintListsOverGround(std::span<DrawList> lists, const RenderTarget& target, Color ground) {
    if (lists.empty()) {
        target.Clear(ground);
        return;
    }
    TheStudio().painter.DrawOverGround(lists.front(), target, ground);
    PaintLists(lists.subspan(1), target);
}

/// Of each list, from the lowest up; the first holds what lies under them all.
std::vector<std::uint64_t> FingerprintsOf(std::span<const DrawList> lists, Color ground, Vec2 size) {
    std::vector<std::uint64_t> fingerprints;
    for (const DrawList& list : lists) {
        fingerprints.push_back(list.Fingerprint());
    }
    for (const float number : {size.x, size.y, ground.r, ground.g, ground.b}) {
        fingerprints.front() = (fingerprints.front() ^ std::bit_cast<std::uint32_t>(number)) * 0x100000001B3;
    }
    return fingerprints;
}

size_t CommonStart(std::span<const std::uint64_t> one, std::span<const std::uint64_t> other) {
    return static_cast<size_t>(std::ranges::mismatch(one, other).in1 - one.begin());
}

/// What becomes of a scene that the cameras see just as in the frame before: drawn again, copied from the picture kept,
/// or, where the target shows that frame still, left as it is.
enum class WhenStill { Draw, Copy, Leave };

/// Copies the picture of the lowest lists when they show just what they showed before and paints the rest. Lists
/// must be the same twice before their picture is kept, so that a moving scene costs no copies.
void PaintOrCopy(std::span<DrawList> lists, const RenderTarget& target, Color ground, WhenStill whenStill) {
    Studio& studio = TheStudio();
    StillScene& still = studio.still;
    const std::vector<std::uint64_t> fingerprints = FingerprintsOf(lists, ground, target.Size());
    const size_t unchanged = CommonStart(fingerprints, still.fingerprints);
    still.fingerprints = fingerprints;
    still.wasCopied = still.picture && still.keptLists <= unchanged;
    studio.wasLeftAsShown = still.wasCopied && still.keptLists == lists.size() && whenStill == WhenStill::Leave;
    if (studio.wasLeftAsShown) {
        return;
    }
    if (still.wasCopied) {
        still.picture->CopyTo(target);
        PaintLists(lists.subspan(still.keptLists), target);
        return;
    }
    still.keptLists = unchanged;
    if (unchanged == 0) {
        still.picture.reset();
        PaintListsOverGround(lists, target, ground);
        return;
    }
    PaintListsOverGround(lists.first(unchanged), target, ground);
    target.CopyTo(Fitted(still.picture, target.Size(), 0, RenderTarget::Depth::None, KeptFor(target)));
    PaintLists(lists.subspan(unchanged), target);
}

constexpr size_t kMostRedrawnRects = 4;    // of a frame drawn in part; each draws every list that reaches into it
constexpr size_t kMostRectsToJoin = 64;    // more are joined into one at once
constexpr double kMostRedrawn = 0.5;       // of the picture; a frame that changed more is drawn in full
constexpr size_t kMostPiecesOfARect = 16;  // that pieces drawn over it, unchanged, leave showing

std::uint64_t Mixed(std::uint64_t hash, std::uint64_t value) {
    return (hash ^ value) * 0x100000001B3;
}

/// Of all that every piece of a frame shares: the cameras' views and light, the picture's size and the ground.
std::uint64_t SceneOf(std::span<const DrawList> lists, Color ground, Vec2 size) {
    std::uint64_t scene = 0xCBF29CE484222325;
    for (const DrawList& list : lists) {
        scene = Mixed(scene, list.SceneFingerprint());
    }
    for (const float number : {size.x, size.y, ground.r, ground.g, ground.b}) {
        scene = Mixed(scene, std::bit_cast<std::uint32_t>(number));
    }
    return scene;
}

/// Of each mesh and of every few flat triangles, from the lowest list up, in the order in which they are drawn.
std::vector<Mark> MarksOf(std::span<const DrawList> lists) {
    std::vector<Mark> marks;
    for (size_t camera = 0; camera < lists.size(); camera++) {
        const DrawList& list = lists[camera];
        const std::vector<bool> depthsReadAfter = DepthsReadAfter(list);
        for (size_t i = 0; i < list.Items().size(); i++) {
            const DrawList::Item& item = list.Items()[i];
            const auto mark = [&](uint32_t first, uint32_t count) {
                marks.push_back(
                    {Mixed(list.FingerprintOf(item, first, count), camera), list.Reach(item, first, count)});
                // What it hides shows through again where something after it tests depths that it did not clear.
                if (!depthsReadAfter[i]) {
                    marks.back().hidden = list.Hidden(item, first, count);
                }
            };
            if (item.mesh) {
                mark(item.firstIndex, item.indexCount);
            }
            for (uint32_t offset = 0; !item.mesh && offset < item.indexCount; offset += kIndicesAPiece) {
                mark(item.firstIndex + offset, std::min(kIndicesAPiece, item.indexCount - offset));
            }
        }
    }
    return marks;
}

std::vector<std::shared_ptr<const Mesh>> MeshesOf(std::span<const DrawList> lists) {
    std::vector<std::shared_ptr<const Mesh>> meshes;
    for (const DrawList& list : lists) {
        for (const DrawList::Item& item : list.Items()) {
            if (item.mesh) {
                meshes.push_back(item.mesh);
            }
        }
    }
    return meshes;
}

/// A piece of one frame that is not in the other: where it reaches, and how many of the pieces in both come before it.
struct ChangedPiece {
    PixelRect reach;
    size_t staysBefore = 0;
};

std::vector<PixelRect> Uncovered(std::span<const ChangedPiece> changed, std::span<const Mark* const> stayedBefore,
                                 std::span<const Mark* const> stayedNow);

/// Where a frame differs from the one before: where each piece that appeared is, and each that went was, less what
/// pieces that stay and are drawn after it hide. Nothing when that cannot be told: a piece that stays must be there
/// as often, and in the same order among those that stay.
std::optional<std::vector<PixelRect>> Damage(std::span<const Mark> before, std::span<const Mark> now) {
    using Counts = std::unordered_map<std::uint64_t, int>;
    const auto counted = [](std::span<const Mark> marks) {
        Counts counts;
        for (const Mark& mark : marks) {
            counts[mark.fingerprint]++;
        }
        return counts;
    };
    const Counts countsBefore = counted(before);
    const Counts countsNow = counted(now);
    std::vector<ChangedPiece> changed;
    // Puts the pieces that are not in the other frame into `changed` and the rest, in order, into `stay`.
    const auto sortOut = [&](std::span<const Mark> marks, const Counts& own, const Counts& other,
                             std::vector<const Mark*>& stay) {
        for (const Mark& mark : marks) {
            const auto found = other.find(mark.fingerprint);
            if (found == other.end()) {
                changed.push_back({mark.reach, stay.size()});
            } else if (found->second != own.at(mark.fingerprint)) {
                return false;
            } else {
                stay.push_back(&mark);
            }
        }
        return true;
    };
    std::vector<const Mark*> stayedBefore;
    std::vector<const Mark*> stayedNow;
    const auto fingerprintsMatch = [](const Mark* one, const Mark* other) {
        return one->fingerprint == other->fingerprint;
    };
    if (!sortOut(before, countsBefore, countsNow, stayedBefore) || !sortOut(now, countsNow, countsBefore, stayedNow) ||
        !std::ranges::equal(stayedBefore, stayedNow, fingerprintsMatch)) {
        return std::nullopt;
    }
    return Uncovered(changed, stayedBefore, stayedNow);
}

/// How many pixels joining two rectangles may add and still save: where they overlap, every model that reaches into
/// both is set up again for each, and the overlap drawn twice, so up to as many as the smaller holds; none otherwise.
long AddedWorthJoining(const PixelRect& one, const PixelRect& other) {
    return one.Touches(other) ? std::min(one.Area(), other.Area()) : 0;
}

/// Fewer rectangles over at least the same pixels: those whose join adds no pixels, or no more than is worth it where
/// they overlap, are joined, and, while there are too many, those whose join adds the fewest pixels.
std::vector<PixelRect> Joined(std::vector<PixelRect> rects) {
    std::erase_if(rects, [](const PixelRect& rect) { return rect.IsEmpty(); });
    if (rects.size() > kMostRectsToJoin) {
        PixelRect all;
        for (const PixelRect& rect : rects) {
            all = all.Joined(rect);
        }
        return {all};
    }
    while (rects.size() > 1) {
        std::pair<size_t, size_t> fewestAdded{0, 1};
        std::pair<size_t, size_t> mostSaved{0, 1};
        long leastAdded = std::numeric_limits<long>::max();
        long leastBeyondWorth = std::numeric_limits<long>::max();
        for (size_t one = 0; one < rects.size(); one++) {
            for (size_t other = one + 1; other < rects.size(); other++) {
                const long added = rects[one].Joined(rects[other]).Area() - rects[one].Area() - rects[other].Area();
                const long beyondWorth = added - AddedWorthJoining(rects[one], rects[other]);
                if (added < leastAdded) {
                    std::tie(fewestAdded, leastAdded) = std::tuple(std::pair(one, other), added);
                }
                if (beyondWorth < leastBeyondWorth) {
                    std::tie(mostSaved, leastBeyondWorth) = std::tuple(std::pair(one, other), beyondWorth);
                }
            }
        }
        if (leastBeyondWorth > 0 && rects.size() <= kMostRedrawnRects) {
            break;
        }
        const auto [first, second] = leastBeyondWorth <= 0 ? mostSaved : fewestAdded;
        rects[first] = rects[first].Joined(rects[second]);
        rects.erase(rects.begin() + static_cast<std::ptrdiff_t>(second));
    }
    return rects;
}

/// Puts what of `rect` lies outside `hider` into `left`: up to four rectangles.
void PutUnhidden(const PixelRect& rect, const PixelRect& hider, std::vector<PixelRect>& left) {
    const PixelRect hidden = rect.Within(hider);
    if (hidden.IsEmpty()) {
        left.push_back(rect);
        return;
    }
    const PixelRect bands[] = {{rect.left, rect.bottom, rect.right, hidden.bottom},
                               {rect.left, hidden.top, rect.right, rect.top},
                               {rect.left, hidden.bottom, hidden.left, hidden.top},
                               {hidden.right, hidden.bottom, rect.right, hidden.top}};
    for (const PixelRect& band : bands) {
        if (!band.IsEmpty()) {
            left.push_back(band);
        }
    }
}

/// What of a rectangle the hiders leave showing, in a few rectangles: a hider that would cut it into too many is
/// passed over, and what it hides redrawn.
std::vector<PixelRect> Unhidden(const PixelRect& rect, std::span<const PixelRect> hiders) {
    std::vector<PixelRect> cutting;
    for (const PixelRect& hider : hiders) {
        if (hider.Touches(rect)) {
            cutting.push_back(hider.Within(rect));
        }
    }
    // The largest first, so that those after find little left to cut.
    std::ranges::sort(cutting, std::greater(), &PixelRect::Area);
    std::vector<PixelRect> left{rect};
    for (const PixelRect& hider : cutting) {
        std::vector<PixelRect> cut;
        for (const PixelRect& piece : left) {
            PutUnhidden(piece, hider, cut);
        }
        if (cut.size() <= kMostPiecesOfARect) {
            left = std::move(cut);
        }
    }
    return left;
}

/// What the changed pieces of a frame need redrawn: where each reaches, less where a piece that stays, and comes after
/// it, paints over all under it in both frames. The pieces that the same hiders follow are joined first, so that the
/// hiders cut a few rectangles.
std::vector<PixelRect> Uncovered(std::span<const ChangedPiece> changed, std::span<const Mark* const> stayedBefore,
                                 std::span<const Mark* const> stayedNow) {
    std::vector<PixelRect> hiders;
    std::vector<size_t> hidersBefore;  // for each count of pieces that stay
    for (size_t stay = 0; stay < stayedNow.size(); stay++) {
        hidersBefore.push_back(hiders.size());
        // A piece may hide less in one of the frames, where something after it tests depths.
        for (size_t part = 0; part < stayedNow[stay]->hidden.size(); part++) {
            const PixelRect both = stayedBefore[stay]->hidden[part].Within(stayedNow[stay]->hidden[part]);
            if (!both.IsEmpty()) {
                hiders.push_back(both);
            }
        }
    }
    hidersBefore.push_back(hiders.size());
    std::map<size_t, std::vector<PixelRect>> followedByHiders;  // the reaches of the pieces, by their first hider
    for (const ChangedPiece& piece : changed) {
        followedByHiders[hidersBefore[piece.staysBefore]].push_back(piece.reach);
    }
    std::vector<PixelRect> damage;
    for (auto& [firstHider, reaches] : followedByHiders) {
        for (const PixelRect& rect : Joined(std::move(reaches))) {
            const std::vector<PixelRect> left = Unhidden(rect, std::span(hiders).subspan(firstHider));
            damage.insert(damage.end(), left.begin(), left.end());
        }
    }
    return damage;
}

/// The rectangles to redraw over the picture of the frame before, or nothing when the frame is to be drawn in full.
std::optional<std::vector<PixelRect>> Redrawn(const LastFrame& last, std::uint64_t scene, std::span<const Mark> marks,
                                              Vec2 size) {
    if (scene != last.scene) {
        return std::nullopt;
    }
    std::optional<std::vector<PixelRect>> damage = Damage(last.marks, marks);
    if (!damage) {
        return std::nullopt;
    }
    *damage = Joined(std::move(*damage));
    long area = 0;
    for (const PixelRect& rect : *damage) {
        area += rect.Area();
    }
    if (static_cast<double>(area) > kMostRedrawn * size.x * size.y) {
        return std::nullopt;
    }
    return damage;
}

/// What an underlay could hold, from the lowest list up: whole lists, then the first items of the next, as long as they
/// are flat things drawn over all before them, which leave the depths alone, and all that they show was there in the
/// frame before. What lies off the picture, or under a piece that paints all of it, shows nothing, so it may change:
/// the title waits beside the picture while its tank bobs.
struct UnderlayCandidate {
    size_t lists = 0;               // held whole
    size_t items = 0;               // of the list after them
    std::uint64_t fingerprint = 0;  // of what they show

    size_t FirstItemAbove(size_t list) const {
        if (list < lists) {
            return std::numeric_limits<size_t>::max();
        }
        return list == lists ? items : 0;
    }
};

UnderlayCandidate UnderlayCandidateOf(std::span<const DrawList> lists, std::span<const Mark> before,
                                      std::span<const Mark> now, std::uint64_t scene) {
    std::unordered_set<std::uint64_t> shownBefore;
    for (const Mark& mark : before) {
        shownBefore.insert(mark.fingerprint);
    }
    // What lies under a piece that paints over all of the picture does not show either: the map under the shop.
    size_t covered = 0;
    for (size_t mark = 0; !lists.empty() && mark < now.size(); mark++) {
        if (std::ranges::find(now[mark].hidden, lists.front().Picture()) != now[mark].hidden.end()) {
            covered = mark;
        }
    }
    const auto shows = [&](const Mark& mark) {
        return static_cast<size_t>(&mark - now.data()) >= covered && !mark.reach.IsEmpty();
    };
    UnderlayCandidate candidate{.fingerprint = scene};
    size_t first = 0;
    const auto holds = [&](const DrawList::Item& item) {
        const size_t end = first + (item.indexCount + kIndicesAPiece - 1) / kIndicesAPiece;
        if (item.mesh || item.paint.depthTest || end > now.size()) {
            return false;
        }
        const std::span<const Mark> marks = now.subspan(first, end - first);
        if (!std::ranges::all_of(
                marks, [&](const Mark& mark) { return !shows(mark) || shownBefore.contains(mark.fingerprint); })) {
            return false;
        }
        for (const Mark& mark : marks) {
            if (shows(mark)) {
                candidate.fingerprint = Mixed(candidate.fingerprint, mark.fingerprint);
            }
        }
        first = end;
        return true;
    };
    for (const DrawList& list : lists) {
        candidate.items = 0;
        while (candidate.items < list.Items().size() && holds(list.Items()[candidate.items])) {
            candidate.items++;
        }
        if (candidate.items < list.Items().size()) {
            break;
        }
        candidate.lists++;
    }
    if (candidate.lists == lists.size()) {
        candidate.items = 0;
    }
    candidate.fingerprint = Mixed(Mixed(candidate.fingerprint, candidate.lists), candidate.items);
    return candidate;
}

/// The underlay to copy in under each rectangle redrawn, or nothing. One is painted only for items that have stayed the
/// same for a frame longer, so that what changes every other frame does not paint one in each.
const RenderTarget* UnderlayFor(Underlay& underlay, const UnderlayCandidate& candidate, std::span<DrawList> lists,
                                const RenderTarget& target, Color ground) {
    const bool seenBefore = std::exchange(underlay.seenBefore, candidate.fingerprint) == candidate.fingerprint;
    if (candidate.lists == 0 && candidate.items == 0) {
        underlay.picture.reset();
        return nullptr;
    }
    const bool isKept = underlay.picture && underlay.fingerprint == candidate.fingerprint &&
                        underlay.picture->Size() == target.Size() &&
                        underlay.picture->IsUpsideDown() == (KeptFor(target) == RenderTarget::Order::Window);
    if (isKept) {
        return &*underlay.picture;
    }
    if (!seenBefore) {
        return nullptr;
    }
    const RenderTarget& picture =
        Fitted(underlay.picture, target.Size(), 0, RenderTarget::Depth::None, KeptFor(target));
    picture.Clear(ground);
    for (size_t list = 0; list <= candidate.lists && list < lists.size(); list++) {
        TheStudio().painter.Draw(lists[list], picture, std::nullopt, {.end = candidate.FirstItemAbove(list)});
    }
    underlay.fingerprint = candidate.fingerprint;
    return &picture;
}

/// The underlay of the flat things drawn first, to be copied in under each rectangle that a frame redraws, if any.
struct Under {
    const RenderTarget* underlay = nullptr;
    UnderlayCandidate candidate;
};

/// Redraws each rectangle over the picture of the frame before, with what stands still under what moves copied in:
/// the underlay, or, where the lowest list is a world over its sky (the garage's room and turntable under the turning
/// role), the painter's kept picture of the sky and of the models that stand, with their depths. Only what the copy
/// does not hold is drawn there.
void RedrawRects(std::span<DrawList> lists, const RenderTarget& picture, std::span<const PixelRect> rects,
                 const Under& under, Color ground) {
    Painter& painter = TheStudio().painter;
    const Painter::Laid kept =
        under.underlay || rects.empty() ? Painter::Laid() : painter.KeepBackdropUnderRects(lists.front(), picture);
    for (const PixelRect& rect : rects) {
        // The kept picture brings its depths along, and so leaves nothing of the rectangle to clear.
        if (kept.items.empty() || !kept.hasDepths) {
            picture.Clear(ground, rect);
        }
        if (under.underlay) {
            under.underlay->CopyTo(picture, rect);
        }
        for (size_t list = 0; list < lists.size(); list++) {
            if (list == 0 && !kept.items.empty()) {
                painter.DrawOverKeptBackdrop(lists.front(), picture, rect, kept, ground);
                continue;
            }
            const size_t first = under.underlay ? under.candidate.FirstItemAbove(list) : 0;
            if (first < lists[list].Items().size()) {
                painter.Draw(lists[list], picture, rect, {.first = first});
            }
        }
    }
}

/// Whether the world of a fight moves over a backdrop that the painter may keep, as at the fence of a locked fight. Its
/// frames are drawn whole over that picture, as measured there; a world that stands still, under the pause, and that of
/// a menu, where a few things move over a meadow that stands, are drawn in part, with the same picture copied in under
/// each rectangle.
bool MovesOverItsBackdrop(const DrawList& lowest, LastFrame& last) {
    if (TheStudio().showsMenu || !TheStudio().painter.MayKeepBackdropOf(lowest)) {
        last.lowestList = 0;
        return false;
    }
    const std::uint64_t before = std::exchange(last.lowestList, lowest.Fingerprint());
    return last.lowestList != before;
}

/// Copies the picture kept of the frame to the target. Where that is the window's hidden buffer, in software, and the
/// window can be shown a part of it alone, a frame drawn in part copies only what it redrew while the buffer holds the
/// frame before, and is shown only there while the window shows that frame with nothing over it.
void CopyKeptPicture(const RenderTarget& target, const std::vector<PixelRect>* redrawn, WhenStill whenStill) {
    Studio& studio = TheStudio();
    WindowBuffer& buffer = studio.window;
    const bool inParts = redrawn != nullptr && target.IsWindow() && studio.isSoftware && Window::PresentsParts();
    if (inParts && buffer.holdsLast) {
        for (const PixelRect& rect : *redrawn) {
            studio.last.picture->CopyTo(target, rect);
        }
    } else {
        studio.last.picture->CopyTo(target);
    }
    buffer.copiedInto = target.IsWindow();
    buffer.holdsLast = buffer.copiedInto && Gui::IsEmpty();
    if (inParts && whenStill == WhenStill::Leave) {
        buffer.changed = *redrawn;
    }
}

/// While little of a frame changes, keeps its picture and redraws only where it did, each list only where it
/// reaches; otherwise copies what stands still as `PaintOrCopy` does.
void PaintChanges(std::span<DrawList> lists, const RenderTarget& target, Color ground, WhenStill whenStill) {
    Studio& studio = TheStudio();
    LastFrame& last = studio.last;
    for (DrawList& list : lists) {
        list.Sort();  // so that the pieces are told in the order in which they are drawn
    }
    const std::uint64_t scene = SceneOf(lists, ground, target.Size());
    std::vector<Mark> marks = MarksOf(lists);
    const std::optional<std::vector<PixelRect>> redrawn =
        MovesOverItsBackdrop(lists.front(), last) ? std::nullopt : Redrawn(last, scene, marks, target.Size());
    const UnderlayCandidate candidate = UnderlayCandidateOf(lists, last.marks, marks, scene);
    last.scene = scene;
    last.marks = std::move(marks);
    last.meshes = MeshesOf(lists);
    last.wasPartial = false;
    if (!redrawn) {
        last.picture.reset();
        last.underlay.Forget();
        PaintOrCopy(lists, target, ground, whenStill);
        return;
    }
    studio.still.Forget();
    studio.wasLeftAsShown = last.picture && redrawn->empty() && whenStill == WhenStill::Leave;
    if (studio.wasLeftAsShown) {
        last.wasPartial = true;  // and tells as little of what drawing costs
        return;
    }
    if (last.picture) {
        // A frame in which nothing changed has nothing to tell of what stays under what changes.
        const RenderTarget* underlay =
            redrawn->empty() ? nullptr : UnderlayFor(last.underlay, candidate, lists, target, ground);
        RedrawRects(lists, *last.picture, *redrawn, {underlay, candidate}, ground);
        last.wasPartial = true;
        last.redrawnRects = *redrawn;
        CopyKeptPicture(target, &last.redrawnRects, whenStill);
        return;
    }
    const RenderTarget& picture = Fitted(last.picture, target.Size(), 0, RenderTarget::Depth::Kept, KeptFor(target));
    picture.Clear(ground);
    PaintLists(lists, picture);
    CopyKeptPicture(target, nullptr, whenStill);
}

void LetGoOf(std::span<DrawList> lists) {
    for (DrawList& list : lists) {
        list.Reset({});  // lets go of its meshes and textures
    }
}

/// Notes whether the world that the lowest list draws is the one that the frame before drew, of the lists collected
/// for these cameras. A world that a panel over all of the picture hides, as a result screen's sky does, stays as far
/// as the window shows.
void NoteWhetherTheWorldStayed(std::span<Camera* const> cameras, std::span<const DrawList> lists) {
    Studio& studio = TheStudio();
    const bool isWorld = !lists.empty() && !lists.front().GetView().IsParallel();
    const std::span<Camera* const> hidden = cameras.first(cameras.size() - lists.size());
    const bool isWorldHidden =
        !isWorld && std::ranges::any_of(hidden, [](const Camera* camera) { return camera->parallelHeight <= 0; });
    const std::uint64_t drawn = isWorld ? lists.front().Fingerprint() : 0;
    studio.worldStayed = (isWorld && std::exchange(studio.worldDrawn, drawn) == drawn) || isWorldHidden;
    if (isWorldHidden) {
        studio.worldDrawn = 0;
    }
}

/// What these cameras see, without the overlays.
void DrawCameras(const RenderTarget& target, std::span<Camera* const> cameras, float detail, WhenStill whenStill) {
    TheStudio().wasLeftAsShown = false;
    Color ground;
    const std::span<DrawList> lists = CollectCameras(TheStudio().lists, cameras, target.Size(), detail, ground);
    NoteWhetherTheWorldStayed(cameras, lists);
    if (whenStill != WhenStill::Draw && target.Samples() == 0 && !lists.empty()) {
        PaintChanges(lists, target, ground, whenStill);
    } else {
        TheStudio().still.Forget();
        TheStudio().last.Forget();
        PaintListsOverGround(lists, target, ground);
    }
    LetGoOf(lists);
}

void AgeWhatFramesShare() {
    ShapeMeshes::Age();
    Atlas::Age();
}

void DrawCameras(const RenderTarget& target, float detail, WhenStill whenStill = WhenStill::Draw) {
    DrawCameras(target, ShownCameras(), detail, whenStill);
    if (!TheStudio().wasLeftAsShown) {
        DrawOverlays(target);
    }
    AgeWhatFramesShare();
}

/// The size of a picture drawn at that quality for a target of the full size.
Vec2 DrawnSize(Vec2 fullSize, const Quality& quality) {
    return glm::max(glm::round(fullSize * quality.resolution), 1.0f);
}

const RenderTarget& DrawOffscreen(Vec2 fullSize, WhenStill whenStill = WhenStill::Draw) {
    Studio& studio = TheStudio();
    const Quality quality = studio.governor.Current();
    const Vec2 size = DrawnSize(fullSize, quality);
    if (quality.samples == 0) {
        studio.sampled.reset();
        const RenderTarget& plain = Fitted(studio.plain, size, 0);
        DrawCameras(plain, quality.detail, whenStill);
        return plain;
    }
    // The samples are resolved into a picture that is only copied on, so it needs no depths.
    const RenderTarget& sampled = Fitted(studio.sampled, size, quality.samples);
    const RenderTarget& plain = Fitted(studio.plain, size, 0, RenderTarget::Depth::None);
    DrawCameras(sampled, quality.detail);
    sampled.CopyTo(plain);
    return plain;
}

/// A frame drawn smaller than the window is stretched over it. In software, where a picture that lies as the window's
/// is copied to it byte for byte, it is stretched by the processor into a picture kept in that order, far cheaper than
/// the renderer's own stretch; while frames are drawn in part, only what they redrew is stretched into it again. A
/// graphics chip stretches it straight over the window, for nearly nothing.
void StretchOverWindow(const RenderTarget& drawn, const RenderTarget& window) {
    Studio& studio = TheStudio();
    if (KeptFor(window) != RenderTarget::Order::Window || drawn.Size() == window.Size()) {
        studio.stretch.Forget();
        drawn.CopyTo(window);
        return;
    }
    const bool isOverlaid = !Gui::IsEmpty();
    const bool inPart = studio.last.wasPartial && !isOverlaid;
    studio.stretch.Show(drawn,
                        inPart ? std::optional(std::span<const PixelRect>(studio.last.redrawnRects)) : std::nullopt,
                        window, RenderTarget::Order::Window);
    // The overlay lies in the stretched picture now, and the frame after it redraws nothing where it was.
    if (isOverlaid) {
        studio.stretch.StretchWholeNext();
    }
}

/// Where the panels begin among the cameras of a fight: the cameras without perspective over the last that has it.
/// None where no such camera lies under them.
size_t FirstPanelCamera(std::span<Camera* const> cameras) {
    const auto world = std::ranges::find_if(cameras.rbegin(), cameras.rend(),
                                            [](const Camera* camera) { return camera->parallelHeight <= 0; });
    return world == cameras.rend() ? cameras.size() : static_cast<size_t>(cameras.rend() - world);
}

/// Play whose camera moves, drawn smaller than the window: its world is drawn at that size and stretched over the
/// window, and the panels over it at the window's size, so that their text and edges stay sharp. Where nothing in
/// either changed, the window is left with the frame that it shows.
void DrawDriveIntoWindow(const RenderTarget& window, std::span<Camera* const> cameras, size_t firstPanel,
                         WhenStill whenStill) {
    Studio& studio = TheStudio();
    const Quality quality = studio.governor.Current();
    Color ground = kNothing;
    const std::span<DrawList> panels =
        CollectCameras(studio.panels, cameras.subspan(firstPanel), window.Size(), quality.detail, ground);
    const std::vector<std::uint64_t> panelsNow = FingerprintsOf(panels, ground, window.Size());
    const bool panelsStayed = std::exchange(studio.panelsShown, panelsNow) == panelsNow && Gui::IsEmpty();
    const RenderTarget& world = Fitted(studio.plain, DrawnSize(window.Size(), quality), 0);
    studio.sampled.reset();
    DrawCameras(world, cameras.first(firstPanel), quality.detail,
                panelsStayed ? whenStill : std::min(whenStill, WhenStill::Copy));
    if (!studio.wasLeftAsShown) {
        StretchOverWindow(world, window);
        if (ground != kNothing) {
            window.Clear(ground);  // a panel hides the world
        }
        PaintLists(panels, window);
        DrawOverlays(window);
    }
    LetGoOf(panels);
    AgeWhatFramesShare();
}

void DrawIntoWindow(WhenStill whenStill) {
    Studio& studio = TheStudio();
    const RenderTarget window = RenderTarget::OfWindow();
    const Quality quality = studio.governor.Current();
    if (window.Size().x < 1 || window.Size().y < 1) {
        return;
    }
    studio.window.drawnAt = Window::PixelSize();
    const std::vector<Camera*> cameras = ShownCameras();
    const size_t firstPanel = FirstPanelCamera(cameras);
    // In software a view that stands is drawn in part where it changes, which the panels drawn apart would undo; a chip
    // judges all play alike.
    const bool isDrive = studio.isSoftware ? SceneShown() == Scene::Play : !studio.showsMenu;
    const bool drivesUnderPanels = firstPanel < cameras.size() && isDrive;
    if (quality.resolution < 1 && drivesUnderPanels) {
        DrawDriveIntoWindow(window, cameras, firstPanel, whenStill);
        return;
    }
    studio.panelsShown.clear();
    if (quality.samples == 0 && quality.resolution == 1) {
        studio.stretch.Forget();
        DrawCameras(window, quality.detail, whenStill);
    } else {
        const RenderTarget& picture = DrawOffscreen(window.Size(), whenStill);
        if (!studio.wasLeftAsShown) {
            StretchOverWindow(picture, window);
        }
    }
}

WhenStill WhenStillOffscreen() {
    return TheStudio().copiesStillScenesOffscreen ? WhenStill::Copy : WhenStill::Draw;
}

WhenStill WhenStillNow() {
    const Studio& studio = TheStudio();
    if (studio.rounds.WantsFullFrame()) {
        return WhenStill::Draw;
    }
    const WhenStill whenStill = Window::IsOpen() ? WhenStill::Copy : WhenStillOffscreen();
    // An overlay is drawn over the picture in every frame, so the target cannot be left with it.
    const bool isShown = studio.shownAt == studio.governor.Current() && Gui::IsEmpty();
    return whenStill == WhenStill::Copy && isShown ? WhenStill::Leave : whenStill;
}

void TellQuality(const Quality& before, const Quality& now) {
    if (now != before) {
        Log::Info("Drawing now at {:.0f}% of the window's size, detail {:.1f}, {} samples a pixel",
                  now.resolution * 100, now.detail, std::max(now.samples, 1));
    }
}

/// Tells the governor what the frames to come show.
void ShowScene() {
    Studio& studio = TheStudio();
    const Quality before = studio.governor.Current();
    studio.governor.Show(SceneShown());
    TellQuality(before, studio.governor.Current());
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
    // It would be drawn over before it was shown.
    ShowDrawnFrame();
    const auto start = std::chrono::steady_clock::now();
    const std::clock_t cpuStart = std::clock();
    studio.painter.TakeCounts();
    studio.wasLeftAsShown = false;
    studio.window.copiedInto = false;
    studio.window.changed.reset();
    const WhenStill whenStill = WhenStillNow();
    if (Window::IsOpen()) {
        DrawIntoWindow(whenStill);
    } else {
        DrawOffscreen(Screen::Size(), whenStill);
    }
    // Whatever else drew into the window's hidden buffer, it holds no kept picture now.
    if (!studio.wasLeftAsShown && !studio.window.copiedInto) {
        studio.window.holdsLast = false;
    }
    studio.painter.Finish();
    const Painter::Counts counts = studio.painter.TakeCounts();
    const std::chrono::duration<double, std::milli> elapsed = std::chrono::steady_clock::now() - start;
    const double cpuMilliseconds = 1000.0 * static_cast<double>(std::clock() - cpuStart) / CLOCKS_PER_SEC;
    const bool isShown = !studio.wasLeftAsShown;
    studio.view.Count(counts.keptBackdrops > 0 || studio.worldStayed);
    if (isShown) {
        // A frame that is not shown leaves the window with the one before, whatever a swap leaves behind. This one is
        // shown when it is due.
        frameWaitsToBeShown = true;
        studio.shownAt =
            whenStill != WhenStill::Draw && Gui::IsEmpty() ? std::optional(studio.governor.Current()) : std::nullopt;
    }
    // A copied picture, or one drawn in part, tells nothing of what drawing one costs.
    const bool tellsItsCost = !studio.still.wasCopied && !studio.last.wasPartial;
    if (studio.rounds.Count(tellsItsCost, studio.governor)) {
        // The frames that the governor holds from before the screen came to rest would be judged with the round's.
        studio.governor.StartRound(true);
    }
    if (Window::IsOpen() && tellsItsCost) {
        const Quality before = studio.governor.Current();
        studio.governor.Record({elapsed.count(), cpuMilliseconds}, 1000.0 / std::max(Time::TargetFrameRate(), 1));
        TellQuality(before, studio.governor.Current());
    }
    // The window has shown a spoilt picture long enough.
    if (std::exchange(studio.window.owesWholeFrame, false)) {
        ShowDrawnFrame();
    }
    return {.triangles = counts.triangles,
            .drawCalls = counts.drawCalls,
            .milliseconds = elapsed.count(),
            .cpuMilliseconds = cpuMilliseconds,
            .isShown = isShown,
            .backdropsPainted = counts.backdropsPainted,
            .viewHasStood = studio.view.HasStood()};
}

void Graphics::ShowDrawnFrame() {
    if (!std::exchange(frameWaitsToBeShown, false)) {
        return;
    }
    WindowBuffer& buffer = TheStudio().window;
    if (!buffer.changed) {
        Window::Present();
        // A swap may leave the hidden buffer with anything.
        buffer.holdsLast = false;
        return;
    }
    const std::vector<PixelRect> changed = *std::exchange(buffer.changed, std::nullopt);
    const Window::Size size = Window::PixelSize();
    std::vector<Window::Part> parts;
    for (const PixelRect& rect : changed) {
        const PixelRect within = rect.Within({0, 0, size.width, size.height});
        if (!within.IsEmpty()) {
            parts.push_back({within.left, within.bottom, within.right - within.left, within.top - within.bottom});
        }
    }
    Window::PresentParts(parts);
}

void Graphics::ShowsMenu(bool isMenu) {
    TheStudio().showsMenu = isMenu;
    ShowScene();
}

void Graphics::ShowWholeFrame() {
    TheStudio().shownAt.reset();
    TheStudio().window.holdsLast = false;
}

void Graphics::ShowWindowAgain() {
    WindowBuffer& buffer = TheStudio().window;
    const Window::Size size = Window::PixelSize();
    const bool fits = buffer.drawnAt.width == size.width && buffer.drawnAt.height == size.height;
    if (fits && frameWaitsToBeShown) {
        // The hidden buffer holds all of the frame drawn last, which is shown whole a moment early.
        buffer.changed.reset();
        ShowDrawnFrame();
    } else if (fits && buffer.holdsLast && Window::PresentsParts()) {
        const Window::Part whole{0, 0, size.width, size.height};
        Window::PresentParts({&whole, 1});
    } else {
        buffer.owesWholeFrame = true;
    }
    ShowWholeFrame();
}

bool Graphics::OwesWholeFrame() {
    return TheStudio().window.owesWholeFrame;
}

Bitmap Graphics::TakePicture() {
    // Drawn beside the window's frames, it leaves them nothing to tell of what the window shows.
    ShowWholeFrame();
    Window::OpenOffscreen();
    const RenderTarget target(Screen::Width() * kSupersampling, Screen::Height() * kSupersampling);
    DrawCameras(target, 1);
    return target.Read().Halved();
}

Bitmap Graphics::TakePlayPicture() {
    ShowWholeFrame();
    return DrawOffscreen(Screen::Size(), WhenStillOffscreen()).Read();
}

void Graphics::HoldQuality(std::optional<Quality> quality) {
    TheStudio().governor.Hold(quality);
}

void Graphics::CopyStillScenesOffscreen(bool copies) {
    TheStudio().copiesStillScenesOffscreen = copies;
    TheStudio().rounds = {};
}

std::string Graphics::ChipName() {
    return Window::HasContext() ? reinterpret_cast<const char*>(glGetString(GL_RENDERER)) : "";
}

bool Graphics::IsSoftware() {
    return TheStudio().isSoftware;
}
