#pragma once

#include <optional>
#include <string>

#include "engine/core/List.h"
#include "services/sdk/LSDKInf.h"

/// The server's rewards: entries of the form "type_item_count".
namespace ServerReward {

/// Where the rewards go, and what the charge checks read.
class Target {
public:
    virtual ~Target() = default;

    /// Nothing for an item that cannot be granted.
    virtual std::optional<std::string> ItemName(int itemId) = 0;
    virtual void AddItem(int itemId, int count) = 0;
    virtual void UpgradeItem(int itemId, int levels) = 0;
    virtual int MaxLevel() = 0;
    virtual void OpenLevel(int count, LOpenLevelType type) = 0;

    /// Nothing for an item that is not known.
    virtual std::optional<int> ItemCount(int itemId) = 0;
    virtual std::optional<int> ItemLevel(int itemId) = 0;
};

/// The item store, and the game through its SDK interface. Charge checks need no game.
class StoreTarget : public Target {
public:
    explicit StoreTarget(LSDKInf* game = nullptr) : game(game) {}

    std::optional<std::string> ItemName(int itemId) override;
    void AddItem(int itemId, int count) override;
    void UpgradeItem(int itemId, int levels) override;
    int MaxLevel() override;
    void OpenLevel(int count, LOpenLevelType type) override;
    std::optional<int> ItemCount(int itemId) override;
    std::optional<int> ItemLevel(int itemId) override;

private:
    LSDKInf& Game() const;

    LSDKInf* game;
};

/// Applies the entries that can be read, and gives the lines that tell the player of them.
std::string Grant(const List<std::string>& entries, Target& target);

/// Whether a charge may be made, by conditions of the same form, joined by commas. The first that decides holds.
bool AllowsCharge(const std::string& conditions, Target& target);

/// An item that the server takes away: "item_count". A negative count gives it back.
struct Removal {
    int itemId;
    int count;

    /// Nothing unless the item is above 0 and the count reads as a number.
    static std::optional<Removal> Read(const std::string& text);

    /// The line that tells the player of it.
    std::string Tip(const std::string& itemName) const;
};

}  // namespace ServerReward
