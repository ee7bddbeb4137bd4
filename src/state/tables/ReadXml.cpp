/*
 * Fills the static role, weapon and skill lists from numbered XML tables. LoadAll runs LoadFamily
 * for each list, and a Read function turns each table into one record: attributes of the root
 * become single values, and those of the level elements become lists. Faults travel as
 * ContentError; loadXML logs them, while the content check lets them pass to its caller.
 */
#include "state/tables/ReadXml.h"

#include "engine/content/Content.h"
#include "engine/content/ContentCheck.h"
#include "engine/core/Log.h"
#include "engine/platform/Xml.h"
#include "engine/reflect/Register.h"

REGISTER(ReadXml, Component, STATE(self), CALLS(loadXML));

namespace {

/// One attribute of every <level>.
template <class T, class Parsed>
List<T> Column(const Xml& root, Parsed (Xml::*read)(std::string_view) const, std::string_view attribute) {
    List<T> values;
    // Elements with other names are skipped and the file's order is kept, so index 0 belongs to
    // the first level element.
    for (const Xml& child : root.children) {
        if (child.name == "level") {
            // The stored type may differ from the one that is read: StunTm is read as an int and
            // kept as a float.
            values.Add(static_cast<T>((child.*read)(attribute)));
        }
    }
    return values;
}

List<int> IntColumn(const Xml& root, std::string_view attribute) {
    return Column<int>(root, &Xml::IntAttribute, attribute);
}

PlayerConfigue ReadRole(const Xml& root) {
    return {
        .Hp = IntColumn(root, "Hp"),
        .Damage = IntColumn(root, "Damage"),
        .MaxAngle = root.IntAttribute("MaxAngle"),
        .AngleAddWithCombo = root.IntAttribute("AngleAddWithCombo"),
        .MinDistanceOfTank = static_cast<float>(root.IntAttribute("MinDistanceOfTank")),
    };
}

WeaponConfigue ReadWeapon(const Xml& root) {
    return {
        .weaponI = root.IntAttribute("id"),
        .name = root.Attribute("name"),
        .Damage = IntColumn(root, "hurt"),
        .AttackSpeed = Column<float>(root, &Xml::FloatAttribute, "attack_speed"),
    };
}

PlayerSkillConfigue ReadSkill(const Xml& root) {
    return {
        .costAngle = root.IntAttribute("costAngle"),
        .skillCD = root.FloatAttribute("skillCD"),
        .playerSkillType = root.IntAttribute("SkillType"),
        .Damage = IntColumn(root, "Damage"),
        .StunTm = Column<float>(root, &Xml::IntAttribute, "StunTm"),
        .ShieldTm = IntColumn(root, "ShieldTm"),
        .ShieldReceiveDamage = IntColumn(root, "ShieldReceiveDamage"),
    };
}

/// The tables PREFIX1 to PREFIXcount.
template <class Record>
void LoadFamily(List<Record>& records, std::string_view prefix, int count, Record (*read)(const Xml&)) {
    // Clearing first makes a repeated load replace the records instead of adding to them. If the
    // third weapon table fails, the first two stay in the list.
    records.clear();
    // Tables count from 1 and the list from 0, so Weapon_1 becomes record 0.
    for (int n = 1; n <= count; ++n) {
        const std::string name = fmt::format("{}{}", prefix, n);
        const std::optional<std::string> text = Content::Table(name);
        if (!text) {
            throw ContentError(fmt::format("the table {} is missing", name));
        }
        try {
            records.Add(read(Xml::Parse(*text)));
        } catch (const XmlError& error) {
            // The parser's error is rethrown as a ContentError, which adds the table's name and is
            // the one type that loadXML catches.
            throw ContentError(fmt::format("the table {} is damaged: {}", name, error.what()));
        }
    }
}

void LoadAll() {
    constexpr int kWeaponCount = 5;
    constexpr int kSkillCount = 3;
    LoadFamily(ReadXml::All_Player_Datas, "AllDatas/RoleDatas/role_", 1, ReadRole);
    LoadFamily(ReadXml::All_Weapon_Datas, "AllDatas/WeaponDatas/Weapon_", kWeaponCount, ReadWeapon);
    LoadFamily(ReadXml::All_PlayerSkill_Datas, "AllDatas/SkillDatas/Skill_", kSkillCount, ReadSkill);
}

// The name passed in is ignored: the check loads all three families.
const ContentCheck kTableCheck("tables/AllDatas", ".xml", [](const std::string&) { LoadAll(); });

}  // namespace

const PlayerConfigue& ReadXml::RoleRecords::operator[](long tankI) const {
    static const PlayerConfigue kWithoutTable;
    // With one role record loaded, tank 3 gets record 0. The call is to at(), since the index
    // operator would call this function again.
    return empty() ? kWithoutTable : at(HasIndex(tankI) ? tankI : 0);
}

void ReadXml::OnCreate() {
    self = this;
    loadXML();
}

void ReadXml::loadXML() {
    try {
        LoadAll();
    } catch (const ContentError& error) {
        Log::Error("{}", error.what());
    }
}
