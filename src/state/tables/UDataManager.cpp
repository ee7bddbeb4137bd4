/*
 * Loads the tables of the CFG folder into one shared list and finds rows in it by id. Lookups
 * reach the list through Tables(), which loads it at first use, whereas ParseConfig writes to it
 * directly.
 */
#include "state/tables/UDataManager.h"

#include "engine/content/Content.h"
#include "engine/content/ContentCheck.h"
#include "engine/reflect/ClassInfo.h"
#include "framework/utility/VeskoLog.h"

namespace {

constexpr const char* kFolder = "tables/CFG";

/// It lies among the tables, but the payment code reads it.
constexpr const char* kPayTable = "UDatapayConfig";

void LoadTable(const std::string& name) {
    if (name != kPayTable) {
        UDataManager::ParseConfig(name, Content::Table("CFG/" + name).value_or(""));
    }
}

const ContentCheck kTableCheck(kFolder, ".json", LoadTable);

}  // namespace

void UDataManager::Initialize() {
    // The flag is set before loading, so faulty tables are not tried again until Forget clears it.
    if (std::exchange(HasIntialized, true)) {
        VeskoLog::Error("已经初始化过数据了");
        return;
    }
    for (const std::string& name : Content::Names(kFolder, ".json")) {
        // The try block sits inside the loop, so one faulty table does not keep the rest from
        // loading.
        try {
            LoadTable(name);
        } catch (const ContentError& error) {
            VeskoLog::Error(fmt::format("解析配置文件 {}出错 => {}", name, error.what()));
        }
    }
}

void UDataManager::Forget() {
    // Row pointers that GetValueById handed out must not be used after this.
    Datas.clear();
    HasIntialized = false;
}

void UDataManager::ParseConfig(const std::string& name, std::string_view text) {
    const ClassInfo* type = ClassInfo::Find(name);
    if (!type || !type->IsA(typeid(UDataBase))) {
        return;
    }
    // Parsing comes before the list is touched, so an exception leaves an earlier table of that
    // name in place.
    Table table{name, UDataParser(*type).LoadConfig(text, fmt::format("{}/{}.json", kFolder, name))};
    const auto earlier = std::ranges::find(Datas, name, &Table::name);
    if (earlier == Datas.end()) {
        Datas.Add(std::move(table));
    } else {
        *earlier = std::move(table);
    }
}

const UDataBase* UDataManager::GetValueById(int id) {
    // If two tables share an id, the one loaded first wins; replacing a table keeps its position.
    for (const Table& table : Tables()) {
        if (const UDataBase* row = table.RowWithId(id)) {
            return row;
        }
    }
    return nullptr;
}

const UDataBase* UDataManager::Table::RowWithId(int id) const {
    const auto found = std::ranges::find(rows, id, &UDataBase::id);
    return found == rows.end() ? nullptr : found->get();
}

const List<UDataManager::Table>& UDataManager::Tables() {
    if (!HasIntialized) {
        Initialize();
    }
    return Datas;
}

const UDataManager::Table* UDataManager::FindTable(std::string_view name) {
    const List<Table>& tables = Tables();
    const auto found = std::ranges::find(tables, name, &Table::name);
    return found == tables.end() ? nullptr : &*found;
}
