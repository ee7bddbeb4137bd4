#include "state/collection/DataBaseManager.h"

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

template <class Record, class Row>
List<Record> FreshRecords(const List<Row>& rows) {
    List<Record> records;
    for (const Row& row : rows) {
        records.Add(Record{row.id});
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
    cards.saveCardList = FreshRecords<CardData>(cards.baseCardList);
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
    partners.savePartnerList = FreshRecords<PartnerData>(partners.basePartnerList);
}

void DataBaseManager::SavePartnerData() {
    SaveUnlessEmpty(SavePartnerKey, PartnerDataManager::self()->savePartnerList);
}
