#include "engine/render/Graphics.h"
#include "playtest/Registry.h"

namespace {

/// Draws the frame as play would, and tells what it cost.
Json Cost(Playtest& game, Arguments& arguments) {
    arguments.Finish();
    game.RunFrame();
    const FrameCost cost = Graphics::DrawFrame();
    Json report = Json::MakeObject();
    report.Set("triangles", cost.triangles);
    report.Set("drawCalls", cost.drawCalls);
    return report;
}

const Command kCost("cost", "run a frame and draw it; gives its triangles and draw calls", Cost);

}  // namespace
