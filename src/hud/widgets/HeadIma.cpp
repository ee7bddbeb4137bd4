/*
 * Copies the tank's state into the panel in each frame, so nothing has to report a change. Until a
 * tank exists, the panel keeps the start values set on enabling: the selected face, full hit
 * points and no anger.
 */
#include "engine/reflect/Register.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "player/tank/Player.h"
#include "state/Data.h"
#include "state/tables/ReadXml.h"

/// The face, the hit points and the anger of the tank in use.
class HeadIma : public Component {
public:
    Ref<Image> headIma;
    List<Sprite> headSprite;  // by tank index
    Ref<Image> curHpIma;
    Ref<Image> curAngleIma;
    Ref<Text> hpText;

private:
    void OnLoaded(const Json& source) override {
        // Faces are looked up by tank index without a range check, so the list must match the
        // number of tanks.
        if (headSprite.Count() != Data::MaxPlayer) {
            source.Fail("every tank needs a face");
        }
    }

    void OnEnable() override {
        headIma->sprite = headSprite[Data::self->curPlayerI];
        curHpIma->SetFillAmount(1);
        curAngleIma->SetFillAmount(0);
    }

    void Update() override {
        if (!Player::self) {
            return;
        }
        const Player& tank = *Player::self;
        const int fullAnger = ReadXml::All_Player_Datas[Data::self->curPlayerI].MaxAngle;
        headIma->sprite = headSprite[tank.id];
        // The casts keep the fraction: 30 of 40 hit points fill 0.75 of the bar.
        curHpIma->SetFillAmount(static_cast<float>(tank.curHp) / static_cast<float>(tank.maxHp));
        curAngleIma->SetFillAmount(static_cast<float>(tank.curAngry) / static_cast<float>(fullAnger));
        // Damage can take the hit points below zero; -5 of 100 reads 0/100.
        hpText->SetText(fmt::format("{}/{}", std::max(tank.curHp, 0), tank.maxHp));
    }
};

REGISTER(HeadIma, Component, FIELDS(headIma, headSprite, curHpIma, curAngleIma, hpText));
