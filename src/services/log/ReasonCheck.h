#pragma once

#include <optional>

/// Whether a reason record is absent or lacks its type or its item. Each thing that is missing goes to `log`.
template <class Record, class Logger>
bool IsReasonIncomplete(const std::optional<Record>& data, Logger log) {
    if (!data) {
        log("日志数据为空");
        return true;
    }
    if (data->type <= 0) {
        log("没有设置类型");
    }
    if (data->forItemId <= 0) {
        log("没有设置消费/计费是为了什么物品");
    }
    return data->type <= 0 || data->forItemId <= 0;
}
