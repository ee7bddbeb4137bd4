#pragma once

#include <optional>

enum class LPayReason { 购买物品 = 1, 升级物品 = 4 };

/// Why something was spent or bought, and on which screen.
struct LogData {
    static constexpr int kTopPage = -1;

    int pageName = 0;
    int type = 0;  // an LPayReason
    int forItemId = 0;
    int itemCount = 0;

    /// A page of 0 or less stands for the page on top.
    static LogData Get(LPayReason type, int forItemId, int count, int pageName = kTopPage);

    /// Logs what is missing.
    static bool IsNullOrEmpty(const std::optional<LogData>& data);
};
