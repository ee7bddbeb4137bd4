/*
 * Moves a falling object down each frame until it touches the scene layer, then swaps the player's
 * tank for the one that the chapter's row names, deals with the partner, and recycles or destroys
 * itself. The tank goes first, and the steps after it work through Player::self, which must by
 * then be the new tank. The tank that was current is remembered in Data as tryLastPlayerI.
 */
#include "engine/physics/Collider.h"
#include "engine/reflect/Register.h"
#include "flow/boot/GamePlayers.h"
#include "framework/base/Tool.h"
#include "framework/pool/Pool.h"
#include "hud/GamePanel.h"
#include "player/plane/FollowC.h"
#include "player/tank/Player.h"
#include "player/tank/Player_CarAndRobot.h"
#include "state/Data.h"
#include "world/camera/CameraMgr.h"

/// The tank that a chapter lends. Both are indices.
struct ChapterNewPlayer {
    int chapterI = 0;
    int playerI = 0;
};

/// Falls onto the tank, and puts the trial tank in its place when it meets the ground.
class CreatNewPlayer : public Component {
public:
    Ref<Object> DeadEffect;  // left where the old tank stood
    List<ChapterNewPlayer> chapterNewPlayer;
    float MoveSpeed = 0;

private:
    static constexpr int kCrossoverChapter = 1;

    void Update() override { Owner().Translate(-kUp * MoveSpeed * Tool::deltaTime); }
    void OnTriggerEnter(Collider& other) override;

    int getPlayerId() const;
    void SwapTank();
    void PlaceTrialTank(Vec3 position) const;
    static void SwapPartner();
};

RECORD(ChapterNewPlayer, FIELDS(chapterI, playerI));
REGISTER(CreatNewPlayer, Component, FIELDS(DeadEffect, chapterNewPlayer, MoveSpeed));

// A chapter without a row gets tank 0. The result is also an index into GamePlayers' players, so
// each playerI in the table must be valid there.
int CreatNewPlayer::getPlayerId() const {
    const auto row = std::ranges::find(chapterNewPlayer, Data::self->selectChapterI, &ChapterNewPlayer::chapterI);
    return row == chapterNewPlayer.end() ? 0 : row->playerI;
}

void CreatNewPlayer::OnTriggerEnter(Collider& other) {
    // It may meet two pieces of ground at once.
    if (other.Layer() != Data::self->sceneLayer || !Owner().IsShown()) {
        return;
    }
    Data::self->beBtnDisable = false;
    if (Player::self) {
        SwapTank();
    }
    if (FollowC::self) {
        SwapPartner();
    }
    Pool::SetRecycleOrDestroy(Owner());
}

void CreatNewPlayer::SwapTank() {
    Data& data = *Data::self;
    if (getPlayerId() != Data::DragonID) {
        CameraMgr::self->shakeScreen(CameraMgr::ShakeType::shakeType1);
    }
    // Read before the old tank is destroyed, as both the effect and the new tank are put here.
    const Vec3 position = Player::self->Owner().Position();
    Player::self->Owner().Destroy();
    data.objectPool->SetSpawn(DeadEffect, position);
    PlaceTrialTank(position);
    Player::self->IsShiYong = true;
    // The exchange stores the old index and sets the new one in one step: going from tank 2 to
    // tank 5 leaves tryLastPlayerI at 2 and curPlayerI at 5.
    data.tryLastPlayerI = std::exchange(data.curPlayerI, getPlayerId());

    CameraMgr::self->SetFollowTarget(Player::self->Owner());
    if (FollowC::self) {
        FollowC::self->SetPlayerTarget(Player::self);
    }
    GamePanel::self->GetSkillCD();
    GamePanel::self->ShowTransfromBtn();
    Player::self->SetTryAudioClip();
}

// Uses the tank prepared in GamePlayers if there is one, and otherwise copies the chapter's tank
// from the list. Taking the prepared one clears tryGameObj, so it is used only once.
void CreatNewPlayer::PlaceTrialTank(Vec3 position) const {
    const Ref<Object> prepared = std::exchange(GamePlayers::self->tryGameObj, nullptr);
    if (!prepared) {
        GamePlayers::self->players[getPlayerId()]->Copy(position, kNoRotation);
        return;
    }
    prepared->Show();
    const Player_CarAndRobot& forms = *prepared->Get<Player_CarAndRobot>();
    // A prepared tank holds two forms; the trial starts in the robot form, with the car hidden.
    Player::self = forms.playerRobort;
    forms.playerRobort->Owner().Show();
    forms.playerCar->Owner().Hide();
    forms.playerRobort->Owner().SetPosition(position);
}

// In chapter index 1 a partner other than XunKaiFeiJiID leads to a call for that plane. In other
// chapters, or where the partner already is that plane, it is removed.
void CreatNewPlayer::SwapPartner() {
    if (Data::self->selectChapterI == kCrossoverChapter && FollowC::self->id != Data::XunKaiFeiJiID) {
        Data::self->CreatNewPlane(Data::XunKaiFeiJiID);
        return;
    }
    Object& partner = FollowC::self->Owner();
    partner.Hide();
    partner.Destroy();
}
