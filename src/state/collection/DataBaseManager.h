#pragma once

#include "framework/base/Singletons.h"

/// Gives the card and partner managers their tables and saved lists, and stores those lists.
/// A saved list is matched to its table by the number of rows alone.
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
