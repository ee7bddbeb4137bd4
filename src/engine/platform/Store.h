#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <variant>

/// The persistent key-value store. Reads and writes touch memory only, and there is nothing to flush:
/// all that one frame changed reaches the disk at its end, in one transaction.
class Store {
public:
    using Value = std::variant<int, float, std::string>;
    enum class Import { Merge, Replace };

    // A key that is missing, or holds another type, gives the fallback.
    static int GetInt(std::string_view key, int fallback = 0);
    static float GetFloat(std::string_view key, float fallback = 0);
    static std::string GetString(std::string_view key, std::string_view fallback = "");
    static std::optional<Value> Find(std::string_view key);
    static bool HasKey(std::string_view key);

    static void SetInt(std::string_view key, int value);
    static void SetFloat(std::string_view key, float value);
    static void SetString(std::string_view key, std::string_view value);
    static void DeleteKey(std::string_view key);
    static void DeleteAll();

    /// A root holding one `<integer key="" value=""/>`, `<real/>` or `<string/>` for each key.
    static std::string ExportXml();
    /// Skips numbers that do not read. Answers false, and changes nothing, when the text is not XML.
    static bool ImportXml(std::string_view xml, Import mode);

    /// Replaces a whole file in the store's own folder as part of this frame's transaction, so that a crash leaves it
    /// as the last finished frame wrote it. Elsewhere, or while the store lives in memory, it is written at once.
    /// On failure it logs why and answers false.
    static bool WriteFile(const std::string& path, std::string_view bytes);
    /// A file as the frames so far have left it; nothing when it is missing or cannot be read.
    static std::optional<std::string> ReadFile(const std::string& path);

    /// Where the damaged store that Open found was moved to; empty when all was well.
    static const std::string& SetAsidePath();

    // The engine calls these. Until it is opened the store lives in memory alone.
    /// Throws when the file cannot be used. A damaged one is set aside and a new one begun.
    static void Open(const std::string& path);
    static void Commit();
    static void Close();
};
