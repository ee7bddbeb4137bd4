#pragma once

#include <initializer_list>
#include <string>
#include <type_traits>

#include "engine/core/Strings.h"
#include "engine/reflect/Enums.h"

enum class ColorDebug { 白, 红, 橙, 黄, 绿, 蓝, 紫, 灰 };

/// The text form of a value in logs and stored texts: "True" and "False", an enumerator's name, the shortest number.
template <class T>
std::string TextOf(const T& value) {
    if constexpr (std::is_same_v<T, bool>) {
        return value ? "True" : "False";
    } else if constexpr (std::is_enum_v<T>) {
        return NameOf(value);
    } else if constexpr (std::is_same_v<T, Vec3>) {
        return ToString(value);
    } else {
        return fmt::format("{}", value);
    }
}

/// The game's debug log. The start-up settings switch each of its three forms.
class WDebug {
public:
    static inline bool AllowLog = true;
    static inline bool AllowLogWarning = true;
    static inline bool AllowLogError = true;

    /// In grey, unless the first part is a ColorDebug.
    template <class First, class... Rest>
    static void WLog(const First& first, const Rest&... rest) {
        if (!AllowLog) {
            return;
        }
        if constexpr (std::is_same_v<First, ColorDebug>) {
            WriteColored(first, {TextOf(first), TextOf(rest)...});
        } else {
            WriteColored(ColorDebug::灰, {TextOf(first), TextOf(rest)...});
        }
    }

    template <class... Parts>
    static void WLogWarning(const Parts&... parts) {
        if (AllowLogWarning) {
            WriteWarning({TextOf(parts)...});
        }
    }

    template <class... Parts>
    static void WLogError(const Parts&... parts) {
        if (AllowLogError) {
            WriteError({TextOf(parts)...});
        }
    }

    static std::string GetColorStr(ColorDebug color);

private:
    using Texts = std::initializer_list<std::string>;

    static void WriteColored(ColorDebug color, Texts parts);
    static void WriteWarning(Texts parts);
    static void WriteError(Texts parts);
};
