#pragma once

#include <string_view>

/// A line that tells the player something, shown however the panel likes.
class UAlertTipItem {
public:
    virtual ~UAlertTipItem() = default;
    virtual void SetText(std::string_view tip) = 0;
};
