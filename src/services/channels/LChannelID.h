#pragma once

#include <algorithm>
#include <initializer_list>
#include <string>
#include <string_view>

/// Tests of a channel id, the one that `Source::Current()` gives.
template <class Source>
class ChannelTests {
public:
    static bool IsQihoo() { return IsOneOf({"0000843"}); }
    static bool IsBaidu() { return IsOneOf({"0001214", "0002150", "0000700"}); }
    static bool IsOppo() { return IsOneOf({"0002275", "0001142"}); }
    static bool Is4399() { return IsOneOf({"0001062"}); }
    static bool IsHuawei() { return IsOneOf({"0000699"}); }
    static bool IsVIVO() { return IsOneOf({"0002427"}); }
    static bool IsPPS() { return IsOneOf({"0002195", "0002196", "0002197", "0002341", "0002343"}); }
    static bool IsAliOS() { return IsOneOf({"0002490"}); }
    static bool IsTestChannel() { return IsOneOf({"9999999"}); }

    // The mobile operators
    static bool IsCM() { return IsOneOf({"1000000"}); }
    static bool IsCMMM() { return IsOneOf({"0001582"}); }
    static bool IsCU() { return IsOneOf({"2000000"}); }
    static bool IsCT() { return IsOneOf({"3000000", "0002160"}); }
    static bool IsOperators() { return IsCT() || IsCM() || IsCMMM() || IsCU(); }

    /// The channels on which a purchase always asks the player to confirm.
    static bool IsForceValidateUIChannel() { return IsOppo() || Is4399() || IsHuawei() || IsVIVO(); }

    static bool IsOneOf(std::initializer_list<std::string_view> ids) {
        return std::ranges::find(ids, Source::Current()) != ids.end();
    }
};

/// Tests of the build's channel id.
class LChannelID : public ChannelTests<LChannelID> {
public:
    static std::string Current();
};
