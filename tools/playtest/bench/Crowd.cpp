#include "playtest/bench/Crowd.h"

#include <algorithm>
#include <array>
#include <atomic>
#include <chrono>
#include <thread>

#include "enemies/base/Enemy.h"
#include "engine/platform/Device.h"
#include "engine/platform/Screen.h"
#include "engine/render/Graphics.h"
#include "engine/scene/Templates.h"

namespace {

constexpr std::array kKinds = {"monsters/radish", "monsters/carrot", "monsters/snail", "monsters/toadstool"};
constexpr std::array kCrowds = {0, 20, 80};
constexpr int kRows = 4;  // towards the camera
constexpr float kColumnStep = 1.3f;
constexpr float kRowStep = 2;
constexpr int kSettlingFrames = 20;
constexpr int kDrawnFrames = 40;
constexpr double kKibibyte = 1 << 10;
constexpr std::chrono::milliseconds kHeapLookedAtEvery(1);

/// In rows and columns about the middle of the picture, all on screen. Their rules are switched off, so that they stand
/// where they are put, but their animators play.
void Place(int count) {
    const int columns = (count + kRows - 1) / kRows;
    const float firstZ = Playtest::Find("Camera").Position().z - kColumnStep * static_cast<float>(columns - 1) / 2;
    for (int i = 0; i < count; ++i) {
        const Object& source = Templates::Get(kKinds[static_cast<size_t>(i) % kKinds.size()]);
        const float x = kRowStep * (static_cast<float>(i % kRows) - 1.5f);
        const float z = firstZ + kColumnStep * static_cast<float>(i / kRows);
        const Ref<Object> copy = source.Copy({x, 0, z}, source.Rotation(), nullptr);
        copy->Show();
        if (const Ref<Enemy> enemy = copy->Get<Enemy>()) {
            enemy->SetEnabled(false);
        }
    }
}

double HeapKib() {
    return static_cast<double>(Device::Memory().heapUsed) / kKibibyte;
}

/// The most that the heap holds from its start to its stop, looked at from a thread of its own: the renderer hands back
/// within a frame what it set up for the batches drawn, so the heap after a frame may be less than its peak.
class HeapPeak {
public:
    HeapPeak()
        : watcher([this] {
              while (!done) {
                  peak = std::max(peak.load(), HeapKib());
                  std::this_thread::sleep_for(kHeapLookedAtEvery);
              }
          }) {}
    ~HeapPeak() { Stop(); }

    double Stop() {
        done = true;
        if (watcher.joinable()) {
            watcher.join();
        }
        return std::max(peak.load(), HeapKib());
    }

private:
    std::atomic<bool> done = false;
    std::atomic<double> peak = 0;
    std::thread watcher;
};

double Median(std::vector<double> values) {
    std::ranges::sort(values);
    return values[values.size() / 2];
}

}  // namespace

void MeasureCrowd(Playtest& game, Figures& figures) {
    Screen::SetMode(ScreenMode::Parse("960x540"));
    DrawAllOfEachFrame();
    double emptyHeap = 0;
    for (const int count : kCrowds) {
        game.LoadScene("Melee");
        game.RunFor(kSettlingFrames * Playtest::kFrame);
        const double heapBefore = HeapKib();
        Place(count);
        game.RunFor(kSettlingFrames * Playtest::kFrame);
        const double undrawnHeap = HeapKib();
        std::vector<double> triangles;
        std::vector<double> drawCalls;
        std::vector<double> cpuTimes;
        std::vector<double> times;
        for (int frame = 0; frame < kSettlingFrames; ++frame) {
            game.RunFrame();
            Graphics::DrawFrame();
        }
        HeapPeak heapPeak;
        for (int frame = 0; frame < kDrawnFrames; ++frame) {
            game.RunFrame();
            const FrameCost cost = Graphics::DrawFrame();
            times.push_back(cost.milliseconds);
            triangles.push_back(cost.triangles);
            drawCalls.push_back(cost.drawCalls);
            cpuTimes.push_back(cost.cpuMilliseconds);
        }
        const double drawnHeap = heapPeak.Stop();
        const std::string name = fmt::format("crowd{}_", count);
        figures.Set(name + "triangles", Median(triangles));
        figures.Set(name + "draw_calls", Median(drawCalls));
        figures.Set(name + "ms", Median(times));
        figures.Set(name + "cpu_ms", Median(cpuTimes));
        if (count == 0) {
            emptyHeap = drawnHeap;
            continue;
        }
        figures.Set(name + "undrawn_kib_each", (undrawnHeap - heapBefore) / count);
        figures.Set(name + "drawn_kib_each", (drawnHeap - emptyHeap) / count);
    }
}
