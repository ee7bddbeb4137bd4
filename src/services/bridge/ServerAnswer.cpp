/*
 * Turns a text into a JSON object and reads its members through their text form. Text that does
 * not parse and JSON that is no object both pass through Of, which stores a null Json for them.
 */
#include "services/bridge/ServerAnswer.h"

#include "engine/core/Strings.h"

ServerAnswer::ServerAnswer(std::string_view text) : ServerAnswer(Of(Json::TryParse(text).value_or(Json()))) {}

ServerAnswer ServerAnswer::Of(const Json& json) {
    ServerAnswer answer;
    answer.json = json.IsObject() ? json : Json();
    return answer;
}

std::string ServerAnswer::TextOf(const Json& value) {
    if (value.IsNull()) {
        return "";
    }
    // Dump would put quotes around a string. Taken as it stands, the string "1" gives the same
    // text as the number 1, and Int can parse both.
    return value.IsString() ? value.AsString() : value.Dump();
}

std::string ServerAnswer::Text(std::string_view key) const {
    const Json* member = Find(key);
    return member ? TextOf(*member) : "";
}

List<std::string> ServerAnswer::TextsOf(const Json& array) {
    List<std::string> texts;
    if (array.IsArray()) {
        std::ranges::transform(array.Items(), std::back_inserter(texts), TextOf);
    }
    return texts;
}

List<std::string> ServerAnswer::Texts(std::string_view key) const {
    return Has(key) ? TextsOf(json[key]) : List<std::string>();
}

std::optional<int> ServerAnswer::Int(std::string_view key) const {
    return ParseInt(Text(key));
}

std::string ServerAnswer::With(std::string_view key, Json value) const {
    // The member is set on a copy, so this answer stays as it was.
    Json changed = json;
    changed.Set(key, std::move(value));
    return changed.Dump();
}
