#pragma once

#include <functional>
#include <string_view>

#include "state/items/ItemID.h"

class Text;

/// What the wheel and the treasure hunts share: their price, and one daily cap on the turns of each.
namespace LuckyTurns {

/// Spends `amount` of the currency, for the item that it buys. Nothing is spent when there is too little.
bool Spend(PayTypeEnum payType, int amount, int forItemId);

/// Shows a player who is short of that currency a way to get more: the prompt, or a special user's offer. After a
/// purchase there, `afterPurchase` runs; it may be empty.
void OfferMore(PayTypeEnum payType, std::function<void()> afterPurchase);

/// Turns a day for each kind; 0 or less for no cap.
int DailyCap();

bool IsCapped(int turnsToday);

/// Reads a count of today's turns. On another day of the year it starts again from 0, and is stored so.
void LoadToday(std::string_view countKey, std::string_view dayKey, int& turnsToday, float& day);

/// Adds a turn and stores it.
void AddTurn(std::string_view countKey, int& turnsToday);

/// "<lead>N次", or the capped text once no turn is left; hidden when there is no cap.
void ShowTurnsLeft(Text& label, int turnsToday, std::string_view lead, std::string_view capped);

}  // namespace LuckyTurns
