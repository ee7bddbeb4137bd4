/*
 * Registers every advert slot's name for reflection; a slot added to the enum belongs here too.
 */
#include "services/ads/VideoPosition.h"

#include "engine/reflect/Register.h"

ENUM(VideoPosition, 主界面插屏, 选坦克界面插屏, 选飞机界面插屏, 选关卡界面插屏, 结算界面插屏, 卡片收集界面插屏,
     关卡介绍界面插屏, 寻宝界面插屏, 坦克界面免费钻石, 飞机界面免费钻石, 货币不足页面获得对应货币, 视频复活,
     关卡结算双倍奖励, 关卡界面免费钻石, 卡片界面双倍领取, 修复界面免费金币, 免费升级, 商城免费钻石, 视频礼包, 钻石会员,
     无敌阿墨礼包);
