/*
 * Reads the gift rules when they are first needed and answers for a page from them. HasGiftToShow
 * and TryShow both go through FindRule, which loads the rules while there are none, and MayShow,
 * which compares the shows so far with the rule's limit. Only TryShow rolls the chance and raises
 * the count.
 */
#include "services/push/UShowGiftsBoxManager.h"

#include <algorithm>

#include "engine/core/List.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/Strings.h"
#include "services/sdk/LBaseData.h"

namespace {

constexpr int kNoGift = -1;
constexpr int kFields = 4;
constexpr int kPercent = 100;

std::string KeyOf(int giftType, int pageId) {
    return std::to_string(giftType) + "_" + std::to_string(pageId);
}

int FieldOf(const List<std::string>& fields, int index) {
    // A field that is no number counts as 0, so a bad rate or limit keeps the gift from showing.
    return ParseInt(fields[index]).value_or(0);
}

void Answer(const std::function<void(int)>& callback, int giftType) {
    if (callback) {
        callback(giftType);
    }
}

}  // namespace

UShowGiftsBoxManager& UShowGiftsBoxManager::Instance() {
    static UShowGiftsBoxManager instance;
    return instance;
}

int UShowGiftsBoxManager::HasGiftToShow(int pageId) {
    const Rule* rule = nullptr;
    if (!FindRule(pageId, rule) || !rule) {
        return kNoGift;
    }
    return MayShow(*rule) ? rule->second.giftType : kNoGift;
}

void UShowGiftsBoxManager::TryShow(int pageId, const std::function<void(int)>& callback) {
    const Rule* rule = nullptr;
    if (!FindRule(pageId, rule)) {
        return;
    }
    if (rule && MayShow(*rule) && Random::Int(0, kPercent) < rule->second.showRate) {
        // Counted before the callback, so a further call from inside it sees this show.
        ++alreadyShowTimes[rule->first];
        Answer(callback, rule->second.giftType);
        return;
    }
    Answer(callback, kNoGift);
}

bool UShowGiftsBoxManager::TryReadServerConfig() {
    // Loaded rules are kept and not read again; while there are none, each call asks for the
    // parameter anew.
    if (!configs.empty()) {
        return true;
    }
    serverData = LBaseData::GetServerParamS("ShowGiftsbox", "");
    if (serverData.empty()) {
        return true;
    }
    for (const std::string& part : Split(serverData, ",")) {
        const List<std::string> fields = Split(part, "_");
        if (fields.Count() < kFields) {
            Log::Error("ShowGiftsbox: the rule \"{}\" lacks fields", part);
            return false;
        }
        Add({FieldOf(fields, 0), FieldOf(fields, 1), FieldOf(fields, 2), FieldOf(fields, 3)});
    }
    return true;
}

bool UShowGiftsBoxManager::FindRule(int pageId, const Rule*& rule) {
    if (!TryReadServerConfig()) {
        return false;
    }
    const std::string page = "_" + std::to_string(pageId);
    // The key "3_12" is cut to "_12" and compared whole, so page 2 does not match page 12.
    const auto found = std::ranges::find_if(
        configs, [&](const Rule& each) { return each.first.substr(each.first.find('_')) == page; });
    rule = found == configs.end() ? nullptr : &*found;
    return true;
}

void UShowGiftsBoxManager::Add(const UShowGiftItem& item) {
    const std::string key = KeyOf(item.giftType, item.pageId);
    const auto same = std::ranges::find(configs, key, &Rule::first);
    if (same == configs.end()) {
        configs.emplace_back(key, item);
    } else {
        // A repeated gift and page takes the later numbers but keeps its earlier place, and the
        // place decides which rule a page heeds.
        same->second = item;
    }
}

bool UShowGiftsBoxManager::MayShow(const Rule& rule) {
    return alreadyShowTimes[rule.first] < rule.second.showTimes;
}
