#include "state/collection/DataBaseManager.h"

#include <algorithm>

#include "engine/reflect/Register.h"
#include "state/collection/CardDataManager.h"
#include "state/collection/PartnerDataManager.h"
#include "state/storage/SaveDataManager.h"
#include "state/tables/UDataManager.h"

REGISTER(DataBaseManager, Component);

namespace {

template <class Row>
List<Row> RowsOf() {
    List<Row> rows = UDataManager::Find<Row>();
    if (rows.empty()) {
        Log::Error("the table CFG/{} is missing or has no rows", TypeName(typeid(Row)));
    }
    return rows;
}

/// One record a row, in table order. A row that had a record keeps it, so that a row added to or taken from a table
/// costs the player nothing of the rest; a new row starts fresh.
template <class Record, class Row>
List<Record> RecordsForRows(const List<Row>& rows, const List<Record>& stored, int Record::*id) {
    List<Record> records;
    for (const Row& row : rows) {
        const auto kept = std::ranges::find(stored, row.id, id);
        records.Add(kept == stored.end() ? Record{row.id} : *kept);
    }
    return records;
}

/// A list is empty only when its table could not be read, and then it must not replace the player's collection.
template <class Record>
void SaveUnlessEmpty(std::string_view key, const List<Record>& records) {
    if (!records.empty()) {
        SaveDataManager::SaveData(key, records);
    }
}

}  // namespace

void DataBaseManager::InitReadData() {
    ReadCardData();
    ReadPartnerData();
}

void DataBaseManager::ReadCardData() {
    CardDataManager& cards = *CardDataManager::self();
    cards.baseCardList = RowsOf<UDataCard>();
    cards.saveCardList = SaveDataManager::ReadData<List<CardData>>(SaveCardListKey);
    if (cards.saveCardList.Count() != cards.baseCardList.Count()) {
        ResetCardData();
    }
}

void DataBaseManager::ResetCardData() {
    CardDataManager& cards = *CardDataManager::self();
    cards.saveCardList = RecordsForRows(cards.baseCardList, cards.saveCardList, &CardData::cardID);
    SaveCardData();
}

void DataBaseManager::SaveCardData() {
    SaveUnlessEmpty(SaveCardListKey, CardDataManager::self()->saveCardList);
}

void DataBaseManager::ReadPartnerData() {
    PartnerDataManager& partners = *PartnerDataManager::self();
    partners.basePartnerList = RowsOf<UDataPartner>();
    partners.savePartnerList = SaveDataManager::ReadData<List<PartnerData>>(SavePartnerKey);
    if (partners.savePartnerList.Count() != partners.basePartnerList.Count()) {
        ResetPartnerData();
    }
}

void DataBaseManager::ResetPartnerData() {
    PartnerDataManager& partners = *PartnerDataManager::self();
    partners.savePartnerList =
        RecordsForRows(partners.basePartnerList, partners.savePartnerList, &PartnerData::partnerID);
}

void DataBaseManager::SavePartnerData() {
    SaveUnlessEmpty(SavePartnerKey, PartnerDataManager::self()->savePartnerList);
}
