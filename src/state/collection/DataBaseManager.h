#pragma once

#include "framework/base/Singletons.h"

/// Gives the card and partner managers their tables and saved lists, and stores those lists.
/// A saved list that has as many records as its table has rows is taken as it is; any other is matched to the table
/// by id.
class DataBaseManager : public WSingleMono<DataBaseManager> {
public:
    static constexpr const char* SaveCardListKey = "CardDataList";
    static constexpr const char* SavePartnerKey = "SavePartnerKey";

    static void InitReadData();

    static void ReadCardData();
    static void ResetCardData();
    static void SaveCardData();

    static void ReadPartnerData();
    static void ResetPartnerData();
    static void SavePartnerData();

private:
    void OnCreate() override { InitReadData(); }
};
