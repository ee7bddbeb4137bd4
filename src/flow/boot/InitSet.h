#pragma once

#include <string>

#include "engine/scene/Component.h"

enum class BuildChannnel { Nomal, QH_360, BaiDu, UUC, MiGu };

/// The start-up settings and developer switches. A level that is started on its own has none.
class InitSet : public Component {
public:
    static inline Ref<InitSet> self;

    bool beClearAllData = false;  // empties the store at every start
    bool beCancleTeach = false;   // skips the tutorial
    bool beCancleDialog = false;  // skips the story
    bool passAllChapter = false;
    bool popUpPayment = false;  // turns on every offer that the server's switches control
    bool beUnTryRole = false;   // no trial offers
    bool showGift = false;      // hands showGiftStr to the gift boxes at start
    std::string showGiftStr;
    bool BeDisappearLottery = false;
    BuildChannnel buildChannel = BuildChannnel::Nomal;
    int SetChapterI = 0;     // above 0: the number of open chapters
    bool beCheckCD = false;  // the redeem button sends cdKey at once
    std::string cdKey;
    int LimitLuckNum = 0;  // draws a day; 0 for no limit
    bool isAllowNormal = false;
    bool isAllowError = false;
    bool isAllowWarning = false;
    bool isDemo = false;  // progress is never raised

private:
    void OnCreate() override;
    void Start() override;

    void InitDebugParm() const;
};
