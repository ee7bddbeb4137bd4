/*
 * Gives table rows a text copy of their fields, so that they can be searched by column name, and
 * splits number lists.
 */
#include "state/tables/UDataBase.h"

#include "engine/reflect/Register.h"
#include "framework/base/WDebug.h"

RECORD(UDataBase, FIELDS(id, name));
REGISTER(UDataCard, UDataBase,
         FIELDS(cardInfo, cardIcon, cardRewardID, cardRewardNum, isPassOne, getCardCpID, cardGetProb, cardLevel));
REGISTER(UDataPartner, UDataBase, FIELDS(modName, partnerIcon, getCoinCount, getCoinLimit));

namespace {

std::string ColumnText(const Json& value) {
    if (value.IsString()) {
        return value.AsString();
    }
    if (value.IsBool()) {
        return TextOf(value.AsBool());
    }
    // Integers are told apart first, so that they are not turned into text as floats.
    return value.IsInteger() ? TextOf(value.AsInt()) : TextOf(value.AsFloat());
}

}  // namespace

void UDataBase::InitValues() {
    // The dynamic type is used, so a card's own columns are included. Values does not follow later
    // changes to the fields.
    const Json columns = ClassInfo::Of(typeid(*this)).FieldsToJson(InstanceOf(*this));
    for (const auto& [column, value] : columns.Members()) {
        AddValue(column, ColumnText(value));
    }
}

bool UDataBase::CheckProperty(std::string_view column, std::string_view text) const {
    const auto found = Values.find(column);
    return found != Values.end() && found->second == text;
}

List<int> UDataBase::ParseToIntArray(std::string_view text) {
    List<int> numbers;
    for (const std::string& part : Split(text, ",")) {
        // Bad parts keep their place: "3,x,5" gives 3, 0, 5.
        numbers.Add(ParseInt(part).value_or(0));
    }
    return numbers;
}
