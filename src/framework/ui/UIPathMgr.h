#pragma once

#include <map>
#include <string>

#include "engine/scene/Component.h"

/// The ids by which logs name the screens.
enum class UIPathEnum {
    NONE,
    Path_MainMenu,
    Path_SelectTank,
    Path_SelectPlane,
    Path_SelectChapter,
    Path_TankUpdate,
    Path_PlaneUpdate,
    Path_GamePanel,
    Path_ChapteLogal,
    Path_Update,
    Path_Vip,
    Path_Shop,
    Path_Lucky,
    Path_LuckyGet,
    Path_BuyEnergy,
    Path_Success,
    Path_Fail,
    Path_GameRelive,
    Path_RepairTip,
    Path_Repair,
    Path_SevenLogin,
    Path_BuyRole,
    Path_Vip1,
    Path_Vip2,
    Path_CJHT,
    Path_WDBwe,
    Path_ZqLW,
    Path_TryRole,
    Path_YSQ,
    Path_Month,
    Path_Lottery,
    Path_EndLessLogal,
    Path_EndLessSupply,
    Path_EndLessSettle,
};

/// A screen's id and name.
struct PathData {
    int itemId = 0;
    std::string itemName;
};

/// Knows through which screens the player has come.
class UIPathMgr : public Component {
public:
    static inline Ref<UIPathMgr> Instance;

    List<UIPathEnum> uiPath;  // the open screens, oldest first

    /// Closing removes the newest entry, whichever screen it names.
    void ChangeUIPath(UIPathEnum pathEnum, bool open);

    const PathData& GetPath(UIPathEnum pathEnum) const { return pathDataList.at(static_cast<int>(pathEnum)); }

    /// The main menu for an unknown id.
    const PathData& GetPath(int path) const;
    const PathData& GetCurPath() const { return GetPath(uiPath.Last()); }

private:
    void OnCreate() override;

    std::map<int, PathData> pathDataList;
};
