/*
 * Loads a table of screen ids and names once, at creation, and keeps a stack of the open screens.
 * An opening screen pushes its id and a closing one pops the stack, while lookups turn an id into
 * its table row. A lookup by an unknown number falls back on the main menu's row, so the table
 * must hold that row.
 */
#include "framework/ui/UIPathMgr.h"

#include "engine/content/Content.h"
#include "engine/platform/Xml.h"
#include "engine/reflect/Register.h"
#include "framework/base/WDebug.h"

ENUM(UIPathEnum, NONE, Path_MainMenu, Path_SelectTank, Path_SelectPlane, Path_SelectChapter, Path_TankUpdate,
     Path_PlaneUpdate, Path_GamePanel, Path_ChapteLogal, Path_Update, Path_Vip, Path_Shop, Path_Lucky, Path_LuckyGet,
     Path_BuyEnergy, Path_Success, Path_Fail, Path_GameRelive, Path_RepairTip, Path_Repair, Path_SevenLogin,
     Path_BuyRole, Path_Vip1, Path_Vip2, Path_CJHT, Path_WDBwe, Path_ZqLW, Path_TryRole, Path_YSQ, Path_Month,
     Path_Lottery, Path_EndLessLogal, Path_EndLessSupply, Path_EndLessSettle);
REGISTER(UIPathMgr, Component, STATE(Instance, uiPath));

namespace {

constexpr std::string_view kTable = "AllDatas/FormId";

/// A fault throws, and leaves the entries before it in `paths`.
void ReadPaths(std::map<int, PathData>& paths) {
    const Xml table = Xml::Parse(Content::Table(kTable).value_or(""));
    if (table.name != "ArrayOfItem") {
        throw XmlError("the root is not ArrayOfItem");
    }
    for (const Xml& item : table.children) {
        const PathData path{item.Child("itemId").AsInt(), item.Child("name").text};
        // emplace refuses a second row with the same id, so the first one stays and the reading
        // ends there.
        if (!paths.emplace(path.itemId, path).second) {
            throw XmlError(fmt::format("the id {} is repeated", path.itemId));
        }
    }
}

}  // namespace

void UIPathMgr::OnCreate() {
    Instance = this;
    try {
        ReadPaths(pathDataList);
    } catch (const XmlError& error) {
        WDebug::WLogError(kTable, error.what());
    }
}

void UIPathMgr::ChangeUIPath(UIPathEnum pathEnum, bool open) {
    if (open) {
        uiPath.Add(pathEnum);
    } else if (!uiPath.empty()) {
        // Guarded above, because pop_back on an empty list is not allowed.
        uiPath.pop_back();
    }
}

const PathData& UIPathMgr::GetPath(int path) const {
    return pathDataList.contains(path) ? pathDataList.at(path) : GetPath(UIPathEnum::Path_MainMenu);
}
