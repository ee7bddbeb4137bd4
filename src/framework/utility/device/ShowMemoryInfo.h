#pragma once

#include <cstdint>
#include <string>

#include "engine/platform/Device.h"
#include "engine/scene/Component.h"
#include "engine/ui/Gui.h"

/// Red figures of the memory in use, over everything, while its object is on.
class ShowMemoryInfo : public Component {
public:
    /// "50.0 MB" for 52,428,800 bytes.
    static std::string Megabytes(std::int64_t bytes);
    /// Seven lines: the heap in use, the profile file, the heap and its part in use, then what is allocated, reserved
    /// and reserved but unused.
    static std::string Describe(const MemoryUse& memory, const std::string& profileFile);

private:
    void OnGui() override;

    GuiStyle style;
    std::string info;
};
