#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "engine/core/Json.h"
#include "engine/core/List.h"

/// A text from Java or from a server, read as a JSON object. Any other text is an object without members, and since
/// the senders mix 1 and "1", members are read through their text.
class ServerAnswer {
public:
    explicit ServerAnswer(std::string_view text);
    static ServerAnswer Of(const Json& json);

    /// A text as it stands, nothing for null, and anything else as JSON.
    static std::string TextOf(const Json& value);

    /// The items of an array as texts; none for anything else.
    static List<std::string> TextsOf(const Json& array);

    bool IsObject() const { return json.IsObject(); }
    bool Has(std::string_view key) const { return json.Has(key); }
    const Json* Find(std::string_view key) const { return json.Find(key); }

    /// Empty for a member that is absent.
    std::string Text(std::string_view key) const;
    List<std::string> Texts(std::string_view key) const;
    std::optional<int> Int(std::string_view key) const;

    /// Whether "status" is 1.
    bool Succeeded() const { return Int("status") == 1; }

    /// The JSON text with one member set.
    std::string With(std::string_view key, Json value) const;

private:
    ServerAnswer() = default;

    Json json;
};
