/*
 * Works out a low, middle or high rating for a phone and stores it, so that later starts reuse it.
 * Start rates the device only when no level is stored. The rating checks a memory floor, then cuts
 * the GPU name into lower-case tokens for the parser of its family, or falls back on processor and
 * memory figures when no family matches. A list of known models has the last word.
 */
#include "framework/utility/device/DeviceQualitySettings.h"

#include <algorithm>
#include <cctype>
#include <charconv>
#include <optional>

#include "engine/platform/Device.h"
#include "engine/platform/Store.h"
#include "engine/reflect/Register.h"
#include "engine/render/Graphics.h"
#include "framework/base/WDebug.h"

ENUM(QualityLevel, None, Low, Middle, High);
REGISTER(DeviceQualitySettings, Component, STATE(level));

namespace {

using enum QualityLevel;

// Names are in lower case because checkDevice_Android lowers the model before an exact comparison.
constexpr std::pair<std::string_view, QualityLevel> kKnownModels[] = {
    {"samsung gt-s7568i", Low}, {"xiaomi 1s", Middle},    {"xiaomi 2013022", Middle}, {"samsung sch-i959", Middle},
    {"xiaomi mi 3", High},      {"xiaomi mi 2a", Middle}, {"xiaomi hm 1sc", Low},
};

std::string Lower(std::string_view text) {
    std::string lower(text);
    std::ranges::transform(lower, lower.begin(), [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return lower;
}

// Runs of separators yield no empty tokens: "adreno (tm) 330" gives "adreno", "(tm)" and "330",
// and an empty name gives an empty list.
List<std::string> Tokens(std::string_view name) {
    constexpr std::string_view kSeparators{" \t\r\n+-:\0", 9};
    List<std::string> tokens;
    size_t start = 0;
    while (start < name.size()) {
        const size_t end = std::min(name.find_first_of(kSeparators, start), name.size());
        if (end > start) {
            tokens.Add(std::string(name.substr(start, end - start)));
        }
        start = end + 1;
    }
    return tokens;
}

std::optional<int> NumberOf(std::string_view text) {
    int value = 0;
    return DeviceQualitySettings::TryGetInt(value, text) ? std::optional(value) : std::nullopt;
}

/// Where "mp" stands after the first character, if it does.
size_t MultiCoreMark(std::string_view token, bool last) {
    // A token that starts with "mp" has no number before it and gets no mark; in "544mp2" the mark
    // is 3, leaving "544" in front.
    const size_t at = last ? token.rfind("mp") : token.find("mp", 1);
    return at != std::string_view::npos && at >= 1 ? at : std::string_view::npos;
}

// Only 544 depends on the core count; higher numbers, such as 554, are Middle either way, and
// nothing here reaches High.
QualityLevel RateSgx(int number, bool multiCore) {
    if (number <= 543) {
        return Low;
    }
    if (number == 544) {
        return multiCore ? Middle : Low;
    }
    return Middle;
}

QualityLevel RateSeries6(int number) {
    if (number >= 6400) {
        return High;
    }
    return number < 6100 ? Low : Middle;
}

// Without the T only 450 rises above Low. With it, 620 to 627 is Middle and 628 upward is High, so
// T604 is Low, T624 Middle and T760 High.
QualityLevel RateMali(int number, bool isT) {
    if (number < 400) {
        return Low;
    }
    if (number < 500) {
        return number == 450 ? Middle : Low;
    }
    if (number < 620) {
        return Low;
    }
    if (number < 628) {
        return isT ? Middle : Low;
    }
    return isT ? High : Low;
}

}  // namespace

DeviceFacts DeviceFacts::OfThisDevice() {
    return {Graphics::ChipName(), Device::Model(), Device::MemoryMegabytes(), Device::ProcessorMegahertz(),
            Device::ProcessorCount()};
}

void DeviceQualitySettings::Start() {
    // Zero is None and means no rating yet. Levels are stored as their enum numbers, so reordering
    // QualityLevel would change the meaning of saved ratings.
    level = static_cast<QualityLevel>(Store::GetInt(kLevelKey, 0));
    if (level == None) {
        level = GetAndroidQualityLevel();
    }
    OnQualityLevelChange(level);
}

void DeviceQualitySettings::OnQualityLevelChange(QualityLevel newLevel) {
    level = newLevel;
    Store::SetInt(kLevelKey, static_cast<int>(newLevel));
    WDebug::WLog("手机品质", newLevel);
}

QualityLevel DeviceQualitySettings::GetAndroidQualityLevel(const DeviceFacts& device) {
    QualityLevel q = checkGPU_Android(device.gpuName, device);
    // Runs last so that a listed model wins even over the memory floor: a "xiaomi mi 3" is High
    // whatever its GPU and memory.
    checkDevice_Android(q, device.model);
    return q;
}

QualityLevel DeviceQualitySettings::checkGPU_Android(std::string_view gpuName, const DeviceFacts& device) {
    if (device.memoryMegabytes < androidMemoryLowLimit) {
        return Low;
    }
    const List<std::string> tokens = Tokens(Lower(gpuName));
    if (tokens.empty()) {
        return Low;
    }
    const std::string& first = tokens[0];
    if (first.find("vivante") != std::string::npos) {
        return Low;
    }
    if (first == "adreno") {
        return checkGPU_Adreno(tokens);
    }
    if (first == "powervr" || first == "imagination" || first == "sgx") {
        return checkGPU_PowerVR(tokens);
    }
    if (first == "arm" || first == "mali" || (tokens.size() > 1 && tokens[1] == "mali")) {
        return checkGPU_Mali(tokens);
    }
    if (first == "tegra" || first == "nvidia") {
        return checkGPU_Tegra(tokens);
    }
    return checkCPU_Parameter(device);
}

void DeviceQualitySettings::checkDevice_Android(QualityLevel& q, std::string_view model) {
    const std::string lower = Lower(model);
    for (const auto& [name, listed] : kKnownModels) {
        if (lower == name) {
            q = listed;
        }
    }
}

// The first token that is wholly a number decides. 320 to 329 and 400 to 419 are Middle, 330 to
// 399 and 420 upward High, so 405 rates below 330.
QualityLevel DeviceQualitySettings::checkGPU_Adreno(const List<std::string>& tokens) {
    for (size_t i = 1; i < tokens.size(); ++i) {
        if (const std::optional<int> number = NumberOf(tokens[i])) {
            const int n = *number;
            if (n < 320) {
                return Low;
            }
            if (n < 330 || (n >= 400 && n < 420)) {
                return Middle;
            }
            return High;
        }
    }
    return Low;
}

// Tokens are read left to right: after "sgx" a number is looked for, "rogue" settles on High at
// once, and before either a token such as "g6430" goes to RateSeries6. "powervr sgx 544mp2" gives
// 544 with several cores, hence Middle.
QualityLevel DeviceQualitySettings::checkGPU_PowerVR(const List<std::string>& tokens) {
    bool sgx = false;
    for (size_t i = 1; i < tokens.size(); ++i) {
        const std::string& token = tokens[i];
        if (token == "sgx") {
            sgx = true;
            continue;
        }
        if (token == "rogue") {
            return High;
        }
        if (sgx) {
            const size_t mark = MultiCoreMark(token, false);
            bool multiCore = mark != std::string::npos;
            const std::optional<int> number = NumberOf(multiCore ? std::string_view(token).substr(0, mark) : token);
            if (!multiCore) {
                multiCore = std::any_of(tokens.begin() + static_cast<std::ptrdiff_t>(i) + 1, tokens.end(),
                                        [](const std::string& later) { return later.find("mp") != std::string::npos; });
            }
            if (number && *number >= 1) {
                return RateSgx(*number, multiCore);
            }
        } else if (token.size() >= 5 && token[0] == 'g') {
            // One or two letters may come before the digits: "g6200" is read from index 1 and
            // "gx6450" from index 2.
            const size_t digitsFrom = std::isdigit(static_cast<unsigned char>(token[1])) ? 1 : 2;
            const std::optional<int> number = NumberOf(std::string_view(token).substr(digitsFrom));
            if (number && *number >= 1) {
                return RateSeries6(*number);
            }
        }
    }
    return Low;
}

QualityLevel DeviceQualitySettings::checkGPU_Mali(const List<std::string>& tokens) {
    for (size_t i = 1; i < tokens.size(); ++i) {
        std::string_view token = tokens[i];
        if (token.size() < 3) {
            continue;
        }
        const bool isT = token.front() == 't';
        // "t628mp6" is cut to "t628" and then to "628"; with isT noted beforehand, that rates
        // High.
        const size_t mark = MultiCoreMark(token, true);
        if (mark != std::string_view::npos) {
            token = token.substr(0, mark);
        }
        if (token.starts_with('t')) {
            token.remove_prefix(1);
        }
        const std::optional<int> number = NumberOf(token);
        if (number && *number >= 1) {
            return RateMali(*number, isT);
        }
    }
    return Low;
}

QualityLevel DeviceQualitySettings::checkGPU_Tegra(const List<std::string>& tokens) {
    bool sawLow = false;
    for (size_t i = 1; i < tokens.size(); ++i) {
        if (tokens[i] == "k1") {
            return High;
        }
        const std::optional<int> number = NumberOf(tokens[i]);
        if (!number) {
            continue;
        }
        if (*number > 3) {
            return High;
        }
        if (*number == 3) {
            return Middle;
        }
        // A number below 3 does not decide yet, since a later token may be "k1" or a higher
        // number. With no number at all the result is Middle.
        sawLow = true;
    }
    return sawLow ? Low : Middle;
}

// The first limits are inclusive: 1536 MHz or 1024 MB is still Low. High needs at least 3072 MB,
// 1843 MHz and four processors, all together.
QualityLevel DeviceQualitySettings::checkCPU_Parameter(const DeviceFacts& device) {
    if (device.processorMegahertz <= 1536 || device.memoryMegabytes <= 1024) {
        return Low;
    }
    if (device.memoryMegabytes < 3072 || device.processorMegahertz < 1843 || device.processorCount <= 3) {
        return Middle;
    }
    return High;
}

// Succeeds only if the whole text is a number, so "544mp" fails; on failure, overflow included,
// val is 0. from_chars accepts no leading plus, hence its removal.
bool DeviceQualitySettings::TryGetInt(int& val, std::string_view str) {
    val = 0;
    if (str.starts_with('+')) {
        str.remove_prefix(1);
    }
    const auto [end, error] = std::from_chars(str.data(), str.data() + str.size(), val);
    if (str.empty() || error != std::errc() || end != str.data() + str.size()) {
        val = 0;
        return false;
    }
    return true;
}
