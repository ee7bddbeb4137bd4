/*
 * Filters the SDK layer's messages by three independent switches and passes those that remain to
 * the engine log. Debug messages arrive there at Info level.
 */
#include "services/log/LLog.h"

#include "engine/core/Log.h"

void LLog::d(std::string_view message) {
    if (isShownDebug) {
        Log::Write(LogLevel::Info, message);
    }
}

void LLog::w(std::string_view message) {
    if (isShownWarning) {
        Log::Write(LogLevel::Warning, message);
    }
}

void LLog::e(std::string_view message) {
    if (isShowError) {
        Log::Write(LogLevel::Error, message);
    }
}

void LLog::SetPrintLogTypes(PrintLogLevel type) {
    // Tests one bit: a type of 5 (1 + 4) turns debug and errors on and warnings off.
    const auto has = [type](PrintLogLevel flag) { return (static_cast<int>(type) & static_cast<int>(flag)) != 0; };
    isShownDebug = has(PrintLogLevel::Debug);
    isShownWarning = has(PrintLogLevel::Warining);
    isShowError = has(PrintLogLevel::Error);
}
