// The click routers of the chapter screen and the goal screens.

#include "engine/reflect/Register.h"
#include "flow/boot/InitSet.h"
#include "framework/ui/ClickRouter.h"
#include "menus/chapters/ChaptersMap.h"
#include "menus/chapters/GoalPush.h"
#include "menus/chapters/GoalScreen.h"
#include "menus/chapters/PanelSelectChapter.h"
#include "menus/chapters/PushRoleShow.h"
#include "menus/chapters/pushBtnContrl.h"
#include "state/Data.h"

/// Routes the buttons of the chapter screen on the same object.
class BtnControlSelectChapter : public ClickRouter {
public:
    Ref<Object> btnStart;
    Ref<Object> btnBack;
    Ref<Object> btnTank;
    Ref<Object> btnPlane;
    Ref<Object> btnLeft;
    Ref<Object> btnRight;
    Ref<Object> btnFindTreasure;
    Ref<Object> btnVip;
    Ref<Object> btnEndless;
    Ref<Object> btnChallenge;  // takes its own clicks

private:
    void OnCreate() override {
        // The screen is looked up once, and each handler keeps its own reference to it.
        const Ref<PanelSelectChapter> screen = Get<PanelSelectChapter>();
        Route(
            btnStart, [screen] { screen->BtnStart(); }, ClickSound::Click);
        Route(btnBack, [screen] { screen->BtnBack(); });
        Route(btnTank, [screen] { screen->BtnSelectTank(); });
        Route(btnPlane, [screen] { screen->BtnSelectPlane(); });
        // The map is read from the screen at the press, not when the routes are made, so it need
        // not be set when this object is created.
        Route(btnLeft, [screen] { screen->chapterMap->BtnLeft(); });
        Route(btnRight, [screen] { screen->chapterMap->BtnRight(); });
        Route(btnFindTreasure, [screen] { screen->BtnFindTreasure(); });
        Route(btnVip, [screen] { screen->BtnVip(); });
        Route(btnEndless, [screen] { screen->BtnEndLessGoal(); });
    }

    void OnEnable() override {
        // The button stays visible when there is no InitSet; it is hidden only if one exists and
        // asks for that.
        btnFindTreasure->SetActive(!(InitSet::self && InitSet::self->BeDisappearLottery));
        // Index 0 is the first chapter, so the challenge button is absent there. The test runs
        // only on enabling, so a selection changed while the screen is up does not update the
        // button.
        btnChallenge->SetActive(Data::self && Data::self->selectChapterI > 0);
    }

    // Nothing is held back here; the map itself ignores page presses while it scrolls.
    bool TakesClicks() const override { return true; }
};

/// Routes the buttons of the goal screen on the same object.
class GoalRouter : public ClickRouter {
public:
    Ref<Object> btnStart;
    Ref<Object> btnBack;
    Ref<Object> btnUnLock;
    Ref<Object> btnUpLv;
    Ref<Object> btnRepair;

private:
    void OnCreate() override {
        const Ref<GoalScreen> screen = Get<GoalScreen>();
        // Unlike the screen's own members, this chain is followed at creation, so goalPush and its
        // pushRoleShow must already be set by then. The handlers keep the object found here, and
        // replacing it later would not reach them.
        const Ref<pushBtnContrl> offer = screen->goalPush->pushRoleShow->pushBtnContrl;
        Route(
            btnStart, [screen] { screen->BtnStart(true, true); }, ClickSound::Click);
        Route(btnBack, [screen] { screen->BtnBack(); });
        // The three offer buttons bypass the screen and act on the showcase's controls directly.
        Route(btnUnLock, [offer] { offer->BtnUnLock(); });
        Route(btnUpLv, [offer] { offer->BtnUpLv(); });
        Route(btnRepair, [offer] { offer->BtnRepair(); });
    }

    // Clicks wait until the screen's intro has popped in the start button, which is when isClick
    // turns true. Read afresh at each call, it also closes the buttons again when the intro is
    // replayed.
    bool TakesClicks() const override { return Get<GoalScreen>()->isClick; }
};

// The two goal screens share the routes and fields of GoalRouter and differ only in the name they
// are registered under.
class BtnControlLevelGoal : public GoalRouter {};
class BtnControlLevelGoalEndLess : public GoalRouter {};

REGISTER(BtnControlSelectChapter, ClickRouter,
         FIELDS(btnStart, btnBack, btnTank, btnPlane, btnLeft, btnRight, btnFindTreasure, btnVip, btnEndless,
                btnChallenge));
REGISTER(GoalRouter, ClickRouter, FIELDS(btnStart, btnBack, btnUnLock, btnUpLv, btnRepair));
REGISTER(BtnControlLevelGoal, GoalRouter);
REGISTER(BtnControlLevelGoalEndLess, GoalRouter);
