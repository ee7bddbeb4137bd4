#pragma once

#include "engine/scene/Component.h"
#include "services/ads/VideoPosition.h"

class Text;

enum class VideoUSE { 获得钻石, 获得金币 };

/// A button that pays coins or diamonds for a video. It hides itself when its slot has none.
class VideoBtn : public Component {
public:
    VideoPosition pos = VideoPosition::坦克界面免费钻石;
    VideoUSE videoUse = VideoUSE::获得钻石;
    int GetCount = 0;  // 0 for the usual amount

    void PlayVideo();

private:
    void OnEnable() override;
};

/// The button of an offer that is unlocked by a number of videos. It hides itself when its slot has none.
class VideoGiftBtn : public Component {
public:
    VideoPosition curGiftVideoPos = VideoPosition::钻石会员;
    Ref<Text> videoCountText;

    void ShowVideoInfo();

private:
    void OnEnable() override;
};
