#pragma once

#include <functional>
#include <string>

#include "engine/platform/Xml.h"
#include "engine/scene/Component.h"

/// Loads one configuration in place of another.
struct LReplaceCfgItem {
    std::string oriFileName;
    std::string replacedFileName;
    bool enable = true;
};

/// Loads the SDK's XML configurations, plain or scrambled: an updated copy from the player's folder if there is a sound
/// one, else the table "data/NAME". The component only holds the replacements; place it before the first load.
class LFileUtil : public Component {
public:
    List<LReplaceCfgItem> replaceFiles;

    /// Replaces `result` by one record for each child of the root. If no copy can be read, it logs the name, leaves
    /// `result` alone and answers false.
    template <class T>
    static bool loadConfig(const std::string& fileName, List<T>& result, T (*readRecord)(const Xml&)) {
        return loadConfig(fileName, [&](const Xml& root) {
            List<T> records;
            for (const Xml& child : root.children) {
                records.Add(readRecord(child));
            }
            result = std::move(records);
        });
    }

    /// `read` refuses a copy by throwing XmlError.
    static bool loadConfig(const std::string& fileName, const std::function<void(const Xml& root)>& read);

    static std::string CheckReplaceFile(const std::string& fileName);

private:
    void OnCreate() override { self = this; }

    static inline Ref<LFileUtil> self;
};
