/*
 * Turns text into Json and back. The library's parser sends events to JsonParser, which keeps a
 * stack of open containers: a start event pushes one, a plain value goes into the top one, and an
 * end event pops it and puts it into its parent, or into the result at the outermost level. Placed
 * gives each value its origin before it is put in. Writing goes the other way, in a recursive walk
 * that adds to one string.
 */
#include <fmt/core.h>

#include <nlohmann/json.hpp>
#include <unordered_map>

#include "engine/core/Json.h"

/// Builds a Json from the events of the library's parser.
class JsonParser final : public nlohmann::json_sax<nlohmann::json> {
public:
    enum class DoubledKeys { Refuse, LaterHolds };

    JsonParser(std::string_view fileName, DoubledKeys doubledKeys)
        : file(std::make_shared<Json::Origin>(Json::Origin{nullptr, std::string(fileName)})),
          doubledKeys(doubledKeys) {}

    Json Parse(std::string_view text) {
        const bool strict = true;
        const bool ignoreComments = true;
        // The returned flag is not needed: parse_error throws, and JSON text brings no binary
        // value, the one event answered with false.
        nlohmann::json::sax_parse(text, this, nlohmann::json::input_format_t::json, strict, ignoreComments);
        return result;
    }

    bool null() override { return Append(Placed({})); }
    bool boolean(bool value) override { return Append(Placed(value)); }
    bool number_integer(number_integer_t value) override { return Append(Placed(value)); }
    bool number_float(number_float_t value, const string_t&) override { return Append(Placed(value)); }
    bool string(string_t& value) override { return Append(Placed(std::move(value))); }
    bool binary(binary_t&) override { return false; }
    bool start_object(std::size_t) override { return Open(Json::MakeObject()); }
    bool start_array(std::size_t) override { return Open(Json::MakeArray()); }
    bool end_object() override { return Close(); }
    bool end_array() override { return Close(); }

    bool number_unsigned(number_unsigned_t value) override {
        // The library sends whole numbers without a minus sign here. Those above 2^63 - 1 do not
        // fit and become doubles: 9223372036854775808 is kept as the double 2^63.
        const bool fits = std::in_range<std::int64_t>(value);
        return Append(Placed(fits ? Json(static_cast<std::int64_t>(value)) : Json(static_cast<double>(value))));
    }

    bool key(string_t& name) override {
        Level& level = open.back();
        // A key is entered in `places` when its value is put in, so in {"a": 1, "a": 2} the second
        // "a" is found here.
        if (doubledKeys == DoubledKeys::Refuse && level.places.contains(name)) {
            level.container.Fail(fmt::format("the key \"{}\" stands twice", name));
        }
        level.key = std::move(name);
        return true;
    }

    bool parse_error(std::size_t, const std::string&, const nlohmann::json::exception& error) override {
        const std::string_view message = error.what();
        // Skips the library's bracketed error code at the front of the message.
        const std::size_t afterErrorCode = message.find("] ") + 2;
        throw ContentError(fmt::format("{}: {}", file->step, message.substr(afterErrorCode)));
    }

private:
    /// Values are walked recursively, so hostile text must not nest them without bound.
    static constexpr std::size_t kDeepestNesting = 128;

    struct Level {
        Json container;
        std::string key;
        /// Where each key of an object stands, since a search of its members for each key would take time that grows
        /// with the square of their number.
        std::unordered_map<std::string, std::size_t> places;
    };

    Json Placed(Json value) const {
        if (open.empty()) {
            value.origin = file;
            return value;
        }
        const Level& level = open.back();
        const Json& container = level.container;
        // An item is not yet in the array, so the count is its index: the third one finds 2 and
        // becomes "[2]".
        std::string step = container.IsArray() ? fmt::format("[{}]", container.Count()) : "." + level.key;
        value.origin = std::make_shared<Json::Origin>(Json::Origin{container.origin, std::move(step)});
        return value;
    }

    bool Append(Json value) {
        if (open.empty()) {
            result = std::move(value);
        } else if (open.back().container.IsArray()) {
            open.back().container.Add(std::move(value));
        } else {
            SetMember(open.back(), std::move(value));
        }
        return true;
    }

    /// A key that stands twice keeps its first place, and the later value.
    static void SetMember(Level& level, Json value) {
        Json::MemberList& members = level.container.Writable<Json::MemberList>();
        // The size is taken before the member is added, so it is the new member's index. Members
        // are never removed while parsing, so the indices stay right.
        const auto [place, isNew] = level.places.try_emplace(level.key, members.size());
        if (isNew) {
            members.emplace_back(level.key, std::move(value));
        } else {
            members[place->second].second = std::move(value);
        }
    }

    bool Open(Json container) {
        // With 128 containers open, the 129th is refused before anything is pushed.
        if (open.size() == kDeepestNesting) {
            throw ContentError(fmt::format("{}: nested too deeply", file->step));
        }
        open.push_back({Placed(std::move(container)), ""});
        return true;
    }

    bool Close() {
        // The container leaves the stack before Append, which would otherwise put it into itself.
        // The parent's level still has the key it belongs to.
        Json container = std::move(open.back().container);
        open.pop_back();
        return Append(std::move(container));
    }

    std::shared_ptr<const Json::Origin> file;
    DoubledKeys doubledKeys;
    std::vector<Level> open;
    Json result;
};

namespace {

std::string Quoted(const std::string& text) {
    const int noIndent = -1;
    // Bytes that are not valid UTF-8 become the replacement character, where the library's default
    // would throw.
    return nlohmann::json(text).dump(noIndent, ' ', false, nlohmann::json::error_handler_t::replace);
}

std::string NumberText(const Json& number) {
    if (number.IsInteger()) {
        return std::to_string(number.AsInt64());
    }
    // Negative zero is written as zero, as every whole number is written: "-0" would read back as the whole number 0,
    // and so be written otherwise the next time.
    const double value = number.AsDouble() == 0 ? 0.0 : number.AsDouble();
    const std::string text = fmt::format("{}", value);
    // JSON has no infinity, so it is written as the text "inf" or "-inf", which AsFloat reads
    // back.
    return std::isfinite(value) ? text : Quoted(text);
}

void Write(const Json& json, std::string& text) {
    const char* separator = "";
    if (json.IsArray()) {
        text += '[';
        for (const Json& item : json.Items()) {
            // Gives nothing before the first item and a comma before each later one.
            text += std::exchange(separator, ",");
            Write(item, text);
        }
        text += ']';
    } else if (json.IsObject()) {
        text += '{';
        for (const auto& [key, member] : json.Members()) {
            text += std::exchange(separator, ",") + Quoted(key) + ':';
            Write(member, text);
        }
        text += '}';
    } else if (json.IsString()) {
        text += Quoted(json.AsString());
    } else if (json.IsNumber()) {
        text += NumberText(json);
    } else if (json.IsBool()) {
        text += json.AsBool() ? "true" : "false";
    } else {
        text += "null";
    }
}

}  // namespace

Json Json::Parse(std::string_view text, std::string_view fileName) {
    return JsonParser(fileName, JsonParser::DoubledKeys::Refuse).Parse(text);
}

std::optional<Json> Json::TryParse(std::string_view text) {
    try {
        // Malformed text and text nested too deeply both throw a ContentError, which becomes none
        // here.
        return JsonParser("text", JsonParser::DoubledKeys::LaterHolds).Parse(text);
    } catch (const ContentError&) {
        return std::nullopt;
    }
}

std::string Json::Dump() const {
    std::string text;
    Write(*this, text);
    return text;
}
