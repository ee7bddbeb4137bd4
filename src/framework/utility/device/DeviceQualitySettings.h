#pragma once

#include <string>
#include <string_view>

#include "engine/core/List.h"
#include "engine/scene/Component.h"

enum class QualityLevel { None, Low, Middle, High };

/// What the rating looks at.
struct DeviceFacts {
    std::string gpuName;
    std::string model;
    int memoryMegabytes = 0;
    int processorMegahertz = 0;
    int processorCount = 0;

    static DeviceFacts OfThisDevice();
};

/// Rates the phone as low, middle or high end once, and keeps the rating under "systemLevel".
class DeviceQualitySettings : public Component {
public:
    static constexpr std::string_view kLevelKey = "systemLevel";
    static inline int androidMemoryLowLimit = 1500;  // megabytes

    QualityLevel level = QualityLevel::None;

    static QualityLevel GetAndroidQualityLevel(const DeviceFacts& device = DeviceFacts::OfThisDevice());
    static QualityLevel checkGPU_Android(std::string_view gpuName, const DeviceFacts& device);
    /// A model on the list of known phones takes its listed level.
    static void checkDevice_Android(QualityLevel& q, std::string_view model);
    static QualityLevel checkGPU_Adreno(const List<std::string>& tokens);
    static QualityLevel checkGPU_PowerVR(const List<std::string>& tokens);
    static QualityLevel checkGPU_Mali(const List<std::string>& tokens);
    static QualityLevel checkGPU_Tegra(const List<std::string>& tokens);
    static QualityLevel checkCPU_Parameter(const DeviceFacts& device);
    static bool TryGetInt(int& val, std::string_view str);

    void OnQualityLevelChange(QualityLevel newLevel);

private:
    void Start() override;
};
