#pragma once

#include <string>

#include "engine/render/sprites/Sprite.h"
#include "engine/scene/Component.h"

class Animator;
class Biont;
class Image;
class Text;

/// The speech bubble over a flier of the fly mode. It follows its speaker until its animation has played, or the
/// speaker is gone.
class FlyDialog : public Component {
public:
    enum class FlyDialogType { Zxa, Zxe, Zx, Zxo, Zxu, Zxi };

    Ref<Text> dialogTX;
    Ref<Image> dialogBG;
    Ref<Animator> dialogAni;
    List<std::string> dialogTexts;  // a line for each speaker
    List<Sprite> dialogBacks;       // three backs, shared out among the speakers
    Ref<Object> myTF;
    Ref<Image> dialogImg;
    Ref<Biont> parentBiont;

    void SetDialog(FlyDialogType type, Ref<Biont> speaker);

private:
    friend Registration<FlyDialog>;

    void OnCreate() override;
    void OnDisable() override { parentBiont = nullptr; }
    void Update() override;

    /// The point over the speaker's head, or its body centre.
    Vec3 SpeakerPoint() const;

    /// Places the bubble's tail at a pixel, and the bubble whole on the screen and clear of the counter.
    void PlaceAt(Vec3 onScreen);
};
