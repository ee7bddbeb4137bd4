#pragma once

#include <optional>
#include <string>

#include "engine/core/List.h"

/// Where a gift may be pushed.
enum class GiftBoxPathEnum { Path_LoginClose = 1, Path_SelectTank, Path_SelectPlane, Path_SelectChapter, Path_Settle };

enum class GiftBoxEnum {
    Gift_NULL,
    钻石VIP,
    黄金VIP,
    阿朵合体,
    阿墨合体,
    图哥礼物,
    阿墨支援礼包,
    金刚阿朵,
    龙神机甲,
    飞船阿墨,
    电玩阿墨,
    阿朵的开心红包,
    试玩结束后推送,
    双会员界面,
    包月礼包,
    岩甲小队礼包,
    迅铠机甲礼包,
};

/// Decides which offers are pushed at the player. The server's list of them is not kept, so it has no state, and only
/// the start-up setting `popUpPayment` turns any on.
class ShowGiftBox {
public:
    static void GetShowGiftBoxData(const std::string& /*data*/) {}

    /// The numbers of a text such as "3_2"; none unless it has an underscore.
    static std::optional<List<int>> getData(const std::string& str_data);

    static bool beShowGiftBox(GiftBoxPathEnum /*pathenum*/) { return false; }

    /// Whether the red packet is offered, and whether a role is offered after a win.
    static bool beShowGiftYSQBtn();
    static bool beShowTryRoleBuy();

    /// The path says which screen comes back after the tank pack.
    static void openGiftBox(GiftBoxEnum boxenum, GiftBoxPathEnum pathenum);
};
