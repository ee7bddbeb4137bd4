#pragma once

#include <string>
#include <string_view>
#include <type_traits>

#include "engine/core/Log.h"
#include "engine/core/TypeName.h"
#include "engine/platform/DateTime.h"
#include "engine/platform/RecordFile.h"
#include "engine/platform/Store.h"

/// Keeps one value under a name, in the place that suits its type: an int scrambled; a float, bool, text, date or
/// enumerator plain; a record or a list in a file of its own. A name is read with the type that it was saved with.
class SaveDataManager {
public:
    template <class T>
    static void SaveData(std::string_view name, const T& value) {
        if constexpr (std::is_same_v<T, int>) {
            SaveData_MD5(name, value);
        } else if constexpr (std::is_same_v<T, float>) {
            Store::SetFloat(name, value);
        } else if constexpr (std::is_same_v<T, bool>) {
            Store::SetString(name, value ? "True" : "False");
        } else if constexpr (std::is_same_v<T, DateTime>) {
            Store::SetString(name, value.ToString());
        } else if constexpr (std::is_enum_v<T>) {
            Store::SetString(name, NameOf(value));
        } else if constexpr (std::is_convertible_v<T, std::string_view>) {
            Store::SetString(name, value);
        } else if (SaveDataS(PathOf(name), value)) {
            Store::SetString(name, TypeName(typeid(T)));
        }
    }

    /// What was never stored, or can no longer be read, gives the fallback.
    template <class T>
    static T ReadData(std::string_view name, T fallback = {}) {
        if (!HasKey(name)) {
            return fallback;
        }
        if constexpr (std::is_same_v<T, int>) {
            return ReadLocal(name);
        } else if constexpr (std::is_same_v<T, float>) {
            return Store::GetFloat(name);
        } else if constexpr (std::is_same_v<T, bool>) {
            return Store::GetString(name) == "True";
        } else if constexpr (std::is_same_v<T, DateTime>) {
            return DateTime::Parse(Store::GetString(name)).value_or(fallback);
        } else if constexpr (std::is_enum_v<T>) {
            const std::optional<int> value = EnumInfo::Of(typeid(T)).ValueOf(Store::GetString(name));
            return value ? static_cast<T>(*value) : fallback;
        } else if constexpr (std::is_same_v<T, std::string>) {
            return Store::GetString(name);
        } else {
            return ReadDataS<T>(PathOf(name)).value_or(fallback);
        }
    }

    static bool HasKey(std::string_view name);
    static void DeleteKey(std::string_view name);

    /// An int that an older version stored plain moves to the scrambled store when it is read.
    static int ReadLocal(std::string_view name);
    static void SaveData_MD5(std::string_view name, int value);

    template <class T>
    static bool SaveDataS(const std::string& path, const T& value) {
        return RecordFile::Save(path, value);
    }

    template <class T>
    static std::optional<T> ReadDataS(const std::string& path) {
        std::optional<T> value = RecordFile::Load<T>(path);
        if (!value) {
            Log::Error("{} is missing or damaged, and counts as not stored", path);
        }
        return value;
    }

    template <class T>
    static std::string SerializeJson(const T& value) {
        return ValueToJson(value).Dump();
    }

    template <class T>
    static T DeserializeJson(std::string_view text) {
        return ReadValue<T>(Json::Parse(text));
    }

private:
    static std::string PathOf(std::string_view name);
};
