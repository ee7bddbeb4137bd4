/*
 * Checks how a phone is rated Low, Middle or High, how that rating is stored, and how the memory
 * readout is worded. The rating tests pass made-up device facts straight to static functions, so
 * they don't depend on the machine they run on. The storage test spawns the component twice, with
 * and without a saved level, and reads the store afterwards.
 */
#include "engine/platform/Store.h"
#include "framework/utility/device/DeviceQualitySettings.h"
#include "framework/utility/device/ShowMemoryInfo.h"
#include "tests/support/EngineTest.h"

namespace {

using testing::HasSubstr;
using testing::StartsWith;

class DeviceTest : public EngineTest {};

// The clock of 1800 megahertz and the 8 processors are fixed, so only chip, memory and model vary
// between the cases.
DeviceFacts Phone(std::string chip, int memory = 2048, std::string model = "") {
    return {std::move(chip), std::move(model), memory, 1800, 8};
}

TEST_F(DeviceTest, TheChipNameRatesThePhone) {
    // A larger number is not always a better chip: Adreno 330 is High but 405 only Middle. The MP
    // suffix lifts an SGX 544 from Low to Middle, whether or not a space comes before it. A family
    // name without a number has its own answer, Low for Adreno and Middle for Tegra. An empty name
    // is Low, while an unfamiliar one is Middle.
    const std::pair<const char*, QualityLevel> cases[] = {
        {"Adreno (TM) 330", QualityLevel::High},
        {"Adreno (TM) 320", QualityLevel::Middle},
        {"Adreno (TM) 305", QualityLevel::Low},
        {"Adreno (TM) 405", QualityLevel::Middle},
        {"Adreno (TM) 530", QualityLevel::High},
        {"Adreno", QualityLevel::Low},
        {"Mali-T628", QualityLevel::High},
        {"Mali-T624", QualityLevel::Middle},
        {"Mali-450 MP", QualityLevel::Middle},
        {"Mali-400 MP", QualityLevel::Low},
        {"ARM Mali-G71", QualityLevel::Low},
        {"Mali-T760MP8", QualityLevel::High},
        {"PowerVR SGX 544MP", QualityLevel::Middle},
        {"PowerVR SGX 544", QualityLevel::Low},
        {"PowerVR SGX 544 MP2", QualityLevel::Middle},
        {"PowerVR SGX 540", QualityLevel::Low},
        {"PowerVR SGX 554", QualityLevel::Middle},
        {"PowerVR Rogue G6430", QualityLevel::High},
        {"PowerVR G6200", QualityLevel::Middle},
        {"Imagination GX6250", QualityLevel::Middle},
        {"NVIDIA Tegra 3", QualityLevel::Middle},
        {"NVIDIA Tegra K1", QualityLevel::High},
        {"NVIDIA Tegra 4", QualityLevel::High},
        {"NVIDIA Tegra 2", QualityLevel::Low},
        {"NVIDIA Tegra", QualityLevel::Middle},
        {"Vivante GC1000", QualityLevel::Low},
        {"", QualityLevel::Low},
        {"Some New Chip", QualityLevel::Middle},
    };
    for (const auto& [chip, level] : cases) {
        SCOPED_TRACE(chip);
        EXPECT_EQ(DeviceQualitySettings::GetAndroidQualityLevel(Phone(chip)), level);
    }
}

TEST_F(DeviceTest, MemoryProcessorAndKnownModelsOverruleTheChip) {
    // 1024 megabytes pull a High chip down to Low. A known model name works in both directions,
    // lowering the same chip and raising a Low one to High.
    EXPECT_EQ(DeviceQualitySettings::GetAndroidQualityLevel(Phone("Adreno (TM) 330", 1024)), QualityLevel::Low);
    EXPECT_EQ(DeviceQualitySettings::GetAndroidQualityLevel(Phone("Adreno (TM) 330", 2048, "Xiaomi HM 1SC")),
              QualityLevel::Low);
    EXPECT_EQ(DeviceQualitySettings::GetAndroidQualityLevel(Phone("Mali-400 MP", 2048, "Xiaomi MI 3")),
              QualityLevel::High);

    // The columns are megahertz, memory and processor count. High needs all three, as in 2000,
    // 4096 and 4. Falling to 1800, 2048 or 3 in one of them gives Middle, and 1536 megahertz or
    // 1024 megabytes gives Low whatever the rest.
    const std::tuple<int, int, int, QualityLevel> processors[] = {
        {1536, 4096, 8, QualityLevel::Low},    {2000, 1024, 8, QualityLevel::Low},
        {2000, 2048, 8, QualityLevel::Middle}, {1800, 4096, 8, QualityLevel::Middle},
        {2000, 4096, 3, QualityLevel::Middle}, {2000, 4096, 4, QualityLevel::High},
    };
    for (const auto& [megahertz, memory, count, level] : processors) {
        EXPECT_EQ(DeviceQualitySettings::checkCPU_Parameter({"", "", memory, megahertz, count}), level);
    }
}

TEST_F(DeviceTest, TheRatingIsStoredOnceAndReadOnLaterStarts) {
    Store::SetInt(DeviceQualitySettings::kLevelKey, 2);
    logLines.clear();
    const Ref<DeviceQualitySettings> later = Spawn(R"({"DeviceQualitySettings": {}})")->Get<DeviceQualitySettings>();
    RunFrames(1);
    EXPECT_EQ(later->level, QualityLevel::Middle);
    EXPECT_TRUE(LogContains("手机品质"));

    // Without the key the component has to work out a level itself and save it. The test doesn't
    // fix which level, only that it is a real one and matches the store.
    Store::DeleteKey(DeviceQualitySettings::kLevelKey);
    const Ref<DeviceQualitySettings> first = Spawn(R"({"DeviceQualitySettings": {}})")->Get<DeviceQualitySettings>();
    RunFrames(1);
    EXPECT_NE(first->level, QualityLevel::None);
    EXPECT_EQ(Store::GetInt(DeviceQualitySettings::kLevelKey), static_cast<int>(first->level));
}

TEST_F(DeviceTest, TheMemoryReadoutShowsMegabytesWithOneDecimal) {
    // A megabyte is 1,048,576 bytes here, so 52,428,800 is exactly 50 and 1,153,434 comes to 1.1.
    EXPECT_EQ(ShowMemoryInfo::Megabytes(52'428'800), "50.0 MB");
    EXPECT_EQ(ShowMemoryInfo::Megabytes(1'153'434), "1.1 MB");
    const std::string text = ShowMemoryInfo::Describe({52'428'800, 104'857'600, 0, 0}, "");
    EXPECT_THAT(text, StartsWith("已用堆内存 : 50.0 MB\n性能记录文件 : \n"));
    EXPECT_THAT(text, HasSubstr("实际分配内存"));
    // The unused part is the difference between the first two figures, 100 - 50 megabytes.
    EXPECT_THAT(text, HasSubstr("未使用内存/堆内 : 50.0 MB\n"));
    EXPECT_EQ(std::ranges::count(text, '\n'), 7);
}

}  // namespace
