/*
 * Builds the record of a spend and checks that a record is complete.
 */
#include "services/utility/ULogData.h"

#include "framework/utility/VeskoLog.h"
#include "services/log/ReasonCheck.h"
#include "services/utility/ULogPageManager.h"

ULogData ULogData::Get(LPayReason type, int forItemId, int countOrLevel, int pageName) {
    // A given page wins: 7 stays 7, while 0 or -1 takes the top page.
    const int page = pageName > 0 ? pageName : ULogPageManager::Instance().TopPageId();
    return {page, static_cast<int>(type), forItemId, countOrLevel};
}

bool ULogData::IsNullOrEmpty(const std::optional<ULogData>& data) {
    return IsReasonIncomplete(data, [](const char* message) { VeskoLog::Log(message); });
}
