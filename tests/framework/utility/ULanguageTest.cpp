/*
 * Writes small language tables, selects them and reads the strings back by key. The chosen
 * language and its table are shared static state, so each lookup answers from the latest
 * SetLanguage, and a label picks up its text from the same table.
 */
#include "framework/utility/panels/ULanguage.h"

#include "engine/ui/Text.h"
#include "tests/support/EngineTest.h"

namespace {

class ULanguageTest : public EngineTest {};

TEST_F(ULanguageTest, TheTableReadsKeyValueLinesAndKeepsTheFirstOfARepeat) {
    // Spaces around key and value are trimmed, and a line without an equals sign is skipped. The
    // split is at the first equals sign, so sum keeps 1+1=2. The two characters /n become a line
    // break. The repeated start is logged and its first value stays.
    WriteContent("tables/Language/en.txt",
                 "start = Start \r\n"
                 "no equals sign\n"
                 "\n"
                 "sum=1+1=2\n"
                 "two = first/nsecond\n"
                 "start=Again\n"
                 "=orphan\n");
    ULanguageManager::SetLanguage(SystemLanguage::English);
    EXPECT_EQ(ULanguageManager::GetLang(), "en");
    EXPECT_EQ(ULanguageManager::GetString("start"), "Start");
    EXPECT_EQ(ULanguageManager::GetString("sum"), "1+1=2");
    EXPECT_EQ(ULanguageManager::GetString("two"), "first\nsecond");
    EXPECT_TRUE(LogContains("字段重复:start"));
    EXPECT_EQ(ULanguageManager::GetString("no equals sign"), "");
    EXPECT_TRUE(LogContains("语言包中不包含字段:no equals sign"));

    const Ref<Object> label = Spawn(R"({"ULanguageItem": {"key": "two"}, "children": [{"Text": {}}]})");
    RunFrames(1);
    EXPECT_EQ(label->GetInChildren<Text>()->text, "first\nsecond");

    // A table that can't be loaded leaves no strings behind: start no longer answers with the
    // English text.
    ULanguageManager::SetLanguage("../en");
    EXPECT_TRUE(LogContains("Resources/Language/../en配置文件加载失败！"));
    EXPECT_EQ(ULanguageManager::GetString("start"), "");
    TakeFaults();
}

TEST_F(ULanguageTest, LinesEndedByABareReturnStayApart) {
    // A lone carriage return ends a line, and two in a row only make an empty one. Bytes beyond
    // ASCII pass through unchanged, even FF, which is never valid in UTF-8.
    WriteContent("tables/Language/fi.txt", "start=Aloita\rquit=Lopeta\r\rhelp=Apua/n\xE2\x9C\x93\xFF");
    ULanguageManager::SetLanguage(SystemLanguage::Finnish);
    EXPECT_EQ(ULanguageManager::GetString("start"), "Aloita");
    EXPECT_EQ(ULanguageManager::GetString("quit"), "Lopeta");
    EXPECT_EQ(ULanguageManager::GetString("help"), "Apua\n\xE2\x9C\x93\xFF");
}

// Plain Chinese counts as simplified. Unknown and a value outside the enumeration fall back to the
// same code, so the answer is never empty.
TEST_F(ULanguageTest, SystemLanguagesGiveTheirCodesAndChineseByDefault) {
    const std::pair<SystemLanguage, const char*> cases[] = {
        {SystemLanguage::Afrikaans, "af"},
        {SystemLanguage::Finnish, "fi"},
        {SystemLanguage::Chinese, "zh_Hans"},
        {SystemLanguage::ChineseSimplified, "zh_Hans"},
        {SystemLanguage::ChineseTraditional, "zh_Hant"},
        {SystemLanguage::Norwegian, "nn"},
        {SystemLanguage::SerboCroatian, "sr"},
        {SystemLanguage::Unknown, "zh_Hans"},
        {static_cast<SystemLanguage>(99), "zh_Hans"},
    };
    for (const auto& [language, code] : cases) {
        EXPECT_EQ(ULanguageUtil::SystemLanguageToCode(language), code);
    }
}

}  // namespace
