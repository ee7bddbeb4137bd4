#pragma once

#include <memory>
#include <string_view>

#include "state/tables/UDataBase.h"

class ClassInfo;
class Json;

/// Turns a JSON array of objects into rows of one registered class.
class UDataParser {
public:
    using Rows = List<std::shared_ptr<const UDataBase>>;

    explicit UDataParser(const ClassInfo& type) : type(type) {}

    /// An empty text has no rows. Any fault throws a ContentError.
    Rows LoadConfig(std::string_view text, std::string_view fileName) const;

    /// A key without a field is ignored. "5&2" sets the column to 5 and its "Inc" companion to 2.
    std::shared_ptr<const UDataBase> Parse(const Json& object) const;

private:
    /// Answers false if the row has no such field.
    bool SetFieldValue(UDataBase& row, const std::string& field, const std::string& text, const Json& source) const;

    const ClassInfo& type;
};
