/*
 * Prints a line to standard error if its level is high enough, then hands it to every subscribed
 * listener, oldest subscription first. A Subscription puts its own address in a shared list when
 * made and takes it out when destroyed, so it must stay at one address. A line written from inside
 * a listener is still printed, but no listener hears it.
 */
#include "engine/core/Log.h"

#include <cstdio>
#include <utility>
#include <vector>

#include "engine/core/Faults.h"

namespace Log {
namespace {

LogLevel printedLevel = LogLevel::Info;
bool isTellingListeners = false;

/// Never destroyed: a static subscription may end after the statics of this file.
std::vector<Subscription*>& Subscriptions() {
    static auto& subscriptions = *new std::vector<Subscription*>();
    return subscriptions;
}

std::string_view Prefix(LogLevel level) {
    switch (level) {
        case LogLevel::Warning:
            return "warning: ";
        case LogLevel::Error:
            return "error: ";
        default:
            return "";
    }
}

}  // namespace

void Write(LogLevel level, std::string_view line) {
    if (level >= printedLevel) {
        const std::string text = fmt::format("{}{}\n", Prefix(level), line);
        std::fwrite(text.data(), 1, text.size(), stderr);
    }
    // A listener that logs does not hear itself.
    if (std::exchange(isTellingListeners, true)) {
        return;
    }
    // Size and element are read afresh on each pass, because a listener may create a Subscription
    // and so make the vector reallocate.
    for (std::size_t i = 0; i < Subscriptions().size(); ++i) {
        Faults::Guard("a log listener", [&] { Subscriptions()[i]->listener(level, line); });
    }
    isTellingListeners = false;
}

void SetPrintedLevel(LogLevel level) {
    printedLevel = level;
}

Subscription::Subscription(Listener listener) : listener(std::move(listener)) {
    Subscriptions().push_back(this);
}

Subscription::~Subscription() {
    std::erase(Subscriptions(), this);
}

}  // namespace Log
