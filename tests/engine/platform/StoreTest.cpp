/*
 * Checks that the store keeps values, and files written beside it, through restarts, crashes,
 * failed writes and damage. Set, Delete and WriteFile show at once to the running game, but a
 * crash takes back whatever came after the last Commit. Opening the path again stands for a
 * restart, and CrashAfter for a process that dies midway.
 */
#include "engine/platform/Store.h"

#include <gtest/gtest.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <filesystem>
#include <functional>
#include <limits>

#include "engine/platform/Files.h"

namespace {

class StoreTest : public testing::Test {
protected:
    void SetUp() override { Store::Open(path); }
    void TearDown() override { Store::Close(); }

    /// Runs the steps in another process, which ends without closing anything, and opens what it left.
    void CrashAfter(const std::function<void()>& steps) {
        // Closed before the fork, so that the child opens the store for itself and the two
        // processes never share an open one.
        Store::Close();
        if (fork() == 0) {
            Store::Open(path);
            steps();
            // Skips destructors and exit handlers, which could otherwise close the store and save
            // what a crash would lose.
            _exit(0);
        }
        // The child must be gone before its file is opened here. Its steps are judged by what they
        // left in the store.
        wait(nullptr);
        Store::Open(path);
    }

    // Values that a careless round trip would change: 3 could return as an integer, "007" as 7,
    // and the blank as a missing key.
    static void FillWithAwkwardValues() {
        Store::SetInt("int", std::numeric_limits<int>::min());
        Store::SetFloat("whole float", 3);
        Store::SetFloat("tenth", 0.1f);
        Store::SetString("digits", "007");
        Store::SetString("blank", "");
        Store::SetString(kAwkward, kAwkward);
    }

    static void ExpectAwkwardValues() {
        EXPECT_EQ(Store::GetInt("int"), std::numeric_limits<int>::min());
        EXPECT_EQ(Store::GetFloat("whole float"), 3);
        EXPECT_EQ(Store::GetFloat("tenth"), 0.1f);
        EXPECT_EQ(Store::GetString("digits"), "007");
        // The fallback differs from the blank, so a lost key would show.
        EXPECT_EQ(Store::GetString("blank", "missing"), "");
        EXPECT_EQ(Store::GetString(kAwkward), kAwkward);
    }

