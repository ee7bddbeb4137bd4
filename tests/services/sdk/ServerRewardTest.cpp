/*
 * Feeds reward entries to ServerReward::Grant and compares what the target was told to do with the
 * expected list. The Ledger stands in for the game: it writes down each change as a short text and
 * keeps no state that could influence a later entry.
 */
#include "services/sdk/ServerReward.h"

#include <gtest/gtest.h>

#include "engine/core/Strings.h"

namespace {

/// Knows every item, and writes down what it is told to do.
class Ledger : public ServerReward::Target {
public:
    // Any id has a name, so an entry is never turned down here because its item is unknown.
    std::optional<std::string> ItemName(int itemId) override { return fmt::format("item{}", itemId); }
    void AddItem(int itemId, int count) override { Note("add", itemId, count); }
    void UpgradeItem(int itemId, int levels) override { Note("upgrade", itemId, levels); }
    int MaxLevel() override { return 5; }
    // The type comes before the count in the note, the reverse of the parameter order; the open
    // helper in the test writes the same order.
    void OpenLevel(int count, LOpenLevelType type) override { Note("open", static_cast<int>(type), count); }
    std::optional<int> ItemCount(int) override { return 0; }
    std::optional<int> ItemLevel(int) override { return 0; }

    std::vector<std::string> done;

private:
    void Note(std::string_view what, int a, int b) { done.push_back(fmt::format("{} {} {}", what, a, b)); }
};

TEST(ServerReward, AnEntryIsGrantedOnlyWithTheFieldsItNeeds) {
    const auto open = [](LOpenLevelType type, int count) {
        return fmt::format("open {} {}", static_cast<int>(type), count);
    };
    // "3_-1_x" still grants, because opening all levels does not use the last field. "3_0_x" does
    // need it and grants nothing.
    const std::pair<const char*, std::vector<std::string>> cases[] = {
        {"3_-1_x", {open(LOpenLevelType::开启全关卡, -1)}},
        {"3_0_2", {open(LOpenLevelType::解锁后面关卡, 2)}},
        {"3_1_9", {open(LOpenLevelType::解锁到指定关卡, 9)}},
        {"1_7_3", {"add 7 3"}},
        // A field that does not read used to count as -1: for levels, all of them.
        {"3_x_0", {}},
        {"3__5", {}},
        {"3_0_x", {}},
        {"3_1_", {}},
        {"1_x_3", {}},
        {"2_7_x", {}},
    };
    for (const auto& [entry, expected] : cases) {
        // A fresh ledger for each case keeps the notes of one entry out of the next comparison.
        Ledger ledger;
        ServerReward::Grant(Split(entry, ","), ledger);
        EXPECT_EQ(ledger.done, expected) << entry;
    }
}

}  // namespace
