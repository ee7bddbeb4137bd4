#pragma once

#include <exception>
#include <string_view>
#include <type_traits>

/// A fault is an error that ended one callback. The player never sees it; a test fails on it.
namespace Faults {

void Report(std::string_view where, std::string_view what);
int Count();

/// Runs an action, and turns an exception into a fault.
template <class Action>
void Guard(std::string_view where, Action&& action) {
    try {
        action();
    } catch (const std::exception& error) {
        Report(where, error.what());
    }
}

}  // namespace Faults

/// Converts to zero, false or empty.
struct Neutral {
    template <class T>
    requires(std::is_default_constructible_v<T>&& std::is_copy_constructible_v<T> && !std::is_pointer_v<T> &&
             !std::is_same_v<T, char>)
    operator T() const {
        return T{};
    }
};

/// The body of an operation that is declared but still to be built. It logs once and is no fault.
Neutral NotYetWritten(std::string_view operation);
