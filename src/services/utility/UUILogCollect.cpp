/*
 * Listens to the engine's log and hands its lines to the base class's ParseLog, with UTarvel as
 * the way out for recorded errors.
 */
#include "services/utility/UUILogCollect.h"

#include <utility>

#include "engine/reflect/Register.h"
#include "services/utility/USDKUtils.h"
#include "services/utility/UTarvel.h"

REGISTER(UUILogCollect, LUILogCollect);

void UUILogCollect::Start() {
    subscription.emplace([this](LogLevel type, std::string_view line) { OnLogger(type, line); });
}

// The exchange sets the flag and yields its old value, so a line written during ParseLog is
// dropped, not parsed in a nested call.
void UUILogCollect::OnLogger(LogLevel type, std::string_view line) {
    // Passing a line on may itself write to the log.
    if (!std::exchange(isParsing, true)) {
        Safely([&] { ParseLog(std::string(line), "", type); });
        isParsing = false;
    }
}

void UUILogCollect::RecordError(const std::string& message) const {
    UTarvel::recordErrorLog(message);
}

bool UUILogCollect::IsTestBuild() const {
    return Branch::IsEditor() || USDKUtils::UChannelID::IsLogChannel();
}
