/*
 * Lets the utility library read and change the game's items and levels without knowing the game.
 * The coin and diamond helpers are plain item calls with a fixed id, so a game implements only the
 * item methods. The static calls of UInnerDataManager go through Ask or Tell, which look at
 * UDataSupport::Instance on each call and so work before a game is set.
 */
#include "services/utility/UDataSupport.h"

#include <cstdlib>

int UDataSupport::CoinCount() {
    return GetItemCount(UConstants::COIN_ID);
}

void UDataSupport::AddCoin(int n) {
    AddItemCount(UConstants::COIN_ID, n);
}

bool UDataSupport::UseCoin(int n) {
    return UseItemCount(UConstants::COIN_ID, n);
}

int UDataSupport::DiamondCount() {
    return GetItemCount(UConstants::DIAMOND_ID);
}

void UDataSupport::AddDiamond(int n) {
    AddItemCount(UConstants::DIAMOND_ID, n);
}

bool UDataSupport::UseDiamond(int n) {
    return UseItemCount(UConstants::DIAMOND_ID, n);
}

namespace {

// Result has to be named by the caller, as it cannot be deduced. Without a game it is
// value-initialised, so a level of 0 may mean either no progress or no game.
template <class Result, class Query>
Result Ask(Query query) {
    return UDataSupport::Instance ? query(*UDataSupport::Instance) : Result{};
}

template <class Change>
void Tell(Change change) {
    if (UDataSupport::Instance) {
        change(*UDataSupport::Instance);
    }
}

}  // namespace

void UInnerDataManager::OpenLevel(int levelTo) {
    Tell([&](UDataSupport& game) { game.OpenLevel(levelTo); });
}

int UInnerDataManager::MaxLevel() {
    return Ask<int>([](UDataSupport& game) { return game.PassedGameLevel(); });
}

int UInnerDataManager::CurrentLevel() {
    return Ask<int>([](UDataSupport& game) { return game.CurrentGameLevel(); });
}

bool UInnerDataManager::IsGaming() {
    return Ask<bool>([](UDataSupport& game) { return game.IsGaming(); });
}

std::string UInnerDataManager::PakcageData() {
    return Ask<std::string>([](UDataSupport& game) { return game.GetPakcageData(); });
}

int UInnerDataManager::GetItemLevel(int itemId) {
    return Ask<int>([&](UDataSupport& game) { return game.GetItemLevel(itemId); });
}

void UInnerDataManager::UpgradeItemLevel(int itemId, int levelUp) {
    Tell([&](UDataSupport& game) { game.UpgradeItemLevel(itemId, levelUp); });
}

int UInnerDataManager::GetItemCount(int itemId) {
    return Ask<int>([&](UDataSupport& game) { return game.GetItemCount(itemId); });
}

bool UInnerDataManager::ChangeItemCount(int itemId, int changedCount) {
    if (!UDataSupport::Instance) {
        return false;  // nothing was changed, so it is no success
    }
    // The sign picks the call: 5 adds 5, -5 asks UseItemCount for 5 and returns its answer, and 0
    // counts as an addition that succeeds.
    if (changedCount >= 0) {
        Tell([&](UDataSupport& game) { game.AddItemCount(itemId, changedCount); });
        return true;
    }
    return Ask<bool>([&](UDataSupport& game) { return game.UseItemCount(itemId, std::abs(changedCount)); });
}

std::string UInnerDataManager::GetItemName(int itemId) {
    return Ask<std::string>([&](UDataSupport& game) { return game.GetItemName(itemId); });
}
