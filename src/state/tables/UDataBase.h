#pragma once

#include <map>
#include <string>
#include <string_view>

#include "engine/core/List.h"

/// One row of a table under "CFG". The table is named after the row's class, and its columns after the FIELDS.
class UDataBase {
public:
    virtual ~UDataBase() = default;

    int id = 0;
    std::string name;
    std::map<std::string, std::string, std::less<>> Values;  // every column as text

    /// Fills Values from the fields.
    void InitValues();

    bool CheckProperty(std::string_view column, std::string_view text) const;
    void AddValue(const std::string& column, std::string text) { Values[column] = std::move(text); }

    /// Splits at commas; a part that is no number is 0.
    static List<int> ParseToIntArray(std::string_view text);
};

/// One card of the collection.
struct UDataCard : UDataBase {
    static constexpr int MIN_ID = 1001;
    static constexpr int MAX_ID = 1999;

    std::string cardInfo;
    std::string cardIcon;
    std::string cardRewardID;   // item ids joined by '_'
    std::string cardRewardNum;  // their counts
    bool isPassOne = false;     // given for the first win of a chapter; the others drop by chance
    int getCardCpID = 0;        // that chapter, counted from 1
    float cardGetProb = 0;
    int cardLevel = 0;
};

/// One of the rescued animals that make coins.
struct UDataPartner : UDataBase {
    static constexpr int MIN_ID = 2001;
    static constexpr int MAX_ID = 2999;

    std::string modName;
    std::string partnerIcon;
    int getCoinCount = 0;  // a minute
    int getCoinLimit = 0;  // of one collection
};
