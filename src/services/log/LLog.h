/*
 * Declares the log's switches and entry points. The state is static, so one setting holds for the
 * whole program, and everything is shown until SetPrintLogTypes narrows it.
 */
#pragma once

#include <exception>
#include <string_view>

/// Bit flags.
enum class PrintLogLevel { NONE = 0, Debug = 1, Warining = 2, Error = 4, ALL = 7 };

/// The SDK layer's log.
class LLog {
public:
    static inline bool isShownDebug = true;
    static inline bool isShownWarning = true;
    static inline bool isShowError = true;

    static void d(std::string_view message);
    static void w(std::string_view message);
    static void e(std::string_view message);
    // Goes through the text overload, so isShowError governs exceptions too.
    static void e(const std::exception& error) { e(error.what()); }
    static void SetPrintLogTypes(PrintLogLevel type);
};
