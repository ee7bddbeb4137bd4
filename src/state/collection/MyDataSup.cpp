/*
 * Forwards the screens' questions about cards and partners to the two managers, whose lists
 * DataBaseManager must have filled before these answers mean anything.
 */
#include "state/collection/MyDataSup.h"

#include "framework/base/WDebug.h"

namespace {

template <class Row>
List<int> IdsOf(const List<Row>& rows) {
    List<int> ids;
    for (const Row& row : rows) {
        ids.Add(row.id);
    }
    return ids;
}

}  // namespace

List<int> MyDataSup::GetCardIdList() {
    return IdsOf(Cards().baseCardList);
}

// Takes the first row without comparing ids, as GetCardMaxID takes the last, so both are right
// only while the table is in ascending order of id.
int MyDataSup::GetCardMinID() {
    const List<UDataCard>& rows = Cards().baseCardList;
    return rows.empty() ? 0 : rows[0].id;
}

int MyDataSup::GetCardMaxID() {
    const List<UDataCard>& rows = Cards().baseCardList;
    return rows.empty() ? 0 : rows.Last().id;
}

List<int> MyDataSup::GetPartnerIDList() {
    return IdsOf(Partners().basePartnerList);
}

bool MyDataSup::IsGetThisPartenr(int id) {
    const PartnerData* record = Partners().GetSavePartner(id);
    // An id without a saved record counts as not owned, after GetSavePartner has logged an error
    // for it.
    return record && record->isGetPartner;
}

void MyDataSup::SetGetPartner(int id) {
    WDebug::WLog(ColorDebug::黄, fmt::format("获得小伙伴：{}", id));
    Partners().SetGetPartner(id);
}

// Returns a copy, so that an unknown id can be answered with a default row instead of a null
// pointer.
UDataPartner MyDataSup::PartnerRow(int id) {
    const UDataPartner* row = Partners().GetBasePartnerData(id);
    return row ? *row : UDataPartner();
}
