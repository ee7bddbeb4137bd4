#include "services/log/LogData.h"

#include "engine/reflect/Register.h"
#include "services/log/LLog.h"
#include "services/log/LLogPageManager.h"

ENUM(LPayReason, 购买物品, 升级物品);

LogData LogData::Get(LPayReason type, int forItemId, int count, int pageName) {
    if (pageName <= 0) {
        const Ref<LLogPageManager> pages = LLogPageManager::Instance();
        pageName = pages ? pages->TopPageId() : -1;
    }
    return {pageName, static_cast<int>(type), forItemId, count};
}

bool LogData::IsNullOrEmpty(const std::optional<LogData>& data) {
    if (!data) {
        LLog::d("日志数据为空");
        return true;
    }
    if (data->type <= 0) {
        LLog::d("没有设置类型");
    }
    if (data->forItemId <= 0) {
        LLog::d("没有设置消费/计费是为了什么物品");
    }
    return data->type <= 0 || data->forItemId <= 0;
}
