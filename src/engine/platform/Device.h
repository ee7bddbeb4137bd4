#pragma once

#include <cstdint>
#include <string>

/// How much memory the process has, in bytes.
struct MemoryUse {
    int64_t heapUsed = 0;
    int64_t heapReserved = 0;
    int64_t resident = 0;
    int64_t peakResident = 0;
};

/// Facts about the machine that the game runs on. Graphics::ChipName names its graphics chip.
class Device {
public:
    /// 32 hexadecimal digits, made at random once. It has a file of its own, so it outlives a wiped store.
    static std::string UniqueId();
    static std::string Model();
    /// The user's locale without its encoding, such as "zh_CN" or "en"; empty when there is none.
    static std::string Language();
    /// Whether a network is up, unless the settings say otherwise.
    static bool IsOnline();

    static int ProcessorCount();
    static int ProcessorMegahertz();
    static int MemoryMegabytes();
    static MemoryUse Memory();
    /// Hands the heap's free pages back to the system, such as those of a scene that has just been unloaded.
    static void ReturnFreeMemory();
    /// Has every large block of memory given back to the system as soon as it is freed. Call it once, at the start.
    static void ReturnLargeBlocksWhenFreed();
};
