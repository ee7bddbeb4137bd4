// The click routers of the result screens.

#include "engine/reflect/Register.h"
#include "framework/ui/ClickRouter.h"
#include "hud/results/PanelEndLessSettle.h"
#include "hud/results/SettleBtnContrl.h"

/// Routes the buttons that every result screen has, to the screen on the same object.
class ResultRouter : public ClickRouter {
public:
    Ref<Object> btnUnLock;
    Ref<Object> btnUpLV;
    Ref<Object> btnRepair;
    Ref<Object> btnNext;

protected:
    void OnCreate() override {
        Route(btnNext, [this] { Screen().BtnNext(); });
        Route(btnUnLock, [this] { Screen().settleBtnContrl->BtnUnLock(); });
        Route(btnUpLV, [this] { Screen().settleBtnContrl->BtnUpdateLv(); });
        Route(btnRepair, [this] { Screen().settleBtnContrl->BtnRepair(); });
    }

    ResultScreen& Screen() const { return *Get<ResultScreen>(); }

private:
    bool TakesClicks() const override { return Screen().canClick; }
};

class BtnControlGameSuccess : public ResultRouter {};

/// The router of the fail screen.
class BtnControlGameFail : public ResultRouter {
public:
    Ref<Object> btnVip;

private:
    void OnCreate() override {
        ResultRouter::OnCreate();
        Route(btnVip, [this] { Screen().BtnVip(); });
    }
};

/// The router of an endless run's result screen.
class BtnControlEndLessSettle : public ResultRouter {
public:
    Ref<Object> btnBack;

private:
    void OnCreate() override {
        ResultRouter::OnCreate();
        Route(btnBack, [this] { Get<PanelEndLessSettle>()->BtnHome(); });
    }
};

REGISTER(ResultRouter, ClickRouter, FIELDS(btnUnLock, btnUpLV, btnRepair, btnNext));
REGISTER(BtnControlGameSuccess, ResultRouter);
REGISTER(BtnControlGameFail, ResultRouter, FIELDS(btnVip));
REGISTER(BtnControlEndLessSettle, ResultRouter, FIELDS(btnBack));
