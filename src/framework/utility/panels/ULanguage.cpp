/*
 * Keeps the texts of one language at a time in a table shared by the whole program and fills text
 * components from it. The first GetString or GetLang picks the device's language unless
 * SetLanguage came before; either way Load replaces the table with the lines of that language's
 * file. SetLanguage updates no text itself: a ULanguageItem reads the table in UpdateText, at its
 * start or when called again.
 */
#include "framework/utility/panels/ULanguage.h"

#include <algorithm>
#include <utility>

#include "engine/content/Content.h"
#include "engine/core/Strings.h"
#include "engine/platform/Device.h"
#include "engine/reflect/Register.h"
#include "engine/scene/Object.h"
#include "engine/ui/Text.h"
#include "framework/utility/VeskoLog.h"

REGISTER(ULanguageItem, Component, FIELDS(key, component), CALLS(UpdateText));

namespace {

using enum SystemLanguage;

// Read both ways: by language for a file code, and by code in DeviceLanguage, where the first
// match wins. Chinese and ChineseSimplified share a file code.
constexpr std::pair<SystemLanguage, const char*> kCodes[] = {
    {Afrikaans, "af"},
    {Arabic, "ar"},
    {Basque, "eu"},
    {Belarusian, "be"},
    {Bulgarian, "bg"},
    {Catalan, "ca"},
    {Chinese, "zh_Hans"},
    {Czech, "cs"},
    {Danish, "da"},
    {Dutch, "nl"},
    {English, "en"},
    {Estonian, "et"},
    {Faroese, "fo"},
    {Finnish, "fi"},
    {French, "fr"},
    {German, "de"},
    {Greek, "el"},
    {Hebrew, "he"},
    {Hungarian, "hu"},
    {Icelandic, "is"},
    {Indonesian, "id"},
    {Italian, "it"},
    {Japanese, "ja"},
    {Korean, "ko"},
    {Latvian, "lv"},
    {Lithuanian, "lt"},
    {Norwegian, "nn"},
    {Polish, "pl"},
    {Portuguese, "pt"},
    {Romanian, "ro"},
    {Russian, "ru"},
    {SerboCroatian, "sr"},
    {Slovak, "sk"},
    {Slovenian, "sl"},
    {Spanish, "es"},
    {Swedish, "sv"},
    {Thai, "th"},
    {Turkish, "tr"},
    {Ukrainian, "uk"},
    {Vietnamese, "vi"},
    {ChineseSimplified, "zh_Hans"},
    {ChineseTraditional, "zh_Hant"},
};

constexpr const char* kFallbackCode = "zh_Hans";

/// Locales whose language goes by another code than the table's.
constexpr std::pair<const char*, SystemLanguage> kOtherLocales[] = {
    {"no", Norwegian},     {"nb", Norwegian}, {"hr", SerboCroatian},
    {"bs", SerboCroatian}, {"iw", Hebrew},    {"in", Indonesian},
};

// Looks through the whole locale, so "zh-TW" and "zh_Hant_HK" both count; the match is
// case-sensitive.
bool IsTraditionalChinese(std::string_view locale) {
    return std::ranges::any_of(std::initializer_list<std::string_view>{"TW", "HK", "MO", "Hant"},
                               [&](std::string_view mark) { return locale.find(mark) != std::string_view::npos; });
}

}  // namespace

std::string ULanguageUtil::SystemLanguageToCode(SystemLanguage language) {
    const auto found = std::ranges::find(kCodes, language, &std::pair<SystemLanguage, const char*>::first);
    return found == std::end(kCodes) ? kFallbackCode : found->second;
}

SystemLanguage ULanguageUtil::DeviceLanguage() {
    const std::string locale = Device::Language();
    const std::string_view prefix = std::string_view(locale).substr(0, locale.find_first_of("_-"));
    // Chinese is settled first because the cut at "_" or "-" leaves only "zh", which no entry of
    // kCodes holds.
    if (prefix == "zh") {
        return IsTraditionalChinese(locale) ? ChineseTraditional : ChineseSimplified;
    }
    for (const auto& [language, code] : kCodes) {
        if (prefix == code) {
            return language;
        }
    }
    for (const auto& [code, language] : kOtherLocales) {
        if (prefix == code) {
            return language;
        }
    }
    return Unknown;
}

std::string ULanguageManager::GetString(std::string_view key) {
    LoadOnFirstUse();
    const auto found = lanDic.find(key);
    if (found == lanDic.end()) {
        VeskoLog::Error(std::string("语言包中不包含字段:") + std::string(key));
        return "";
    }
    return found->second;
}

std::string ULanguageManager::GetLang() {
    LoadOnFirstUse();
    return languageCode;
}

void ULanguageManager::SetLanguage(SystemLanguage language) {
    SetLanguage(ULanguageUtil::SystemLanguageToCode(language));
}

void ULanguageManager::SetLanguage(std::string code) {
    languageCode = std::move(code);
    // Set before loading, so that a failed load is not tried again at each lookup; the table then
    // stays empty until another SetLanguage.
    loaded = true;
    Load();
}

void ULanguageManager::LoadOnFirstUse() {
    if (!loaded) {
        SetLanguage(ULanguageUtil::DeviceLanguage());
    }
}

void ULanguageManager::Load() {
    lanDic.clear();
    const std::optional<std::string> text = Content::Table(std::string(configPath) + languageCode);
    if (!text) {
        VeskoLog::Error("Resources/Language/" + languageCode + "配置文件加载失败！");
        return;
    }
    // Lines may end in "\n", "\r\n" or a bare "\r": a value never runs on into the next entry.
    for (const std::string& line : Split(Replace(Replace(*text, "\r\n", "\n"), "\r", "\n"), "\n")) {
        ReadLine(line);
    }
}

void ULanguageManager::ReadLine(std::string_view line) {
    // Only the first "=" splits, so "a=b=c" gives "b=c" for the key a. Trimming comes before the
    // "/n" marks turn into line breaks, so a break at either end of the value survives.
    const size_t equals = line.find('=');
    if (equals == std::string_view::npos) {
        return;
    }
    const std::string key(Trim(line.substr(0, equals)));
    std::string value(Trim(line.substr(equals + 1)));
    for (size_t at = value.find(NEWLINESTR); at != std::string::npos; at = value.find(NEWLINESTR, at + 1)) {
        value.replace(at, NEWLINESTR.size(), "\n");
    }
    // emplace keeps the first of two entries with the same key and drops the later one.
    if (!lanDic.emplace(key, std::move(value)).second) {
        VeskoLog::Error("字段重复:" + key);
    }
}

void ULanguageItem::UpdateText() {
    if (!component) {
        component = Owner().GetInChildren<Text>(Hidden::Include);
    }
    // An empty key leaves the text as it is; a key that the table lacks blanks it, since GetString
    // then returns an empty string.
    if (component && !key.empty()) {
        component->SetText(ULanguageManager::GetString(key));
    }
}
