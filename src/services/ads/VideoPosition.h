#pragma once

/// The advert slots: interstitials above 0, rewarded videos below. Their names are stored keys.
enum class VideoPosition {
    主界面插屏 = 1,
    选坦克界面插屏 = 2,
    选飞机界面插屏 = 3,
    选关卡界面插屏 = 4,
    结算界面插屏 = 5,
    卡片收集界面插屏 = 6,
    关卡介绍界面插屏 = 7,
    寻宝界面插屏 = 8,
    坦克界面免费钻石 = -1,
    飞机界面免费钻石 = -2,
    货币不足页面获得对应货币 = -3,
    视频复活 = -4,
    关卡结算双倍奖励 = -5,
    关卡界面免费钻石 = -6,
    卡片界面双倍领取 = -7,
    修复界面免费金币 = -8,
    免费升级 = -9,
    商城免费钻石 = -10,
    视频礼包 = -11,
    钻石会员 = -12,
    无敌阿墨礼包 = -13,
};