    // Used as a key and as a value. Its quotes, markup, control characters and outer spaces would
    // break SQL or XML pasted together as text, or be lost by trimming.
    static constexpr const char* kAwkward = " 坦克<&\"'>; DROP TABLE store;\r\n\t\x01 ";
    // Declared before path, which is built from it, as members are initialised in this order.
    TemporaryFolder folder;
    std::string path = folder.Path() + "/store.db";
};

TEST_F(StoreTest, ValuesKeepTheirTypesAcrossARestart) {
    FillWithAwkwardValues();
    Store::SetInt("gone", 1);
    Store::Commit();
    Store::DeleteKey("gone");
    // Opens without closing or committing first, yet the deletion above must hold, so Open has to
    // save what is pending.
    Store::Open(path);
    ExpectAwkwardValues();
    EXPECT_FALSE(Store::HasKey("gone"));
    // A value read as another type gives the fallback: neither 3.0 nor "007" is converted to an
    // integer.
    EXPECT_EQ(Store::GetInt("whole float", -1), -1);
    EXPECT_EQ(Store::GetInt("digits", -1), -1);
    EXPECT_EQ(Store::GetString("int", "other"), "other");

    Store::DeleteAll();
    Store::Open(path);
    EXPECT_FALSE(Store::HasKey("int"));
}

TEST_F(StoreTest, ACrashKeepsWholeFramesOnly) {
    CrashAfter([] {
        Store::SetInt("coins", 100);
        Store::Commit();
        // These two come after the commit, so they are lost together: coins goes back to 100 and
        // tank never existed.
        Store::SetInt("coins", 0);
        Store::SetInt("tank", 1);
    });
    EXPECT_EQ(Store::GetInt("coins"), 100);
    EXPECT_FALSE(Store::HasKey("tank"));
}

TEST_F(StoreTest, AFileBesideTheStoreKeepsInStepWithItsFrames) {
    const std::string cards = folder.Path() + "/cards.bin";
    // A folder of this name stops the store from writing cards out, as the new bytes go to the
    // ".part" name first.
    const std::string blocker = cards + ".part";
    CrashAfter([&] {
        Store::WriteFile(cards, "first");
        Store::SetInt("coins", 100);
        Store::Commit();
        // Not committed, so the file must stay at "first" just as coins stays at 100.
        Store::WriteFile(cards, "second");
        Store::SetInt("coins", 50);
    });
    EXPECT_EQ(Files::Read(cards), "first");
    EXPECT_EQ(Store::GetInt("coins"), 100);

    // A file that cannot be written yet is kept in the store, and written out once it can be.
    CrashAfter([&] {
        std::filesystem::create_directory(blocker);
        Store::WriteFile(cards, "third");
        Store::SetInt("coins", 20);
        Store::Commit();
        Store::WriteFile(cards, "fourth");
        Store::Commit();
    });
    EXPECT_EQ(Store::GetInt("coins"), 20);
    // ReadFile gives the newest bytes, which the store holds, while the file on disk is still the
    // old one.
    EXPECT_EQ(Store::ReadFile(cards), "fourth");
    EXPECT_EQ(Files::Read(cards), "first");
    std::filesystem::remove(blocker);
    // Opening again with the way clear writes out "fourth"; "third" was replaced while it waited.
    Store::Open(path);
    EXPECT_EQ(Files::Read(cards), "fourth");
    Store::WriteFile(cards, "fifth");
    EXPECT_EQ(Store::ReadFile(cards), "fifth");
}

TEST_F(StoreTest, AFailedCommitIsTriedAgain) {
    CrashAfter([] {
        // Writing past the size limit raises this signal, which by default ends the process;
        // ignored, it lets the write fail with an error instead.
        signal(SIGXFSZ, SIG_IGN);
        rlimit roomy{};
        getrlimit(RLIMIT_FSIZE, &roomy);
        // Only the soft limit drops to 0; keeping the hard one lets the process raise it again.
        // The change ends with the child process.
        const rlimit full{0, roomy.rlim_max};
        setrlimit(RLIMIT_FSIZE, &full);
        Store::SetInt("coins", 100);
        Store::Commit();
        setrlimit(RLIMIT_FSIZE, &roomy);
        // Nothing was set since the failed commit, so this one must still know that coins is
        // unsaved.
        Store::Commit();
    });
    EXPECT_EQ(Store::GetInt("coins"), 100);
}

TEST_F(StoreTest, EachDamagedFileIsSetAsideUntouched) {
    // Enough keys for the file to reach well past the bytes overwritten below, at 8192 to 8291.
    for (int key = 0; key < 2000; ++key) {
        Store::SetInt(std::to_string(key), key);
    }
    Store::Close();
    const std::string sound = Files::Read(path).value();
    const std::string scribbled = std::string(sound).replace(8192, 100, 100, 'x');
    std::vector<std::pair<std::string, std::string>> keptFiles;
    // Three kinds of damage: no store at all, one cut in half, and one of full length with 100
    // bytes overwritten.
    for (const std::string& damaged : {std::string(500, '?'), sound.substr(0, sound.size() / 2), scribbled}) {
        Files::Write(path, damaged);
        Store::Open(path);
        // A damaged file gives an empty store, even where some of its values might still be read.
        EXPECT_FALSE(Store::HasKey("0"));
        keptFiles.emplace_back(Store::SetAsidePath(), damaged);
        Store::SetInt("fresh", 1);
        Store::Open(path);
        EXPECT_EQ(Store::GetInt("fresh"), 1);
        EXPECT_EQ(Store::SetAsidePath(), "");
        Store::Close();
    }
    // Compared after the loop, so that a file set aside later cannot have replaced an earlier one
    // unnoticed.
    for (const auto& [keptPath, bytes] : keptFiles) {
        EXPECT_TRUE(Files::Read(keptPath) == bytes) << keptPath;
    }
}

TEST_F(StoreTest, ExportedXmlRestoresEverything) {
    FillWithAwkwardValues();
    const std::string archive = Store::ExportXml();
    Store::SetInt("int", 5);
    Store::SetInt("later", 1);
    // Half an archive must be refused before anything changes, so "int" is still 5.
    EXPECT_FALSE(Store::ImportXml(archive.substr(0, archive.size() / 2), Store::Import::Replace));
    EXPECT_EQ(Store::GetInt("int"), 5);

    EXPECT_TRUE(Store::ImportXml(archive, Store::Import::Replace));
    ExpectAwkwardValues();
    // Replace also removes keys that the archive does not have.
    EXPECT_FALSE(Store::HasKey("later"));
}

TEST_F(StoreTest, MergingSkipsNumbersThatDoNotRead) {
    Store::SetInt("a", 1);
    // "1.5" is no integer, so a keeps its 1, but the import goes on to b and still succeeds.
    EXPECT_TRUE(
        Store::ImportXml(R"(<s><integer key="a" value="1.5"/><real key="b" value="2"/></s>)", Store::Import::Merge));
    EXPECT_EQ(Store::GetInt("a"), 1);
    EXPECT_EQ(Store::GetFloat("b"), 2);
}

}  // namespace
