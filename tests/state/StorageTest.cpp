/*
 * Checks the stored form of saved values and where each kind of value is kept. LMD5Code scrambles
 * text, LPlayerUtils builds scrambled keys from a name and the id stored under "imei", and
 * SaveDataManager chooses a place by type. WTimeManager and the daily reset are run against a wall
 * clock that the tests set.
 */
#include "engine/platform/Device.h"
#include "engine/platform/Files.h"
#include "state/items/ItemID.h"
#include "state/storage/LMD5Code.h"
#include "state/storage/LPlayerUtils.h"
#include "state/storage/RecordKey.h"
#include "state/storage/SaveDataManager.h"
#include "state/storage/WTimeManager.h"
#include "tests/support/EngineTest.h"

namespace {

using StorageTest = EngineTest;

TEST(ScramblerTest, KeepsItsStoredFormAndRoundTrips) {
    // The 6-bit values of "Man" are 19, 22, 5, 46.
    EXPECT_EQ(LMD5Code::Encode("Man"), "RUDm");
    // There is no padding: two bytes give three characters and one byte gives two. The missing low
    // bits count as zero, so "Ma" has the values 19, 22, 4 and "M" has 19, 16.
    EXPECT_EQ(LMD5Code::Encode("Ma"), "RUC");
    EXPECT_EQ(LMD5Code::Encode("M"), "RO");
    // The last text is not valid UTF-8, so the code has to work on bytes and not on characters.
    for (const std::string text : {"", "1", "-7", "120", "坦克 tank", "\xff\xfe\x01"}) {
        EXPECT_TRUE(LMD5Code::IsEncoded(LMD5Code::Encode(text)));
        EXPECT_EQ(LMD5Code::Decode(LMD5Code::Encode(text)), text);
    }
}

TEST_F(StorageTest, AStoreFromAnotherDeviceKeepsItsId) {
    Store::SetString("imei", "other");
    Store::SetString(LMD5Code::Encode("scoreother"), LMD5Code::Encode("42"));
    // The key is the name and the id scrambled as one text. With this device's own id the lookup
    // would miss and give the fallback of 1.
    EXPECT_EQ(LPlayerUtils::GetInt("score", 1), 42);
    EXPECT_EQ(Store::GetString("imei"), "other");
}

TEST_F(StorageTest, AStoreImportedFromAnotherDeviceIsReadWithItsId) {
    // Makes the store take this device's id first. An id remembered from here would no longer fit
    // the keys after the import.
    LPlayerUtils::Save("score", 1);
    const std::string archive = fmt::format(R"(<s><string key="imei" value="other"/><string key="{}" value="{}"/></s>)",
                                            LMD5Code::Encode("scoreother"), LMD5Code::Encode("42"));
    ASSERT_TRUE(Store::ImportXml(archive, Store::Import::Replace));
    EXPECT_EQ(LPlayerUtils::GetInt("score", 1), 42);
}

TEST_F(StorageTest, AnAbsentKeyGivesTheFallbackAndAWrongTextZero) {
    LPlayerUtils::Save("word", "abc");
    LPlayerUtils::Save("share", 0.25f);
    EXPECT_EQ(LPlayerUtils::GetInt("absent", 7), 7);
    // The fallback is for absent keys only. Text that is no number reads as 0.
    EXPECT_EQ(LPlayerUtils::GetInt("word", 7), 0);
    EXPECT_EQ(LPlayerUtils::GetFloat("share"), 0.25f);
    EXPECT_EQ(Store::GetString("imei"), Device::UniqueId());
}

TEST_F(StorageTest, EachTypeGoesToItsOwnPlace) {
    SaveDataManager::SaveData("int", 5);
    SaveDataManager::SaveData("flag", true);
    SaveDataManager::SaveData("text", "words");
    SaveDataManager::SaveData("kind", PayTypeEnum::Coin);
    SaveDataManager::SaveData("list", List<int>{1, 2});
    // After a restart the values can only come from the disk.
    RestartEngine();

    EXPECT_FALSE(Store::HasKey("int"));
    // An int goes to the scrambled store with "MScripts" before its key, a bool or an enum to the
    // plain store as text, and a list to a file of its own.
    EXPECT_EQ(LPlayerUtils::GetInt("MScriptsint"), 5);
    EXPECT_EQ(Store::GetString("flag"), "True");
    EXPECT_EQ(Store::GetString("kind"), "Coin");
    EXPECT_TRUE(Files::Exists(Files::DataFolder() + "/list.bin"));

    EXPECT_EQ(SaveDataManager::ReadData<int>("int"), 5);
    EXPECT_TRUE(SaveDataManager::ReadData<bool>("flag"));
    EXPECT_EQ(SaveDataManager::ReadData<std::string>("text"), "words");
    EXPECT_EQ(SaveDataManager::ReadData<PayTypeEnum>("kind"), PayTypeEnum::Coin);
    EXPECT_THAT(SaveDataManager::ReadData<List<int>>("list"), testing::ElementsAre(1, 2));
    EXPECT_EQ(SaveDataManager::ReadData("absent", 9), 9);
}

TEST_F(StorageTest, AnOldPlainIntMovesToTheScrambledStore) {
    Store::SetInt("old", 3);
    EXPECT_EQ(SaveDataManager::ReadData<int>("old"), 3);
    EXPECT_FALSE(Store::HasKey("old"));
    // The first read has deleted the plain value, so this one is answered by the scrambled store.
    EXPECT_EQ(SaveDataManager::ReadData<int>("old"), 3);
}

TEST_F(StorageTest, ElapsedTimeCountsWholeDaysInItsHours) {
    WTimeManager::SaveTime("since", DateTime(2027, 3, 4, 8, 0, 0));
    WallClock::Set(DateTime(2027, 3, 5, 10, 3, 4));
    EXPECT_EQ(WTimeManager::GetReduceTimeFormat("since"), "26:3:4");
    WallClock::Set(DateTime(2027, 3, 16, 18, 51, 32));
    // From 8:00 on the 4th to 18:51:32 on the 16th is 12 days and 10 hours, and 12 * 24 + 10 =
    // 298. The parts are not padded with zeros.
    EXPECT_EQ(WTimeManager::GetReduceTimeFormat("since"), "298:51:32");
    EXPECT_EQ(WTimeManager::GetTime("never"), DateTime());
}

TEST_F(StorageTest, ElapsedTimeFromAStartAheadOfTheClockIsNone) {
    WTimeManager::SaveTime("since", DateTime(2027, 3, 5, 10, 30, 0));
    WallClock::Set(DateTime(2027, 3, 5, 10, 3, 4));
    EXPECT_EQ(WTimeManager::GetReduceTimeFormat("since"), "0:0:0");
}

TEST_F(StorageTest, TheVideoGiftComesBackOnceADay) {
    // Marks the gift as taken, moves the clock, and spawns a ResetDataManager, which clears the
    // mark on the first start of a day.
    const auto isTakenAfterStartOn = [&](DateTime day) {
        SaveDataManager::SaveData(RecordKey::IsGetVideoGift, true);
        WallClock::Set(day);
        Spawn(R"({ "ResetDataManager": {} })");
        return SaveDataManager::ReadData<bool>(RecordKey::IsGetVideoGift);
    };
    EXPECT_FALSE(isTakenAfterStartOn(DateTime(2027, 3, 5, 1)));
    EXPECT_TRUE(isTakenAfterStartOn(DateTime(2027, 3, 5, 23)));
    // The calendar day decides and not 24 hours: midnight is only one hour after the start before
    // it.
    EXPECT_FALSE(isTakenAfterStartOn(DateTime(2027, 3, 6)));
}

}  // namespace
