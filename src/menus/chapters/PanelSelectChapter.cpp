/*
 * Runs the chapter map and the ways out of it. openPanel builds the map, then places the finger,
 * the red packet and a gift offer in that order. A chosen chapter goes through ShowGoalOf, which
 * stores it in Data before the goal screen reads it. The goal screens open over the map, while the
 * hub buttons close it first.
 */
#include "menus/chapters/PanelSelectChapter.h"

#include "engine/reflect/Register.h"
#include "flow/teach/PanelTeach.h"
#include "flow/teach/TeachMgr.h"
#include "menus/chapters/ChapterItem.h"
#include "menus/chapters/ChaptersMap.h"
#include "menus/chapters/PanelLevelGoal.h"
#include "menus/chapters/PanelLevelGoalEndLess.h"
#include "menus/hubs/PanelSelectPlane.h"
#include "menus/hubs/PanelSelectTank.h"
#include "services/ads/VideoPlayerManager.h"
#include "services/log/Logment.h"
#include "shop/gifts/BtnYSQ.h"
#include "shop/gifts/PanelGiftYSQ.h"
#include "shop/gifts/ShowGiftBox.h"
#include "state/Data.h"

RECORD(ChapterBtnType, FIELDS(targetType, chapterImg));
REGISTER(PanelSelectChapter, StackedPanel, FIELDS(btnStartTF, chapterMap, btnYSQTF, chapterImgType), STATE(self),
         CALLS(BtnYSQ), CALL_AS("OpenPanel", [] { PanelSelectChapter::OpenPanel(false); }));

void PanelSelectChapter::PointAtStart() {
    if (ChapterItem::NextChapterI() == 0) {
        PanelTeach::PointBeside(btnStartTF, TeachFingerDic::F_LeftDown);
    }
}

void PanelSelectChapter::openPanel(bool isCJQv) {
    chapterMap->InitChapters();
    Owner().Show();
    VideoPlayerManager::PlayVideoAds(VideoPosition::选关卡界面插屏);
    PointAtStart();
    ShowRedPacket();
    // Comes last because ShowRedPacket may just have opened a lesson, and the gift box is skipped
    // while one is up.
    if (!PanelTeach::bePanelActive() && !isCJQv) {
        ShowGiftBox::beShowGiftBox(GiftBoxPathEnum::Path_SelectChapter);
    }
}

void PanelSelectChapter::ShowRedPacket() {
    // The global qualifier is needed, since the method BtnYSQ hides the component class of that
    // name.
    const bool isOffered = btnYSQTF->Get<::BtnYSQ>()->beShowYSQBtn;
    const bool needsLesson = isOffered && !TeachMgr::CheckTeachOver(TeachEnum::Teach_YSQ);
    // Shown here only once its lesson is over; until then the hidden button is handed to the
    // lesson below.
    btnYSQTF->SetActive(isOffered && !needsLesson);
    if (needsLesson) {
        PanelTeach::OpenPanel(TeachEnum::Teach_YSQ, btnYSQTF, ChapterItem::NextChapterI());
    }
}

void PanelSelectChapter::ShowGoalOf(int chapterI) {
    // Must come before OpenPanel, as the goal panel reads its rewards and its level from this
    // index and not from its argument.
    Data::self->selectChapterI = chapterI;
    Data::self->SetSaveData();
    PanelLevelGoal::OpenPanel(chapterI);
}

void PanelSelectChapter::BtnStart() {
    PanelTeach::SetFreeTeach(nullptr, {}, false, TeachFingerDic::F_RightDown);
    ShowGoalOf(ChapterItem::NextChapterI());
    Data::self->endlessMode = false;
}

void PanelSelectChapter::BtnBack() {
    Logment::GetInstance().SendPageLog(false, "返回按钮", "阿墨飞机选择界面");
    exitPanel();
    PanelSelectPlane::OpenPanel(false, false, false, false);
}

void PanelSelectChapter::BtnSelectTank() {
    exitPanel();
    PanelSelectTank::OpenPanel(true, false, false, false);
}

void PanelSelectChapter::BtnSelectPlane() {
    exitPanel();
    PanelSelectPlane::OpenPanel(true, false, false, false);
}

void PanelSelectChapter::BtnFindTreasure() {
    // Without the qualifier this would call itself.
    RoleHub::BtnFindTreasure();
}

void PanelSelectChapter::BtnVip() {
    RoleHub::BtnVip();
}

void PanelSelectChapter::BtnYSQ() {
    PanelTeach::SetEndTeach(TeachEnum::Teach_YSQ);
    PanelGiftYSQ::OpenPanel({});
}

void PanelSelectChapter::BtnEndLessGoal() {
    // A lesson panel that is not active still counts if its lesson is the endless one. The null
    // test has to stay ahead of teachEnum.
    if (PanelTeach::bePanelActive() || (PanelTeach::self && PanelTeach::self->teachEnum == TeachEnum::Teach_EndLess)) {
        PanelTeach::SetEndTeach(TeachEnum::Teach_EndLess);
    }
    // Energy is not checked here but when start is pressed on the goal screen.
    PanelLevelGoalEndLess::OpenPanel();
}
