/*
 * Checks how the JSON and XML tables become rows, and how the saved card and partner lists are
 * matched with them. The tests write their tables and saved lists first, since Boot or the first
 * lookup reads them. They then go through MyDataSup for what the player has, and compare files on
 * the disk, where Store::Commit or a reboot has to come before a change can be seen.
 */
#include "engine/platform/Files.h"
#include "engine/reflect/Register.h"
#include "state/collection/DataBaseManager.h"
#include "state/collection/MyDataSup.h"
#include "state/storage/SaveDataManager.h"
#include "state/tables/ReadXml.h"
#include "state/tables/UDataManager.h"
#include "tests/game_support/GameTest.h"

// A row class for these tests, found through its registered name by the table UDataSample.json.
// The -1 in powerInc shows whether a row has set it.
struct UDataSample : UDataBase {
    int power = 0;
    int powerInc = -1;
    std::string _s_motto;
};

REGISTER(UDataSample, UDataBase, FIELDS(power, powerInc, _s_motto));

namespace {

class TablesTest : public UnbootedGameTest {
protected:
    static std::string CardFile() { return Files::DataFolder() + "/CardDataList.bin"; }
    void WriteCards(const std::string& text) { WriteContent("tables/CFG/UDataCard.json", text); }
};

TEST_F(TablesTest, RowsAreFilledByColumnName) {
    // An id may be a number or text, 1 stands for true in a bool column, and a column without a
    // field is passed over.
    WriteCards(R"([{ "id": 1001, "isPassOne": 1, "cardGetProb": 0.25, "unknown": 3 }, { "id": "1002" }])");
    WriteContent("tables/CFG/UDataSample.json",
                 R"([{ "id": 1, "power": "5&2", "motto": "a&b" }, { "id": 2, "power": 5 }])");
    // This is not even JSON. It must be skipped without a word in the log, since no row class asks
    // for it.
    WriteContent("tables/CFG/Notes.json", "no row class has this name");

    ASSERT_EQ(UDataManager::Find<UDataCard>("isPassOne", "True").Count(), 1);
    EXPECT_EQ(UDataManager::Find<UDataCard>("cardGetProb", "0.25")[0].cardGetProb, 0.25f);
    EXPECT_EQ(UDataManager::Find<UDataCard>("id", "1002")[0].id, 1002);
    const List<UDataSample> samples = UDataManager::Find<UDataSample>();
    EXPECT_EQ(samples[0].power, 5);
    // "5&2" fills power with 5 and powerInc with 2. The field with the "_s_" prefix takes the
    // column "motto" whole, and a plain 5 leaves powerInc as it was.
    EXPECT_EQ(samples[0].powerInc, 2);
    EXPECT_EQ(samples[0]._s_motto, "a&b");
    EXPECT_EQ(samples[1].powerInc, -1);
    EXPECT_EQ(UDataManager::GetValueById(2), UDataManager::GetValueById<UDataSample>(2));
    EXPECT_EQ(UDataManager::GetValueById<UDataCard>(2), nullptr);
    EXPECT_FALSE(LogContains("Notes"));

    // In turn: a literal true for a bool, a null, a fraction for an int, a row that is no object,
    // and a table that is no array.
    for (const char* faulty :
         {R"([{ "isPassOne": true }])", R"([{ "name": null }])", R"([{ "id": 1.5 }])", "[1]", "{}"}) {
        EXPECT_THROW(UDataManager::ParseConfig("UDataCard", faulty), ContentError) << faulty;
    }
}

TEST_F(TablesTest, ADamagedCardTableLeavesTheCollectionAndOtherTablesAlone) {
    SaveDataManager::SaveData(DataBaseManager::SaveCardListKey, List<CardData>{{1001, true, false}});
    Store::Commit();
    // The commit has put the list into its file, and this copy is what the file must still hold
    // after a run with a broken table.
    const std::string saved = Files::Read(CardFile()).value();
    WriteCards("[{");
    Boot();
    // Tries to change a card while its table is missing. Neither this nor the commit may touch the
    // saved file.
    MyDataSup::SetGetCardReward(1001);
    Store::Commit();

    EXPECT_TRUE(LogContains("解析配置文件 UDataCard出错"));
    EXPECT_EQ(Files::Read(CardFile()), saved);
    EXPECT_FALSE(MyDataSup::GetCardInGameDone());
    EXPECT_FALSE(MyDataSup::GetPartnerIDList().empty());
}

TEST_F(TablesTest, ARescuedPartnerReachesTheDiskWithItsPayoutClock) {
    Boot();
    Store::Commit();
    const std::string partnerFile = Files::DataFolder() + "/SavePartnerKey.bin";
    const std::optional<std::string> before = Files::Read(partnerFile);
    MyDataSup::SetGetPartner(2001);
    // A crash now would find neither the partner nor its clock.
    EXPECT_EQ(Files::Read(partnerFile), before);
    EXPECT_TRUE(MyDataSup::IsGetThisPartenr(2001));
    const DateTime clock = MyDataSup::GetPartnerTime(2001);
    Reboot();
    EXPECT_TRUE(MyDataSup::IsGetThisPartenr(2001));
    EXPECT_EQ(MyDataSup::GetPartnerTime(2001), clock);
}

TEST_F(TablesTest, ALostCardFileIsLoggedAndCostsNothingElse) {
    Boot();
    SetItemCount(2, 500);
    MyDataSup::SetGetPartner(2001);
    for (const bool isDamaged : {true, false}) {
        // The card is earned in each round, because the loss of the file in the round before took
        // it away.
        MyDataSup::SetGetCard(1001);
        Store::Commit();
        ASSERT_TRUE(isDamaged ? Files::Write(CardFile(), "RECORD1 half a fi") : Files::Delete(CardFile()));
        // Without this, the line logged in the first round would satisfy the check in the second.
        logLines.clear();
        Reboot();
        EXPECT_TRUE(LogContains("CardDataList.bin is missing or damaged"));
        EXPECT_FALSE(MyDataSup::GetCardData(1001).IsGet);
        EXPECT_TRUE(MyDataSup::IsGetThisPartenr(2001));
        EXPECT_EQ(ItemCount(2), 500);
    }
}

TEST_F(TablesTest, SavedListsMatchTheirTablesByCountOrElseById) {
    WriteCards(R"([{ "id": 1001 }, { "id": 1002 }])");
    SaveDataManager::SaveData(DataBaseManager::SaveCardListKey, List<CardData>{{7, true, false}, {8, false, false}});
    Boot();
    // Two saved entries and two rows: the counts agree, so the list is taken as it stands, and id
    // 7 stays although the table does not have it. Card 7 is owned and its reward is still due.
    EXPECT_EQ(MyDataSup::GetNotRewardCard(), 7);
    EXPECT_FALSE(SaveDataManager::HasKey(DataBaseManager::SavePartnerKey));

    // A table that has changed since the save keeps what the player had of the rows that are left, and adds the new
    // rows fresh.
    SaveDataManager::SaveData(DataBaseManager::SaveCardListKey,
                              List<CardData>{{1002, true, true}, {1003, true, false}, {1004, false, false}});
    // Three saved entries against two rows are matched by id: 1002 keeps its state, 1003 and 1004
    // are dropped, and 1001 is added fresh.
    DataBaseManager::ReadCardData();
    const List<CardData> cards = SaveDataManager::ReadData<List<CardData>>(DataBaseManager::SaveCardListKey);
    ASSERT_EQ(cards.Count(), 2);
    EXPECT_EQ(cards[0].cardID, 1001);
    EXPECT_FALSE(cards[0].IsGet);
    EXPECT_EQ(cards[1].cardID, 1002);
    EXPECT_TRUE(cards[1].IsGetReward);
    // 0 means that no reward is due: 1002 has had its own, and 1003 is gone.
    EXPECT_EQ(MyDataSup::GetNotRewardCard(), 0);

    const List<int> partners = MyDataSup::GetPartnerIDList();
    ASSERT_GE(partners.Count(), 2);
    // One entry against at least two rows, so the id decides. By position the saved state would go
    // to partners[0].
    SaveDataManager::SaveData(DataBaseManager::SavePartnerKey, List<PartnerData>{{partners[1], true}});
    DataBaseManager::ReadPartnerData();
    EXPECT_FALSE(MyDataSup::IsGetThisPartenr(partners[0]));
    EXPECT_TRUE(MyDataSup::IsGetThisPartenr(partners[1]));
}

TEST_F(TablesTest, AChapterDropsItsOwnCardOnceAndThenOneByChance) {
    WriteCards(R"([{ "id": 1001, "isPassOne": 1, "getCardCpID": 1 }, { "id": 1002, "isPassOne": 1, "getCardCpID": 3 },
                   { "id": 1003, "cardGetProb": 1, "cardRewardID": "1_2", "cardRewardNum": "5_300" }])");
    Boot();
    // Chapters count from 0 here and from 1 in getCardCpID, so 2 selects card 1002.
    Data::self->selectChapterI = 2;
    EXPECT_EQ(MyDataSup::GetCardInGameDone().value().id, 1002);
    // The chapter's own card is already taken, so chance decides, and a cardGetProb of 1 makes the
    // result certain.
    EXPECT_EQ(MyDataSup::GetCardInGameDone().value().id, 1003);
    MyDataSup::SetGetCardReward(1002);
    EXPECT_EQ(MyDataSup::GetNotRewardCard(), 1003);
    // The two texts pair up by position: "1_2" with "5_300" gives 5 of item 1 and 300 of item 2.
    EXPECT_EQ(MyDataSup::GetCardRewardData(1003)[1].rewardCount, 300);
}

