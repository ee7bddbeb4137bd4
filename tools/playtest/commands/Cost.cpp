#include "engine/platform/Device.h"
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

/// What the process holds now, and the most it has held, in mebibytes.
Json Memory(Playtest&, Arguments& arguments) {
    arguments.Finish();
    constexpr double kMebibyte = 1 << 20;
    const MemoryUse use = Device::Memory();
    const auto inMebibytes = [](int64_t bytes) { return std::round(static_cast<double>(bytes) / kMebibyte); };
    return Json::MakeObject({{"resident", inMebibytes(use.resident)},
                             {"peak", inMebibytes(use.peakResident)},
                             {"heap", inMebibytes(use.heapUsed)}});
}

const Command kCost("cost", "run a frame and draw it; gives its triangles and draw calls", Cost);
const Command kMemory("memory", "what the process holds now, the most it has held, and its heap, in MiB", Memory);

}  // namespace
