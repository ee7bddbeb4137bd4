/*
 * Reads a JSON array and fills one reflected row object for each element, matching keys to fields
 * by name. Every cell first becomes text, which SetFieldValue converts according to the type of
 * the field it finds. InitValues runs once all the keys of a row are in, so it sees finished
 * columns whatever their order in the JSON.
 */
#include "state/tables/UDataParser.h"

#include "engine/core/Strings.h"
#include "engine/reflect/ClassInfo.h"

namespace {

// A string comes without its quotes and anything else in its JSON spelling, so the cells 5 and "5"
// both give the text 5.
std::string CellText(const Json& value) {
    if (value.IsNull()) {
        value.Fail("a table cannot hold null");
    }
    return value.IsString() ? value.AsString() : value.Dump();
}

template <class Number>
Number Require(std::optional<Number> number, const std::string& text, const Json& source) {
    if (!number) {
        source.Fail(fmt::format("\"{}\" is not the number that this column needs", text));
    }
    return *number;
}

}  // namespace

UDataParser::Rows UDataParser::LoadConfig(std::string_view text, std::string_view fileName) const {
    Rows rows;
    if (!text.empty()) {
        const Json table = Json::Parse(text, fileName);
        for (const Json& object : table.Items()) {
            rows.Add(Parse(object));
        }
    }
    return rows;
}

std::shared_ptr<const UDataBase> UDataParser::Parse(const Json& object) const {
    std::unique_ptr<UDataBase> row = type.Create<UDataBase>();
    for (const auto& [key, value] : object.Members()) {
        const std::string text = CellText(value);
        // A field of this name takes the text whole, ampersands and all.
        if (SetFieldValue(*row, "_s_" + key, text, value)) {
            continue;
        }
        const List<std::string> parts = Split(text, "&");
        // A text without an ampersand leaves the companion untouched; parts after the second are
        // dropped.
        if (parts.HasIndex(1)) {
            SetFieldValue(*row, key + "Inc", parts[1], value);
        }
        SetFieldValue(*row, key, parts[0], value);
    }
    row->InitValues();
    return row;
}

bool UDataParser::SetFieldValue(UDataBase& row, const std::string& field, const std::string& text,
                                const Json& source) const {
    const std::optional<Place> place = type.Field(InstanceOf(row), field);
    if (!place) {
        return false;
    }
    // The field's own type picks the conversion. A bool goes through an integer and only 1 makes
    // it true, so "2" gives false.
    if (int* whole = place->As<int>()) {
        *whole = Require(ParseInt(text), text, source);
    } else if (float* real = place->As<float>()) {
        *real = Require(ParseFloat(text), text, source);
    } else if (bool* flag = place->As<bool>()) {
        *flag = Require(ParseInt(text), text, source) == 1;
    } else {
        place->Read(Json(text).PlacedAt(source));
    }
    return true;
}
