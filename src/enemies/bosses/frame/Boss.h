#pragma once

#include "enemies/base/Enemy.h"
#include "flow/chapters/ChapterContrl.h"

/// The base of the ground bosses (see docs/content/bosses.md).
///
/// As it stands, a boss counts itself, enters under its own camera while the player waits, shows its hit points on
/// the HUD's bar, never flinches, and takes all monsters with it when it dies. A kind overrides what it does otherwise.
class Boss : public Enemy {
public:
    ChapterBossEnum bossEnum = ChapterBossEnum::Boss_钢铁破坏王;  // whose name the bar shows

    BossType bossType = BossType::Boss0;  // its key in the chapter's table
    int CurChapterBossHpOfOne = 0;        // one layer of the bar, unless that table says otherwise
    float HurtNumY = 2;                   // how far damage numbers stray from the middle of the body
    float HurtNumZ = 2;
    Ref<Object> BossCamera;  // shown during the entrance; may be empty

    void SetComeState() override;
    void SetReceiveAttack(int attack, Vec3 force, bool isCrit, HurtType hurtType, float debuffTm,
                          bool isSetDeadLine) override;
    bool GetIsCanBeAdsorption(Ref<Tornado> /*holder*/) override { return false; }

    /// Starts the fight: gives the player the tank and the view back, and closes the arena.
    virtual void EndEntrance();

protected:
    /// How far beyond the boss the arena ends.
    virtual float DoorDistance() const { return 15; }

    /// What a hit shows, apart from the bar.
    virtual void ShowHit(int attack, bool isCrit);

    /// At the hit that takes its last hit point.
    virtual void OnDefeated() { setDead(); }

    /// At any other hit that it takes.
    virtual void OnWounded(HurtType /*hurtType*/) {}

    void OnLoaded(const Json& source) override;
    void SubDisable() override;
    void setDead() override;
    Routine StartDead() override;

    /// The whole start of the entrance, for SubOnEnable. `reason` goes to the log.
    void StartEntrance(std::string_view reason);

    /// The part of it that needs no camera and no count: the bar, invincibility, the partner and the buttons.
    void TakeTheStage();

    void ShowBar() const;
    void SetEntranceCameraShown(bool isShown);

    /// Right after the last death effect has gone off.
    virtual void OnLastDeathEffect() {}
    virtual bool DeathShakesCamera() const { return true; }

    /// When the last death effect is over.
    virtual void EndDeath();
};
