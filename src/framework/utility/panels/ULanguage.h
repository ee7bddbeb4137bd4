#pragma once

#include <map>
#include <string>
#include <string_view>

#include "engine/scene/Component.h"

class Text;

/// The languages that a device can say it speaks.
enum class SystemLanguage {
    Afrikaans,
    Arabic,
    Basque,
    Belarusian,
    Bulgarian,
    Catalan,
    Chinese,
    Czech,
    Danish,
    Dutch,
    English,
    Estonian,
    Faroese,
    Finnish,
    French,
    German,
    Greek,
    Hebrew,
    Hungarian,
    Icelandic,
    Indonesian,
    Italian,
    Japanese,
    Korean,
    Latvian,
    Lithuanian,
    Norwegian,
    Polish,
    Portuguese,
    Romanian,
    Russian,
    SerboCroatian,
    Slovak,
    Slovenian,
    Spanish,
    Swedish,
    Thai,
    Turkish,
    Ukrainian,
    Vietnamese,
    ChineseSimplified,
    ChineseTraditional,
    Unknown
};

namespace ULanguageUtil {

/// The two-letter code, but "zh_Hans" and "zh_Hant" for Chinese, and "zh_Hans" for anything unknown.
std::string SystemLanguageToCode(SystemLanguage language);
/// What the device's locale names.
SystemLanguage DeviceLanguage();

}  // namespace ULanguageUtil

/// Texts by key, from lines of key=value in the language file of the chosen language.
class ULanguageManager {
public:
    static constexpr std::string_view configPath = "Language/";
    static constexpr std::string_view NEWLINESTR = "/n";

    /// Empty, after logging, for a key that the file lacks.
    static std::string GetString(std::string_view key);
    static std::string GetLang();
    static void SetLanguage(SystemLanguage language);
    static void SetLanguage(std::string code);

private:
    static void LoadOnFirstUse();
    static void Load();
    static void ReadLine(std::string_view line);

    static inline bool loaded = false;
    static inline std::map<std::string, std::string, std::less<>> lanDic;
    static inline std::string languageCode;
};

/// Fills a text from the language table.
class ULanguageItem : public Component {
public:
    std::string key;
    Ref<Text> component;  // found among the children when not set

    void UpdateText();

private:
    void Start() override { UpdateText(); }
};
