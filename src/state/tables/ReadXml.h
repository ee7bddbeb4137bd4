#pragma once

#include <string>

#include "engine/scene/Component.h"

// The lists of these records have one entry for each level.

/// The role table.
struct PlayerConfigue {
    List<int> Hp;
    List<int> Damage;
    int MaxAngle = 100;  // the full rage gauge; the HUD divides by it, also when the table is missing
    int AngleAddWithCombo = 0;
    float MinDistanceOfTank = 0;
};

/// One weapon table.
struct WeaponConfigue {
    int weaponI = 0;
    std::string name;
    List<int> Damage;
    List<float> AttackSpeed;
};

/// One skill table.
struct PlayerSkillConfigue {
    int costAngle = 0;
    float skillCD = 0;
    int playerSkillType = 0;
    List<int> Damage;
    List<float> StunTm;
    List<int> ShieldTm;
    List<int> ShieldReceiveDamage;
};

/// Loads the XML tables under "AllDatas".
class ReadXml : public Component {
public:
    /// The role records by tank index. A tank without one shares the first.
    struct RoleRecords : List<PlayerConfigue> {
        const PlayerConfigue& operator[](long tankI) const;
    };

    static inline Ref<ReadXml> self;
    static inline RoleRecords All_Player_Datas;
    static inline List<WeaponConfigue> All_Weapon_Datas;
    static inline List<PlayerSkillConfigue> All_PlayerSkill_Datas;

    /// Stops at the first faulty table, and logs its name.
    static void loadXML();

private:
    void OnCreate() override;
};
