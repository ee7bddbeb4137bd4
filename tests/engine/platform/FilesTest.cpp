#include "engine/platform/Files.h"

#include <fmt/core.h>

#include <sys/resource.h>
#include <unistd.h>

#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <memory>
#include <vector>

#include "engine/platform/Application.h"
#include "engine/platform/Device.h"
#include "engine/platform/RecordFile.h"
#include "engine/platform/Store.h"
#include "engine/reflect/Register.h"
#include "tests/support/EngineTest.h"

struct SavedCard {
    int id = 0;
    std::string name;

    bool operator==(const SavedCard&) const = default;
};
RECORD(SavedCard, FIELDS(id, name));

using FilesTest = EngineTest;

TEST_F(FilesTest, AFailedWriteLeavesTheOldFile) {
    const std::string path = Files::DataFolder() + "/new/folder/file";
    const std::string bytes("a\0b", 3);
    ASSERT_TRUE(Files::Write(path, bytes));
    std::filesystem::create_directory(path + ".part");
    EXPECT_FALSE(Files::Write(path, "newer"));
    EXPECT_EQ(Files::Read(path), bytes);
    EXPECT_EQ(Files::Read(Files::DataFolder()), std::nullopt);
}

TEST_F(FilesTest, RecordsComeBackAndDamagedOnesAreSetAside) {
    const std::string path = Files::DataFolder() + "/Cards.bin";
    const std::vector<SavedCard> cards = {{1001, "坦克"}, {1002, ""}};
    EXPECT_FALSE(RecordFile::Load<std::vector<SavedCard>>(path));
    ASSERT_TRUE(RecordFile::Save(path, cards));
    EXPECT_EQ(RecordFile::Load<std::vector<SavedCard>>(path), cards);
    EXPECT_FALSE(Files::Exists(path));
    Store::Commit();

    std::string damaged = Files::Read(path).value();
    damaged[damaged.find("1002")] = '7';
    Files::Write(path, damaged);
    EXPECT_FALSE(RecordFile::Load<std::vector<SavedCard>>(path));
    EXPECT_EQ(Files::Read(path + ".damaged"), damaged);
}

TEST_F(FilesTest, TheDeviceIdOutlivesAWipedStore) {
    const std::string id = Device::UniqueId();
    Store::DeleteAll();
    RestartEngine();
    EXPECT_EQ(Device::UniqueId(), id);
    EXPECT_THAT(id, testing::MatchesRegex("[0-9a-f]{32}"));
}

TEST(Device, ReportsPlausibleMemory) {
    const MemoryUse memory = Device::Memory();
    EXPECT_GT(memory.resident, 1 << 20);
    EXPECT_GT(Device::MemoryMegabytes(), memory.peakResident >> 20);
}

namespace {

/// Exits with 0 if the blocks went back to the system, and otherwise names the size that did not.
[[noreturn]] void ExitOnceLargeBlocksAreFreed() {
    Device::ReturnLargeBlocksWhenFreed();
    // One large picture painted and dropped, then many of half its size, of which every other one is dropped: those
    // lie between pictures that stay, where the heap alone could never give them back. An atlas page, and a tile of
    // the far scenery.
    for (const size_t picture : {size_t{4} << 20, size_t{196 * 1028 * 4}}) {
        constexpr int kPictures = 32;
        const auto paint = [](size_t size) {
            auto painted = std::make_unique<char[]>(size);
            std::memset(painted.get(), 1, size);
            return painted;
        };
        paint(picture).reset();
        std::vector<std::unique_ptr<char[]>> pictures;
        for (int i = 0; i < kPictures; ++i) {
            pictures.push_back(paint(picture / 2));
        }
        const int64_t held = Device::Memory().resident;
        for (int i = 0; i < kPictures; i += 2) {
            pictures[i].reset();
        }
        if (Device::Memory().resident >= held - static_cast<int64_t>(kPictures / 2 * picture / 4)) {
            fmt::print(stderr, "blocks of {} bytes stayed in the heap\n", picture / 2);
            std::exit(1);
        }
    }
    std::exit(0);
}

/// Exits with 0 if the small blocks that one frame freed served the next without being taken from the system again.
[[noreturn]] void ExitOnceAFramesBlocksAreTakenAgain() {
    Device::ReturnLargeBlocksWhenFreed();
    // Sixteen megabytes freed at once, as the software renderer frees a busy frame's triangles when the next frame
    // begins.
    constexpr size_t kBlock = 64 << 10;
    constexpr int kBlocks = 256;
    const auto pageFaults = [] {
        rusage use{};
        getrusage(RUSAGE_SELF, &use);
        return use.ru_minflt;
    };
    std::vector<char*> blocks(kBlocks);
    long faultsOfLastFrame = 0;
    for (int frame = 0; frame < 2; ++frame) {
        const long before = pageFaults();
        for (char*& block : blocks) {
            block = static_cast<char*>(std::malloc(kBlock));
            std::memset(block, 1, kBlock);
        }
        while (!blocks.empty()) {
            std::free(blocks.back());
            blocks.pop_back();
        }
        blocks.resize(kBlocks);
        faultsOfLastFrame = pageFaults() - before;
    }
    const long pages = kBlocks * kBlock / static_cast<size_t>(sysconf(_SC_PAGESIZE));
    if (faultsOfLastFrame > pages / 4) {
        fmt::print(stderr, "the second frame took {} of its {} pages from the system again\n", faultsOfLastFrame,
                   pages);
        std::exit(1);
    }
    std::exit(0);
}

}  // namespace

TEST(Device, KeepsTheBlocksOfAFrameForTheNext) {
#ifdef __SANITIZE_ADDRESS__
    GTEST_SKIP() << "the sanitizer's allocator holds freed blocks back on purpose, and takes no allocator options";
#endif
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    EXPECT_EXIT(ExitOnceAFramesBlocksAreTakenAgain(), testing::ExitedWithCode(0), "");
}

TEST(Device, GivesLargeBlocksBackWhenTheyAreFreed) {
#ifdef __SANITIZE_ADDRESS__
    GTEST_SKIP() << "the sanitizer's allocator holds freed blocks back on purpose, and takes no allocator options";
#endif
    // In a process of its own, as in the game, which asks first thing: free space that earlier tests left in the heap
    // would serve these blocks, and freeing them would then give nothing back.
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    EXPECT_EXIT(ExitOnceLargeBlocksAreFreed(), testing::ExitedWithCode(0), "");
}

TEST(Application, OpensOnlyWebAddresses) {
    std::vector<std::string> opened;
    Application::SetBrowser([&](const std::string& url) { opened.push_back(url); });
    for (const char* url : {"file:///bin/sh", "/bin/sh", "--help", "", "https://example.org/help"}) {
        Application::OpenUrl(url);
    }
    Application::SetBrowser(nullptr);
    EXPECT_THAT(opened, testing::ElementsAre("https://example.org/help"));
}
