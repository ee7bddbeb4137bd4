#pragma once

#include <string>
#include <string_view>

/// The scrambled side of the key-value store. Its keys are bound to the device id.
class LPlayerUtils {
public:
    static void Save(std::string_view key, std::string_view value);
    static void Save(std::string_view key, int value);
    static void Save(std::string_view key, float value);

    // A key that is absent gives the fallback; a text that is no number gives 0.
    static std::string GetString(std::string_view key, std::string_view fallback = "");
    static int GetInt(std::string_view key, int fallback = 0);
    static float GetFloat(std::string_view key, float fallback = 0);

    static bool HasKey(std::string_view key);
    static void DeleteKey(std::string_view key);

    /// The key as the store holds it.
    static std::string GetKey(std::string_view key);

    /// The device id that the store was first written under.
    static std::string GetSavedImei();
};

/// The utility library's name for the same entries.
using UPlayerUtils = LPlayerUtils;
