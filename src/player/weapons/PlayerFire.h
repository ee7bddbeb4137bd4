#pragma once

#include "engine/audio/AudioClip.h"
#include "engine/scene/Component.h"

/// A gun that fires pooled bullets at a fixed rate for as long as it is shown.
class PlayerFire : public Component {
public:
    enum class TiltType { Normal, Special };

    /// One kind of bullet that the gun fires.
    struct BulletType {
        Ref<Object> BulletObj;
        Ref<Object> Point;       // where it starts when all kinds are fired together
        float creatMutiple = 0;  // its share of the shots otherwise
        bool isCanTitle = false;
        float titleAngle = 0;  // its tilt when it starts in the outer strip of the band
        TiltType titleType = TiltType::Normal;
    };

    bool isMoreBulletCreat = false;  // each shot fires every entry, not one picked by weight
    List<BulletType> Bullets;
    Ref<Object> FirePoint;
    Ref<Object> FireEffect;  // shown at each shot; it hides itself
    AudioClip AttackAudioClip;

    // The band in which bullets start: half its height, its depth, and the height of its outer strip.
    float bulletCreatRadius = 0;
    float bulletCreatRadiusZ = 0;
    float bulletCreatTitleHeigh = 0;

    float delayTm = 0;  // seconds until the first shot
    float CurFireCD = 0.05f;

    // Bursts
    bool IsSecondShootType = false;
    int SecondShootNum = 0;
    float SecondShootIntervalTm = 0;

    // The sweep of the pitch, in degrees
    bool beChangeRotate = false;
    float minChangeAngle = 0;
    float maxChangeAngle = 0;
    float changeAngleSpeed = 0;
    float maxAngleX = 45;  // no bullet starts steeper downward than this

private:
    friend Registration<PlayerFire>;

    void OnLoaded(const Json& source) override;
    void OnEnable() override;
    void Update() override;

    void UpdateBurst();
    void UpdateChangelAngle();
    void Shoot();
    int getBulletType() const;
    void creatBullet(int num, const Object& oriPos);
    Vec3 DrawStartOffset(const BulletType& type) const;
    Quat StartRotation(const BulletType& type, const Object& oriPos, float height) const;

    float tempFireCd = 0;
    float CurSecondIntervalTm = 0;
    int CurSecondShootNum = 0;
    float curChangeAngle = 0;
    bool beAngleAdd = false;
};
