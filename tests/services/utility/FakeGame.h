/*
 * Stands in for the game behind the copy's bridge and writes down each change as text for a test
 * to compare. Calls that change something go through Note, in the order they come; plain queries
 * answer from the public fields or with fixed values and leave no trace. Only item counts are
 * really kept: opening or upgrading a level is noted and changes nothing else.
 */
#pragma once

#include <map>
#include <string>
#include <vector>

#include "engine/core/Strings.h"
#include "services/utility/UDataSupport.h"

/// A game that keeps one count per item and notes each change it is asked for.
class FakeGame : public UDataSupport {
public:
    // Reading an unknown id creates it with a count of 0, so a test need not fill in every item
    // first.
    std::map<int, int> counts;
    std::map<int, std::string> names;
    std::vector<std::string> changes;  // "add 2 5", "use 1 3", "level 30 2", "open 7"
    int passedLevel = 0;
    std::string question;                      // the last currency question
    std::function<void(bool)> questionAnswer;  // its answer, for the test to give

    void OpenLevel(int levelTo) override { Note("open", levelTo); }
    int PassedGameLevel() override { return passedLevel; }
    int CurrentGameLevel() override { return 0; }
    bool IsGaming() override { return false; }
    std::string GetPakcageData() override { return ""; }
    int GetItemLevel(int) override { return 0; }
    void UpgradeItemLevel(int itemId, int levelUp) override { Note("level", itemId, levelUp); }
    int GetItemCount(int itemId) override { return counts[itemId]; }
    void AddItemCount(int itemId, int addCount) override {
        Note("add", itemId, addCount);
        counts[itemId] += addCount;
    }
    bool UseItemCount(int itemId, int useCount) override {
        // Noted before the count is checked, so a refused use appears in changes too. With 2 held
        // and 3 asked for, it answers false and the 2 stay.
        Note("use", itemId, useCount);
        if (counts[itemId] < useCount) {
            return false;
        }
        counts[itemId] -= useCount;
        return true;
    }
    std::string GetItemName(int itemId) override { return names[itemId]; }
    void ShowCurrencyConfirmDialog(int, int, int, float, const std::string& message,
                                   std::function<void(bool)> callback) override {
        // The dialog neither shows nor decides anything; the purchase waits until the test calls
        // questionAnswer.
        question = message;
        questionAnswer = std::move(callback);
    }

private:
    // Adds the numbers one by one behind the word: Note("add", 2, 5) builds "add", then "add 2",
    // then "add 2 5".
    void Note(const char* what, auto... numbers) {
        changes.push_back(fmt::format("{}", what));
        ((changes.back() += fmt::format(" {}", numbers)), ...);
    }
};
