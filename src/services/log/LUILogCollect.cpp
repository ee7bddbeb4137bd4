/*
 * Sorts each log entry it is given along two independent paths, so one entry may take both or
 * neither. Grave exceptions go to the SDK's error record, and errors in test builds are appended
 * to a text file. Subclasses can replace the SDK call and the test-build check; the file writing
 * is static and shared.
 */
#include "services/log/LUILogCollect.h"

#include "engine/core/Strings.h"
#include "engine/platform/DateTime.h"
#include "engine/platform/Files.h"
#include "engine/reflect/Register.h"
#include "services/channels/LChannelID.h"
#include "services/config/LPathConfig.h"
#include "services/log/LLogPageManager.h"
#include "services/sdk/LBaseData.h"
#include "services/sdk/LTarvel.h"
#include "state/storage/LPlayerUtils.h"

REGISTER(LUILogCollect, Component, FIELDS(NeedSendToServer));

namespace {

constexpr const char* kLogBegunKey = "log_version_iiiii";

bool ContainsAny(const std::string& text, std::initializer_list<std::string_view> words) {
    return std::ranges::any_of(words, [&](std::string_view word) { return Contains(text, word); });
}

std::string LogFolder() {
    if (Branch::IsEditor()) {
        return fmt::format("{}{}/", LPathConfig::getDirPath(ConfigType::IMAGE), LBaseData::appId);
    }
    return fmt::format("{}/{}{}/", Files::DataFolder(), Branch::IsDevice() ? "mnt/sdcard/gameLog/" : "",
                       LBaseData::appId);
}

std::string FreeBackupPath(const std::string& folder) {
    // Takes the lowest free number, so earlier backups are kept: with log_back_0 and log_back_1
    // present, the result is log_back_2.
    for (int number = 0;; ++number) {
        const std::string path = fmt::format("{}log_back_{}.txt", folder, number);
        if (!Files::Exists(path)) {
            return path;
        }
    }
}

}  // namespace

void LUILogCollect::ParseLog(const std::string& condition, const std::string& stackTrace, LogLevel type) const {
    const std::string entry = condition + "=>" + stackTrace;
    // The entry is lowercased before the search, so the words listed here must be lowercase to
    // match.
    const bool isGrave = ContainsAny(ToLower(entry), {"stackoverflowexception", "outofmemoryexception",
                                                      "platformnotsupportedexception", "androidjavaexception"});
    if (NeedSendToServer && LLogPageManager::isNewSDK && isGrave) {
        RecordError(entry);
    }
    // An entry below error level is also kept if its stack trace holds one of these words; this
    // search is case-sensitive and does not look at the condition.
    if (IsTestBuild() && (type == LogLevel::Error || ContainsAny(stackTrace, {"Null", "Miss", "Exception"}))) {
        WriteToFile(fmt::format("{}--------------{}--------------", condition, stackTrace));
    }
}

void LUILogCollect::RecordError(const std::string& message) const {
    LTarvel::Instance()->recordErrorLog(message);
}

bool LUILogCollect::IsTestBuild() const {
    return Branch::IsEditor() || LChannelID::IsTestChannel();
}

void LUILogCollect::WriteToFile(const std::string& message) {
    if (message.empty()) {
        return;
    }
    const std::string folder = LogFolder();
    const std::string path = folder + "log.txt";
    // The stored mark makes this step happen once, not at each start: a log that already exists is
    // set aside, and later messages are appended.
    if (LPlayerUtils::GetInt(kLogBegunKey) == 0) {
        // The old log is deleted only after its copy succeeds; if copying fails, it stays and new
        // messages join it.
        if (Files::Exists(path) && Files::Copy(path, FreeBackupPath(folder))) {
            Files::Delete(path);
        }
        LPlayerUtils::Save(kLogBegunKey, 1);
    }
    Files::Append(path, message + DateTime::Now().ToString() + "\n\n");
}
