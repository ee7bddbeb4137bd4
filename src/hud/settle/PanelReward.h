#pragma once

#include "engine/animation/Tween.h"
#include "engine/render/sprites/Sprite.h"
#include "framework/ui/Panel.h"

class Button;
class Image;
class Text;
struct BossRewardData;

/// The reward for a won boss challenge: paid at once, multiplied by a spinning picture for a video, and the door to
/// another fight for another one.
class PanelReward : public Panel<PanelReward> {
public:
    static constexpr auto kPanelName = "PanelMultRewrd";

    List<Sprite> pieceSprite;      // the reward on even and odd fights of the day, then coins or diamonds in its place
    List<Sprite> scoreSprite;      // one for each of `nums`
    List<Ref<Image>> btnBgSprite;  // the multiply button's face while live, and after it was used
    Ref<Button> btnVideoChallengeAgain;
    Ref<Button> btnMult;
    Ref<Button> btnSure;
    Ref<Image> pieceImg;
    Ref<Image> scoreImg;
    Ref<Text> textCount;
    Sprite pieceTemp;  // the multiplier before the spin
    Ref<Object> tweenObj;

    List<int> nums{2, 3, 5, 8, 10, 15};  // where the spin can stop
    int MultiCount = 0;
    bool isSetDiamondReward = false;  // coins or diamonds replaced the first grant
    bool isMultReplaced = false;      // coins or diamonds replaced what the dial gives
    int startCount = 54;              // frames of the spin before its stop
    bool buttonsWait = false;         // for the spin, or on the way out

    void openPanel();

    void OnClickSure();
    void OnClickMultRewawrd();
    void OnClickChanllengeAgain();

    /// The row of today's reward.
    static const BossRewardData& Row();

private:
    void OnCreate() override;
    void OnLoaded(const Json& source) override;
    bool TakesDepth() const override { return false; }
    // The fight beneath goes on with nothing left in it.
    bool HoldsFight() const override { return true; }
    // The back key does nothing here, rather than pause the level behind the reward.
    void BtnBack() override {}

    void SetCardRewardCount();
    void Init();
    void SetChildActive(bool isLive);
    void SetReward();
    int GetNumIndex() const;
    Routine SetTween(int k);
    void SetCradMultReward();
    void ShowMultReward();
    void SetTextCount(int count);

    /// Grants the row's coins or diamonds and says so.
    static void GrantReplacement(const BossRewardData& row);
    static void ToastReplacement(const BossRewardData& row);

    Tween multTween;
};
