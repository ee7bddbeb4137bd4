/*
 * Turns any list of arguments into one line of text and passes it on with a level. The public
 * calls join the pieces that Item makes, and Write then decides whether the line goes out.
 */
#pragma once

#include <cstddef>
#include <ranges>
#include <string>

#include "engine/core/Log.h"
#include "framework/base/WDebug.h"

/// The utility library's log: each argument in brackets, lists expanded, and then the time.
class VeskoLog {
public:
    static inline bool hasTime = true;

    // Called without arguments, the fold gives an empty string, which Write ignores. The text is
    // built before Write looks at isOpen, so arguments are formatted even while the log is closed.
    static void Log(const auto&... items) { Write(LogLevel::Info, (std::string() + ... + Item(items))); }
    static void Warning(const auto&... items) { Write(LogLevel::Warning, (std::string() + ... + Item(items))); }
    static void Error(const auto&... items) { Write(LogLevel::Error, (std::string() + ... + Item(items))); }

    static void Open() { isOpen = true; }
    static void Close() { isOpen = false; }
    static bool IsOpen() { return isOpen; }

private:
    template <class T>
    static std::string Item(const T& value) {
        if constexpr (std::is_null_pointer_v<T>) {
            return Item("Null");
        } else if constexpr (std::ranges::range<T> && !std::is_convertible_v<T, std::string_view>) {
            // Elements go through Item themselves, so nested lists work and each element has its
            // own brackets: a vector of 1 and 2 becomes " [List: [1] , [2] ] ".
            List<std::string> elements;
            for (const auto& element : value) {
                elements.Add(Item(element));
            }
            // Having capacity() marks a container that can grow, such as std::vector; std::array
            // has none and is labelled "Array:".
            constexpr bool kCanGrow = requires {
                value.capacity();
            };
            return Item((kCanGrow ? "List:" : "Array:") + Join(elements, ","));
        } else {
            return " [" + TextOf(value) + "] ";
        }
    }

    static void Write(LogLevel level, std::string strBuild);

    static inline bool isOpen = true;
};
