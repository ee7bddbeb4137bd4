/*
 * Fills in the page of a log reason and passes the completeness check on, with LLog::d as its
 * outlet for complaints.
 */
#include "services/log/LogData.h"

#include "engine/reflect/Register.h"
#include "services/log/LLog.h"
#include "services/log/LLogPageManager.h"
#include "services/log/ReasonCheck.h"

ENUM(LPayReason, 购买物品, 升级物品);

LogData LogData::Get(LPayReason type, int forItemId, int count, int pageName) {
    // A page of 0 or less means the page now on top, or -1 without a manager.
    if (pageName <= 0) {
        const Ref<LLogPageManager> pages = LLogPageManager::Instance();
        pageName = pages ? pages->TopPageId() : -1;
    }
    return {pageName, static_cast<int>(type), forItemId, count};
}

bool LogData::IsNullOrEmpty(const std::optional<LogData>& data) {
    return IsReasonIncomplete(data, LLog::d);
}
