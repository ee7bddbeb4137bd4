#pragma once

#include <functional>
#include <optional>
#include <string>

#include "engine/reflect/Codec.h"

/// A binary file that holds one value of any type that a field can have, such as a list of RECORDs.
class RecordFile {
public:
    /// Replaces the file with the frame's store commit (see Store::WriteFile). On failure it logs why and answers
    /// false.
    template <class T>
    static bool Save(const std::string& path, const T& value) {
        return SaveJson(path, ValueToJson(value));
    }

    /// Nothing when the file is missing, damaged or of another type. A file that was of no use is set aside.
    template <class T>
    static std::optional<T> Load(const std::string& path) {
        std::optional<T> value;
        LoadJson(path, [&](const Json& json) { value = ReadValue<T>(json); });
        return value;
    }

private:
    static bool SaveJson(const std::string& path, const Json& json);
    static void LoadJson(const std::string& path, const std::function<void(const Json&)>& read);
};