TEST_F(TablesTest, TheShippedTablesAgreeWithEachOther) {
    Boot();
    ReadXml::loadXML();
    EXPECT_EQ(ReadXml::All_Weapon_Datas.Count(), 5);
    EXPECT_EQ(ReadXml::All_PlayerSkill_Datas.Count(), 3);
    for (int tankI = 0; tankI < Data::MaxPlayer; ++tankI) {
        // The same limit stands in two tables under different names, and they must agree for each
        // tank.
        EXPECT_EQ(ReadXml::All_Player_Datas[tankI].MaxAngle, Data::self->PlayerPropertys[tankI].MaxAngry);
    }
    // The album steps through the ids by one, and shows diamonds first.
    int expectedId = UDataCard::MIN_ID;
    for (const UDataCard& card : UDataManager::Find<UDataCard>()) {
        EXPECT_EQ(card.id, expectedId++);
        EXPECT_EQ(card.cardRewardID, "1_2");
        EXPECT_EQ(MyDataSup::GetCardRewardData(card.id).Count(), 2);
    }
}

TEST_F(TablesTest, AFaultyXmlTableIsNamedAndKeepsWhatCameBefore) {
    // role_1 fills index 0. The note between the levels is skipped, so Hp becomes 3, 2.
    WriteContent("tables/AllDatas/RoleDatas/role_1.xml",
                 R"(<r MaxAngle="70" AngleAddWithCombo="1" MinDistanceOfTank="9"><level Hp="3" Damage="1"/><note/>
                    <level Hp="2" Damage="1"/></r>)");
    WriteContent("tables/AllDatas/WeaponDatas/Weapon_3.xml", R"(<w id="3.5" name=""/>)");
    Boot();
    EXPECT_TRUE(LogContains("AllDatas/WeaponDatas/Weapon_3 is damaged"));
    // Reading stops at the third weapon, whose id is no whole number. The two before it stay, and
    // the role tables are not affected.
    EXPECT_EQ(ReadXml::All_Weapon_Datas.Count(), 2);
    EXPECT_EQ(ReadXml::All_Player_Datas[5].MaxAngle, 70);
    EXPECT_THAT(ReadXml::All_Player_Datas[0].Hp, testing::ElementsAre(3, 2));
}

}  // namespace
