/*
 * Two commands on the saved state: one reads or sets an item's count, the other looks up a stored
 * value by its key.
 */
#include "playtest/Registry.h"
#include "state/items/LItemManager.h"
#include "state/storage/LPlayerUtils.h"

namespace {

Json Item(Playtest&, Arguments& arguments) {
    LItemManager& items = LItemManager::Instance();
    const int itemId = arguments.Int("ID");
    if (!items.GetItem(itemId)) {
        throw std::invalid_argument(fmt::format("the item list has no item {}, or is not loaded", itemId));
    }
    if (!arguments.IsEmpty()) {
        const int count = arguments.Int("COUNT");
        if (count < 0) {
            throw std::invalid_argument("COUNT cannot be negative");
        }
        items.SetItemCount(itemId, count);
    }
    // Asked again after the change, so the answer is the manager's own count, not an echo of
    // COUNT.
    return items.CountOf(itemId);
}

Json Secret(Playtest&, Arguments& arguments) {
    const std::string key = arguments.Word("KEY");
    if (!LPlayerUtils::HasKey(key)) {
        return {};
    }
    // The scrambled store keeps numbers as texts.
    const std::string text = LPlayerUtils::GetString(key);
    // The text 42 comes back as a number; true parses but is no number, so it stays a text, as
    // does what fails to parse.
    const std::optional<Json> number = Json::TryParse(text);
    return number && number->IsNumber() ? *number : Json(text);
}

const Command kItem("item ID [COUNT]", "read or set an item's count", Item);
const Command kSecret("secret KEY", "a scrambled stored value; null when absent", Secret);

}  // namespace
