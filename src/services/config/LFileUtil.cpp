/*
 * Finds a configuration, unscrambles it if need be and gives the parsed root to a reader.
 * loadConfig first swaps the name through CheckReplaceFile, then tries the updated copy and after
 * it the shipped table. TryRead reports damage as false instead of throwing, which is what lets
 * the second copy have its turn.
 */
#include "services/config/LFileUtil.h"

#include "engine/content/Content.h"
#include "engine/core/Strings.h"
#include "engine/platform/Files.h"
#include "engine/reflect/Register.h"
#include "services/config/LPathConfig.h"
#include "services/log/LLog.h"
#include "state/storage/LMD5Code.h"

RECORD(LReplaceCfgItem, FIELDS(oriFileName, replacedFileName, enable));
REGISTER(LFileUtil, Component, FIELDS(replaceFiles));

namespace {

bool TryRead(const std::string& where, std::string_view text, const std::function<void(const Xml&)>& read) {
    text = Trim(text);
    const bool isScrambled = LMD5Code::IsEncoded(text);
    LLog::d(where + (isScrambled ? " 文件启用加密" : " 文件没有加密"));
    try {
        // An XmlError from the reader counts as damage too. The reader may therefore run twice,
        // and should change its target only after reading everything, as the list form does.
        read(Xml::Parse(isScrambled ? LMD5Code::Decode(text) : std::string(text)));
        return true;
    } catch (const XmlError& error) {
        LLog::e(fmt::format("{} is damaged: {}", where, error.what()));
        return false;
    }
}

}  // namespace

bool LFileUtil::loadConfig(const std::string& fileName, const std::function<void(const Xml&)>& read) {
    const std::string name = CheckReplaceFile(fileName);
    // The name "pay" gives /XML/pay.xml under the data folder here, and the table data/pay below.
    const std::string updatedPath = LPathConfig::getFilePath(ConfigType::XML, name, true);
    const std::optional<std::string> updated = Files::Read(updatedPath);
    if (updated && TryRead(updatedPath, *updated, read)) {
        return true;
    }
    const std::string table = "data/" + name;
    const std::optional<std::string> shipped = Content::Table(table);
    if (!shipped) {
        LLog::e(table + " is missing");
    }
    return shipped && TryRead(table, *shipped, read);
}

std::string LFileUtil::CheckReplaceFile(const std::string& fileName) {
    if (!self) {
        return fileName;
    }
    for (const LReplaceCfgItem& item : self->replaceFiles) {
        const bool isComplete = !item.oriFileName.empty() && !item.replacedFileName.empty();
        // The first enabled and complete match wins, and its result is not looked up again: with A
        // to B and B to C, A loads B.
        if (item.enable && isComplete && item.oriFileName == fileName) {
            LLog::d(fmt::format("replaceFile : {} to {}", fileName, item.replacedFileName));
            return item.replacedFileName;
        }
    }
    return fileName;
}
