#include <utility>

#include "engine/platform/Device.h"
#include "engine/render/Graphics.h"
#include "engine/render/ShapeMeshes.h"
#include "engine/render/sprites/Atlas.h"
#include "playtest/Registry.h"

namespace {

/// Draws the frame as play would, and tells what it cost: both figures, or the one named, which a script can compare;
/// and how many meshes built from shapes are kept, one for each shape and level of detail however many models show it.
Json Cost(Playtest& game, Arguments& arguments) {
    const std::string only = arguments.IsEmpty() ? "" : arguments.Word("triangles or drawCalls");
    arguments.Finish();
    game.RunFrame();
    const FrameCost cost = Graphics::DrawFrame();
    Json report = Json::MakeObject();
    report.Set("triangles", cost.triangles);
    report.Set("drawCalls", cost.drawCalls);
    report.Set("meshes", ShapeMeshes::Count());
    if (only.empty()) {
        return report;
    }
    if (!report.Has(only)) {
        throw std::invalid_argument("cost gives triangles or drawCalls, not " + only);
    }
    return report[only];
}

/// What the process holds now, and the most it has held, in mebibytes. With --growth, how far its heap has grown since
/// memory was last asked about, in tenths of mebibytes.
Json Memory(Playtest&, Arguments& arguments) {
    const bool isGrowthAsked = arguments.Flag("--growth");
    arguments.Finish();
    constexpr double kMebibyte = 1 << 20;
    constexpr double kTenths = 10;
    static int64_t lastHeap = 0;
    const MemoryUse use = Device::Memory();
    const double growth = static_cast<double>(use.heapUsed - std::exchange(lastHeap, use.heapUsed)) / kMebibyte;
    if (isGrowthAsked) {
        return std::round(growth * kTenths) / kTenths;
    }
    const auto inMebibytes = [](int64_t bytes) { return std::round(static_cast<double>(bytes) / kMebibyte); };
    return Json::MakeObject({{"resident", inMebibytes(use.resident)},
                             {"peak", inMebibytes(use.peakResident)},
                             {"heap", inMebibytes(use.heapUsed)}});
}

/// What the sprite atlas holds, in mebibytes, and how many pictures were painted into it since it was last asked; or
/// the one named.
Json AtlasUse(Playtest&, Arguments& arguments) {
    const std::string only = arguments.IsEmpty() ? "" : arguments.Word("mib or painted");
    arguments.Finish();
    constexpr double kMebibyte = 1 << 20;
    static int lastPainted = 0;
    const int painted = Atlas::PicturesPainted() - std::exchange(lastPainted, Atlas::PicturesPainted());
    Json report =
        Json::MakeObject({{"mib", std::round(static_cast<double>(Atlas::Bytes()) / kMebibyte)}, {"painted", painted}});
    if (only.empty()) {
        return report;
    }
    if (!report.Has(only)) {
        throw std::invalid_argument("atlas gives mib or painted, not " + only);
    }
    return report[only];
}

const Command kCost("cost [triangles|drawCalls]",
                    "run a frame and draw it; gives its triangles and draw calls, or one of them, and the meshes built "
                    "from shapes that are kept, which models share",
                    Cost);
const Command kMemory("memory [--growth]",
                      "what the process holds now, the most it has held, and its heap, in MiB; or how far the heap "
                      "has grown since last asked",
                      Memory);
const Command kAtlas("atlas [mib|painted]",
                     "what the sprite atlas holds in MiB, and how many pictures it has painted since last asked; or "
                     "one of them",
                     AtlasUse);

}  // namespace
