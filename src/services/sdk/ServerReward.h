#pragma once

#include <string>

#include "engine/core/List.h"

class LSDKInf;

/// The server's rewards: entries of the form "type_item_count".
namespace ServerReward {

/// Applies the entries that can be read, and gives the lines that tell the player of them.
std::string Grant(const List<std::string>& entries, LSDKInf& game);

/// Whether a charge may be made, by conditions of the same form, joined by commas. The first that decides holds.
bool AllowsCharge(const std::string& conditions);

}  // namespace ServerReward
