#pragma once

#include <string>

/// One countable thing that the player can hold. Its count and level are scrambled in memory as on disk.
class LItem {
public:
    static constexpr const char* KEY_COUNT = "itemNum";
    static constexpr const char* KEY_LEVEL = "itemLevel";

    int itemId = 0;
    std::string name;
    std::string description;
    std::string spriteName;
    bool isCopy = false;
    std::string tag;

    /// Reads the stored count and level: 0 and 1 if there are none.
    void Init();
    void Save() const;

    int Count() const;
    int Level() const;

    // These neither store nor announce the change.
    void SetCount(int count);
    void SetLevel(int level);

private:
    std::string CountStr;
    std::string LevelStr;
};
