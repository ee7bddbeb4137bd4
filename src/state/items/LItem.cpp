/*
 * Keeps an item's count and level as encoded text, decoded at each read. Init fills both from
 * LPlayerUtils and Save writes them back, where they are encoded once more.
 */
#include "state/items/LItem.h"

#include "engine/core/Strings.h"
#include "services/log/LLog.h"
#include "state/storage/LMD5Code.h"
#include "state/storage/LPlayerUtils.h"

namespace {

// For example, 7 becomes "Lo". No number encodes to an empty text, so an empty field means that
// nothing was ever set.
std::string Scramble(int number) {
    return LMD5Code::Encode(std::to_string(number));
}

}  // namespace

// Needs itemId to be set already, because it is part of both keys.
void LItem::Init() {
    CountStr = LPlayerUtils::GetString(KEY_COUNT + std::to_string(itemId), Scramble(0));
    LevelStr = LPlayerUtils::GetString(KEY_LEVEL + std::to_string(itemId), Scramble(1));
}

void LItem::Save() const {
    LPlayerUtils::Save(KEY_COUNT + std::to_string(itemId), CountStr);
    LPlayerUtils::Save(KEY_LEVEL + std::to_string(itemId), LevelStr);
}

int LItem::Count() const {
    if (CountStr.empty()) {
        LLog::e(fmt::format("item of : {}_and id is_{} cout str is null", name, itemId));
        return 0;
    }
    return ParseInt(LMD5Code::Decode(CountStr)).value_or(0);
}

int LItem::Level() const {
    // A level never loaded reads as 0, but one that does not decode to a number reads as 1, the
    // starting level.
    return LevelStr.empty() ? 0 : ParseInt(LMD5Code::Decode(LevelStr)).value_or(1);
}

void LItem::SetCount(int count) {
    CountStr = Scramble(count);
}

void LItem::SetLevel(int level) {
    LevelStr = Scramble(level);
}
