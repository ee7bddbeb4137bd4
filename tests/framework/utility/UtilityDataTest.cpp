/*
 * Checks the data helpers: wording for timestamps, the text form of a table row, the paths of
 * configuration files and the redirection of file names. They are mostly static functions, called
 * directly and compared with exact strings. The time tests move the shared wall clock, and the
 * fixture hands it back to the system afterwards. Redirection depends on a spawned component that
 * holds the list of replacements.
 */
#include "engine/platform/DateTime.h"
#include "engine/platform/Files.h"
#include "framework/utility/TimestapUtil.h"
#include "framework/utility/UDataSoundGroup.h"
#include "services/config/LFileUtil.h"
#include "services/config/LPathConfig.h"
#include "tests/support/EngineTest.h"

namespace {

using testing::ElementsAre;
using testing::Key;

class UtilityDataTest : public EngineTest {
protected:
    // Runs even when an assertion ends a test early, so a set clock can't leak into later tests.
    ~UtilityDataTest() override { WallClock::FollowSystem(); }
};

TEST_F(UtilityDataTest, AMomentIsToldAsHowLongAgoItWas) {
    const DateTime moment(2027, 3, 5, 14, 7, 30);
    // A stamp is the number of whole seconds since 1970, written as text.
    const std::string stamp = std::to_string((moment - DateTime::UnixEpoch()).Ticks() / TimeSpan::kTicksPerSecond);
    EXPECT_EQ(TimestapUtil::GetTime(stamp), "3月5日 14时07分");

    // Amounts are cut down to whole units, so 36 hours is 1 day. Less than a second, or a moment
    // still to come, counts as 1 second. Seven days are still told in days, and eight become 1
    // week. From 45 days the unit is months, and 100 days make 3.
    const std::pair<double, const char*> cases[] = {
        {0.5, "1秒前"},
        {-30, "1秒前"},
        {59, "59秒前"},
        {90, "1分钟前"},
        {3 * 3600.0, "3小时前"},
        {36 * 3600.0, "1天前"},
        {7 * 86400.0, "7天前"},
        {8 * 86400.0, "1周前"},
        {15 * 86400.0, "2周前"},
        {45 * 86400.0, "1个月前"},
        {61 * 86400.0, "2个月前"},
        {100 * 86400.0, "3个月前"},
    };
    for (const auto& [seconds, expected] : cases) {
        SCOPED_TRACE(seconds);
        WallClock::Set(moment + TimeSpan::FromSeconds(seconds));
        EXPECT_EQ(TimestapUtil::DateStringFromNow(stamp), expected);
    }
}

TEST_F(UtilityDataTest, AStampThatIsNoNumberOfSecondsGivesNoText) {
    // Trailing letters spoil a number, and twenty nines overflow 64 bits. The last stamp does fit,
    // but it lies some three million years before 1970, too far back for a date.
    for (const char* stamp : {"", "abc", "12x", "99999999999999999999", "-99999999999999"}) {
        SCOPED_TRACE(stamp);
        EXPECT_EQ(TimestapUtil::GetTime(stamp), "");
        EXPECT_EQ(TimestapUtil::DateStringFromNow(stamp), "");
    }
}

TEST_F(UtilityDataTest, ASoundGroupRowListsItsColumnsAsText) {
    UDataSoundGroup row;
    row.id = 4;
    row.name = "炮声";
    row.count = 3;
    row.path = "Sound/Gun";
    // Values is filled from the fields by this call. The info column was never set and is listed
    // all the same.
    row.InitValues();
    EXPECT_THAT(row.Values, ElementsAre(Key("count"), Key("id"), Key("info"), Key("name"), Key("path")));
    EXPECT_TRUE(row.CheckProperty(UDataSoundGroup::count_数量, "3"));
    EXPECT_TRUE(row.CheckProperty(UDataSoundGroup::name_名字, "炮声"));
}

TEST_F(UtilityDataTest, EachKindOfConfigurationHasItsFolderAndExtension) {
    const std::string& local = Files::AssetFolder();
    const std::string& external = Files::DataFolder();
    EXPECT_EQ(LPathConfig::getDirPath(ConfigType::TEXT), external + "/TEXT/");
    EXPECT_EQ(UPathConfig::getDirPath(UConfigType::XML), external + "/XML/");
    // The last argument chooses the folder: false for the one shipped with the game, true for the
    // data folder. An unknown kind gets neither a subfolder nor an extension.
    EXPECT_EQ(LPathConfig::getFilePath(ConfigType::IMAGE, "tank", false), local + "/IMG/tank.png");
    EXPECT_EQ(LPathConfig::getFilePath(ConfigType::XML, "items", true), external + "/XML/items.xml");
    EXPECT_EQ(LPathConfig::getFilePath(ConfigType::TEXT, "notes", true), external + "/TEXT/notes");
    EXPECT_EQ(LPathConfig::getFilePath(static_cast<ConfigType>(9), "odd", false), local + "/odd");
    // The double slash is part of the expected path, and NONE adds no folder of its own after it.
    EXPECT_EQ(LPathConfig::getTmpDirPath(ConfigType::NONE), external + "/temp//");
    EXPECT_EQ(LPathConfig::getTmpFilePath(ConfigType::XML, "pay"), external + "/temp//XML/pay.xml");
}

TEST_F(UtilityDataTest, OnlyAnEnabledReplacementWithBothNamesRedirectsALoad) {
    // Before a component with a list exists, a name comes back unchanged.
    EXPECT_EQ(LFileUtil::CheckReplaceFile("pay"), "pay");
    // The first entry leaves out enable and still works, so entries are on by default. The last
    // one must not turn an empty name into "anything".
    Spawn(R"({"LFileUtil": {"replaceFiles": [
        {"oriFileName": "pay", "replacedFileName": "pay_test"},
        {"oriFileName": "items", "replacedFileName": "items_test", "enable": false},
        {"oriFileName": "chapters", "replacedFileName": ""},
        {"oriFileName": "", "replacedFileName": "anything"}]}})");
    EXPECT_EQ(LFileUtil::CheckReplaceFile("pay"), "pay_test");
    EXPECT_TRUE(LogContains("replaceFile : pay to pay_test"));
    EXPECT_EQ(LFileUtil::CheckReplaceFile("items"), "items");
    EXPECT_EQ(LFileUtil::CheckReplaceFile("chapters"), "chapters");
    EXPECT_EQ(LFileUtil::CheckReplaceFile(""), "");
}

}  // namespace
