#pragma once

#include <exception>
#include <string_view>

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
