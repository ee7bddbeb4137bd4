#include "services/log/LogPageManager.h"

#include "engine/core/Strings.h"
#include "engine/platform/Device.h"
#include "engine/reflect/Register.h"
#include "framework/base/Singletons.h"
#include "services/log/LLogSender.h"

REGISTER(LogPageManager, Component, STATE(curTopPage, pages));

Ref<LogPageManager> LogPageManager::Instance() {
    return FindOrCreate<LogPageManager>("", true);
}

void LogPageManager::Add(int pageId) {
    PageStack::Add(pageId);
    const auto counted = std::ranges::find(caching, pageId, &std::pair<int, int>::first);
    if (counted == caching.end()) {
        caching.Add({pageId, 1});
    } else {
        ++counted->second;
    }
}

void LogPageManager::OnPause(bool isPaused) {
    if (isPaused) {
        SendPageShownLog();
    }
}

void LogPageManager::SendPageShownLog() {
    if (!Device::IsOnline() || caching.empty()) {
        return;
    }
    List<std::string> entries;
    for (const auto& [pageId, count] : std::exchange(caching, {})) {
        entries.Add(fmt::format("{}_{}", pageId, count));
    }
    constexpr int kType = static_cast<int>(LLogType::界面展示日志);
    const std::string log = Json::MakeObject({{"logid", kType}, {"data", Join(entries, ",")}}).Dump();
    Log::Info("界面展示日志:{}", log);
    JavaClass(JavaNames::kLog).Call("sendPageLogT", kType, log, std::string());
}
