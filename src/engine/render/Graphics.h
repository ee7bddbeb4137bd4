#pragma once

#include <optional>
#include <string>

#include "engine/core/Math.h"
#include "engine/render/Bitmap.h"
#include "engine/render/Quality.h"

class Camera;
class DrawList;

/// What one drawn frame cost.
struct FrameCost {
    int triangles = 0;
    int drawCalls = 0;
    double milliseconds = 0;     // from the first drawable's submission to the last pixel
    double cpuMilliseconds = 0;  // of all threads: what a software renderer would need on one core
    bool isShown = true;         // false when nothing changed: the target was left showing the frame before
    int backdropsPainted = 0;    // kept pictures of what stands behind the world painted anew, whole or in part
    bool viewHasStood = false;   // the play shown has a view that stands, which the quality governor judges apart
};

/// Draws what the cameras see. A run that calls none of this touches no graphics and builds no meshes.
class Graphics {
public:
    /// Draws a frame as the player sees it, in as much detail as the machine keeps up with, for the window to show
    /// when it is due (`ShowDrawnFrame`): a frame still waiting to be shown is shown first. Without a window it draws
    /// the same frame off screen at the screen's size, to be timed; the quality then stays where this kind of machine
    /// starts, so that timings compare.
    static FrameCost DrawFrame();

    /// Shows in the window the frame drawn last, if it has not been shown yet. Called when the frame is due, so that
    /// frames are shown at even spacings however long each took to draw.
    static void ShowDrawnFrame();

    /// Whether the frames to come show a menu. A menu keeps the quality that menus' frames earned, a fight its own, so
    /// that the menus after a fight are not drawn as coarsely as the fight had to be.
    static void ShowsMenu(bool isMenu);

    /// The window's picture may be lost or spoilt: exposed, resized, shown again. The next frame is drawn and shown
    /// whole, where a frame in which nothing changed is otherwise left undrawn and unshown.
    static void ShowWholeFrame();

    /// The window's system told of the window: it may have been exposed, uncovered, resized or shown again. It is
    /// shown all of its frame again at once where its hidden buffer holds that frame at the window's size; otherwise
    /// the next frame is owed: drawn whatever the pace, and shown as soon as it is drawn. Either way the next frame
    /// drawn is shown whole, as after `ShowWholeFrame`.
    static void ShowWindowAgain();

    /// Whether a frame is owed to a window whose picture was spoilt (`ShowWindowAgain`).
    static bool OwesWholeFrame();

    /// A frame whose cameras see just what they saw in the frame before copies their picture rather than drawing it
    /// again: in the window always, off screen, where frames are drawn to be timed, only once this is set.
    static void CopyStillScenesOffscreen(bool copies);

    /// Holds the quality of the frames drawn, whatever they cost, or, given none, lets the quality governor choose it
    /// again: so that what one of its steps draws can be looked at.
    static void HoldQuality(std::optional<Quality> quality);

    /// The present frame at the screen's size, in full detail and anti-aliased. Needs no window.
    static Bitmap TakePicture();

    /// The frame that `DrawFrame` would draw off screen, to judge what a slow machine shows.
    static Bitmap TakePlayPicture();

    /// Fills a list with what one camera sees in a picture of that size.
    static void Collect(const Camera& camera, Vec2 size, float detail, DrawList& list);

    /// The graphics chip's name; empty until something has been drawn or a window opened.
    static std::string ChipName();

    /// Whether the processor draws the frames, with no graphics chip. Opens an offscreen context if none is open.
    static bool IsSoftware();
};
