#include "services/log/Logment.h"

#include "services/log/LLogPageManager.h"
#include "services/log/LLogSender.h"
#include "services/sdk/LTarvel.h"
#include "state/Data.h"
#include "state/items/ItemID.h"

namespace {

/// By page id, from 1.
const List<std::string> kPageNames = {
    "黄金vip界面",      "钻石vip界面",      "双vip界面",        "商店",           "阿朵坦克选择界面",
    "阿朵坦克升级界面", "阿墨飞机选择界面", "阿墨飞机升级界面", "关卡界面",       "体力购买界面",
    "寻宝界面",         "寻宝奖励界面",     "成功结算界面",     "失败结算界面",   "角色复活界面",
    "角色被动修复界面", "角色主动修复界面", "关卡开始目标界面", "面板升级子界面", "单个角色购买界面",
    "图哥的生日礼物",   "超级阿朵合体礼包", "无敌阿墨变身礼包", "阿朵的开心礼包", "开始界面"};

/// Null until the SDK is up.
LLogSender* Sender() {
    return LTarvel::Instance()->logSender.get();
}

}  // namespace

Logment& Logment::GetInstance() {
    static Logment instance;
    return instance;
}

void Logment::SetDeathLog(bool beWin, int getCoins, int distance) {
    if (LLogSender* sender = Sender()) {
        sender->sendPlayLog(beWin ? 1 : 0, Data::self->curReviveNum, distance, 0, ToInt(Data::self->passGameUseTime),
                            getCoins);
    }
}

void Logment::SetConsumeLog(int count, int forItemId, PayTypeEnum payType) {
    if (LLogSender* sender = Sender()) {
        sender->sendConsumeLog(count, ItemID::GetPayTypeItemId(payType),
                               LogData::Get(LPayReason::购买物品, forItemId, 1));
    }
}

void Logment::SendPageLog(bool bePage, const std::string& forPageName, const std::string& remark) {
    if (LLogSender* sender = Sender()) {
        sender->SendPageLog(bePage, GetTopPage(), forPageName, remark);
    }
}

std::string Logment::GetTopPage() const {
    const int index = LLogPageManager::Instance()->TopPageId() - 1;
    return kPageNames.HasIndex(index) ? kPageNames[index] : "";
}
