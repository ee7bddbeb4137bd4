#pragma once

#include <functional>
#include <map>
#include <string>
#include <utility>
#include <vector>

/// One rule of the gift packs that a page may push: which gift, its chance in percent and its most shows in a run.
struct UShowGiftItem {
    int giftType = 0;
    int pageId = 0;
    int showRate = 0;
    int showTimes = 0;
};

/// Decides from the server's rules whether a page should push a gift pack at the player. A rule reads
/// "giftType_pageId_showRate_showTimes", rules are separated by ",", and a page heeds only its first rule. Shows are
/// counted for the run alone.
class UShowGiftsBoxManager {
public:
    static inline std::string serverData;

    static UShowGiftsBoxManager& Instance();

    /// The page's gift while it may still be shown, else -1. Counts nothing.
    int HasGiftToShow(int pageId);

    /// Rolls for a show, and answers with the gift when it is shown, else -1.
    void TryShow(int pageId, const std::function<void(int)>& callback);

    /// Loads the rules once there are any. False when a rule is broken: those before it stay.
    bool TryReadServerConfig();

private:
    using Rule = std::pair<std::string, UShowGiftItem>;  // by gift and page

    /// The page's first rule, or none; false when the rules cannot be read, and nothing may answer.
    bool FindRule(int pageId, const Rule*& rule);
    void Add(const UShowGiftItem& item);
    bool MayShow(const Rule& rule);

    std::vector<Rule> configs;  // in the order the rules were first added
    std::map<std::string, int> alreadyShowTimes;
};
