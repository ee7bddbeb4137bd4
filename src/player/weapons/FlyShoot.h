#pragma once

#include "engine/audio/AudioClip.h"
#include "engine/scene/Component.h"
#include "player/HurtType.h"

class Biont;

/// Whether the sky's weapons hit what carries this collider.
bool IsEnemyTag(const Collider& other);

/// How a bullet of the sky flies: straight on, turned once toward a point, or turned toward it all the way.
enum class BulletPathEnum { ShootLine, ShootTrackStart, ShootTrackAlways };

struct BulletMovePath {
    BulletPathEnum pathEnum = BulletPathEnum::ShootLine;
    float moveSpeed = 0;
    float moveAspeed = 0;  // added to the speed each second
    Ref<Object> targetTF;
    Ref<Object> parentTF;  // what it moves
    Vec3 targetPos;        // taken from the target once, at the start
    float curMoveSpeed = 0;

    void SetStartMove(Ref<Object> parent, Ref<Object> target);
    void SetInit();
    /// One frame of the flight.
    void UpdateMove();
    void UpdateSpeed();
    void MoveShootLine();
    void MoveShootTrackStart() { MoveShootLine(); }
    void MoveShootTrackAlways();
};

/// The plane's gun in the sky. It fires volleys while shown: a bullet from each fire point, each of its own kind.
class FlyShoot : public Component {
public:
    enum class TiltType { Normal, Special };

    struct BulletType {
        Ref<Object> BulletObj;
        float creatMutiple = 0;  // its share of the picks
        bool isCanTitle = false;
        float titleAngle = 0;  // degrees, for bullets near the edge of the square
        TiltType titleType = TiltType::Normal;
    };

    List<BulletType> Bullets;
    List<Ref<Object>> FirePoint;
    float bulletCreatRadius = 0;      // half the square around a point in which bullets appear
    float bulletCreatTitleHeigh = 0;  // the square's rim, in which they are tilted
    int CurBulletNumber = 0;
    float delayTm = 0;  // before the first volley
    float CurFireCD = 0.05f;
    bool IsSecondShootType = false;  // fires in bursts
    int SecondShootNum = 0;
    float SecondShootIntervalTm = 0;
    float CurSecondIntervalTm = 0;
    int CurSecondShootNum = 0;
    float tempFireCd = 0;
    AudioClip AttackAudioClip;

    /// A weighted pick among the kinds.
    int getBulletType() const;
    void creatBullet(int num, const Object& oriPos);

private:
    friend Registration<FlyShoot>;

    void OnEnable() override;
    void Update() override;
};

/// A bullet of the plane's gun in the sky. It flies until it hits a flier.
class FlyShootBullet : public Component {
public:
    Ref<Object> bulletTF;  // a child, put straight after each flight
    Ref<Object> DeadEffect;
    HurtType hurtt = HurtType::NON;
    int attackDamage = 0;
    BulletMovePath movePath;
    float distanceCamera = 0;
    bool isSelfDamege = false;  // takes the plane's own damage
    int damageBase = 0;
    int damageAddWithLevel = 0;

    void AddBulletEffect(Biont& tfobj);

private:
    friend Registration<FlyShootBullet>;

    void OnCreate() override;
    void OnEnable() override;
    void OnDisable() override;
    void Update() override { movePath.UpdateMove(); }
    void OnTriggerEnter(Collider& other) override;

    Quat localRotation;
    Vec3 eulerAngles;
};
