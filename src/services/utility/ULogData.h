#pragma once

#include <optional>

#include "services/log/LogData.h"

/// The utility library's record of why something was spent or bought, and on which screen.
struct ULogData {
    int pageName = 0;
    int type = 0;  // an LPayReason
    int forItemId = 0;
    int itemCountOrLevel = 0;

    /// A page of 0 or less stands for the page on top of ULogPageManager.
    static ULogData Get(LPayReason type, int forItemId, int countOrLevel, int pageName = LogData::kTopPage);

    /// Logs what is missing.
    static bool IsNullOrEmpty(const std::optional<ULogData>& data);
};
