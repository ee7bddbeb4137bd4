#include "engine/platform/Device.h"

#include <fmt/format.h>
#include <ifaddrs.h>
#include <malloc.h>
#include <net/if.h>

#include <algorithm>
#include <cstdlib>
#include <random>
#include <thread>

#include "engine/core/Strings.h"
#include "engine/platform/Files.h"
#include "engine/platform/Settings.h"

namespace {

constexpr size_t kIdLength = 32;
constexpr int64_t kKibibyte = 1024;

std::string FirstLine(const std::string& path) {
    const std::string text = Files::Read(path).value_or("");
    return Split(text, "\n")[0];
}

/// The number on the "label: number" line of one of the kernel's reports; 0 when there is no such line.
int64_t ReportedNumber(const std::string& path, std::string_view label) {
    for (const std::string& line : Split(Files::Read(path).value_or(""), "\n")) {
        if (line.starts_with(label)) {
            return std::strtoll(Split(line, ":").back().c_str(), nullptr, 10);
        }
    }
    return 0;
}

bool HasNetwork() {
    ifaddrs* interfaces = nullptr;
    if (getifaddrs(&interfaces) != 0) {
        return false;
    }
    bool found = false;
    for (const ifaddrs* at = interfaces; at; at = at->ifa_next) {
        const bool hasAddress =
            at->ifa_addr && (at->ifa_addr->sa_family == AF_INET || at->ifa_addr->sa_family == AF_INET6);
        found |= hasAddress && (at->ifa_flags & IFF_RUNNING) && !(at->ifa_flags & IFF_LOOPBACK);
    }
    freeifaddrs(interfaces);
    return found;
}

}  // namespace

std::string Device::UniqueId() {
    const std::string path = Files::DataFolder() + "/device-id";
    std::string id = FirstLine(path);
    if (id.size() != kIdLength) {
        // Not from Random: asking for the id must not change the course of a seeded run.
        std::random_device entropy;
        id = fmt::format("{:08x}{:08x}{:08x}{:08x}", entropy(), entropy(), entropy(), entropy());
        Files::Write(path, id + "\n");
    }
    return id;
}

std::string Device::Model() {
    const std::string product = FirstLine("/sys/class/dmi/id/product_name");
    return product.empty() ? "PC" : product;
}

std::string Device::Language() {
    for (const char* variable : {"LC_ALL", "LC_MESSAGES", "LANG"}) {
        const char* value = std::getenv(variable);
        if (value && *value) {
            const std::string_view locale = value;
            const std::string language(locale.substr(0, locale.find_first_of(".@")));
            return language == "C" || language == "POSIX" ? "" : language;
        }
    }
    return "";
}

bool Device::IsOnline() {
    return Settings::online ? *Settings::online : HasNetwork();
}

int Device::ProcessorCount() {
    return std::max(1, static_cast<int>(std::thread::hardware_concurrency()));
}

int Device::ProcessorMegahertz() {
    return static_cast<int>(ReportedNumber("/proc/cpuinfo", "cpu MHz"));
}

int Device::MemoryMegabytes() {
    return static_cast<int>(ReportedNumber("/proc/meminfo", "MemTotal") / kKibibyte);
}

void Device::ReturnFreeMemory() {
    malloc_trim(0);
}

void Device::ReturnLargeBlocksWhenFreed() {
    // Left to itself, the allocator raises this bound to the size of each large block that is freed, and from then on
    // takes blocks of that size from the heap. The pictures painted and dropped while the menus open then leave the
    // heap full of holes that the system never gets back: a hundred megabytes by the first chapter. Below a megabyte
    // are still the far scenery's tiles, the textures of materials and the graphics driver's copies of them, which come
    // and go with each level: kept in the heap, they left it some twenty megabytes larger after nine levels drawn.
    constexpr int kLargeBlock = 256 << 10;
    mallopt(M_MMAP_THRESHOLD, kLargeBlock);
    // Fixing that bound also fixes, at 128 KiB, how much free room the top of the heap may keep. The software renderer
    // takes what a frame's triangles need in small blocks and frees them as the next frame begins, ten megabytes and
    // more in a busy fight; handed back each time, each frame took them again from the system a page at a time, which
    // cost the drawing thread nearly half its time with eighty monsters on screen. The room is given back when a scene
    // replaces the last one.
    constexpr int kRoomForAFrame = 32 << 20;
    mallopt(M_TRIM_THRESHOLD, kRoomForAFrame);
}

MemoryUse Device::Memory() {
    const struct mallinfo2 heap = mallinfo2();
    return {
        .heapUsed = static_cast<int64_t>(heap.uordblks + heap.hblkhd),
        .heapReserved = static_cast<int64_t>(heap.arena + heap.hblkhd),
        .resident = ReportedNumber("/proc/self/status", "VmRSS") * kKibibyte,
        .peakResident = ReportedNumber("/proc/self/status", "VmHWM") * kKibibyte,
    };
}
