/*
 * Runs texts through the JSON, expression, XML, archive and reward readers and checks what comes
 * back. Each part pairs a seed function with a Try function and joins them, with a list of
 * fragments, in a FuzzTarget. A Try function returns whether a reader took the input, and throws
 * FuzzFinding when a result breaks a rule, such as a round trip that changes the value.
 * ContentError and XmlError count as ordinary refusals where they are caught; other exceptions
 * pass on to the caller.
 */
#include "engine/content/Content.h"
#include "engine/content/Expression.h"
#include "engine/core/Strings.h"
#include "engine/platform/Compression.h"
#include "engine/platform/Files.h"
#include "engine/platform/Xml.h"
#include "playtest/fuzz/Fuzz.h"
#include "services/ads/qix/Receivers.h"
#include "services/sdk/SdkAnswers.h"
#include "services/sdk/ServerReward.h"
#include "tests/support/ZipOf.h"

namespace {

// Caps how much of a written text a finding quotes; substr takes a shorter text whole.
constexpr std::size_t kLongestQuote = 200;

// Serves twice: as the seeds of the JSON target, and as the texts that ExpressionSeeds searches
// for expressions.
std::vector<std::string> AllContentJson() {
    std::vector<std::string> texts;
    for (const char* folder :
         {"scenes", "templates", "panels", "models", "animators", "sounds", "materials", "config"}) {
        const std::vector<std::string> some = ContentTexts(folder, ".json");
        texts.insert(texts.end(), some.begin(), some.end());
    }
    return texts;
}

std::vector<std::string> TableXml() {
    std::vector<std::string> texts = ContentTexts("tables", ".xml");
    // This entry must stay last, because ArchiveSeeds takes TableXml().back() as its settings
    // file. It also keeps the list from being empty, which back() needs.
    texts.push_back(
        R"(<?xml version="1.0" encoding="utf-8"?><map><int name="coins" value="5" /><string name="a">&lt;b&gt;</string></map>)");
    return texts;
}

// JSON: what Dump writes reads back as the same value, and so is written the same again.

bool TryJson(Playtest&, const std::string& text) {
    // The parsed value is dropped: this call only shows that Parse refuses bad text with
    // ContentError and nothing else. The verdict comes from TryParse below.
    try {
        Json::Parse(text);
    } catch (const ContentError&) {
    }
    const std::optional<Json> parsed = Json::TryParse(text);
    if (!parsed) {
        return false;
    }
    const std::string dumped = parsed->Dump();
    const std::optional<Json> again = Json::TryParse(dumped);
    // The two dumps are compared, not the dump with the input, so spacing or comments in the input
    // make no difference.
    if (!again || again->Dump() != dumped) {
        throw FuzzFinding("Dump wrote a text that reads back as another value: " + dumped.substr(0, kLongestQuote));
    }
    return true;
}

const FuzzTarget kJson(
    "json", {"//", "/*", "*/", "\\\"", "\\u", "e+", "E-", "1.", ".5"}, [](Playtest&) { return AllContentJson(); },
    TryJson);

// The expressions of templates.

void CollectExpressions(const Json& json, std::vector<std::string>& found) {
    if (json.IsArray() || json.IsObject()) {
        // The empty array stands in for an object, so this loop then does nothing; the loop over
        // members does the same for an array.
        for (const Json& item : json.IsArray() ? json.Items() : Json::Array()) {
            CollectExpressions(item, found);
        }
        for (const auto& [key, member] : json.IsObject() ? json.Members() : Json::MemberList()) {
            // A key is passed on as a string value, so expressions written in keys are found too.
            CollectExpressions(key, found);
            CollectExpressions(member, found);
        }
        return;
    }
    if (!json.IsString()) {
        return;
    }
    const std::string& text = json.AsString();
    // "=size * 2" gives "size * 2" and "$name" gives "name". A text that starts with "${i}" gives
    // "{i}" here and "i" in the loop below.
    if (text.starts_with('=') || text.starts_with('$')) {
        found.push_back(text.substr(1));
    }
    // In "a${i+1}b" the mark is at 1 and the brace at 6, so 6 - 1 - 2 = 3 characters from 3 on
    // give "i+1". Without a closing brace the length wraps to a huge number and substr takes the
    // rest of the text.
    for (std::size_t at = text.find("${"); at != std::string::npos; at = text.find("${", at + 1)) {
        found.push_back(text.substr(at + 2, text.find('}', at) - at - 2));
    }
}

std::vector<std::string> ExpressionSeeds(Playtest&) {
    // These use the names that TryExpression defines, so they get past name lookup. Two of them
    // have zero as the divisor.
    std::vector<std::string> found = {"size * 2 + offsets[i]",
                                      "random(i, -1, 1) > 0 ? 'a' : name",
                                      "min(1, 2) % 0",
                                      "!(i == 2) && size >= 3 || false",
                                      "gold[1][0] - -sqrt(abs(size))",
                                      "box.a[1] / 0",
                                      "offsets * 2 + [1]"};
    for (const std::string& text : AllContentJson()) {
        CollectExpressions(Json::TryParse(text).value_or(Json()), found);
    }
    return found;
}

// The value of the expression is not checked; what counts is that Evaluate either returns or
// throws ContentError.
bool TryExpression(Playtest&, const std::string& text) {
    static const Json place = Json::Parse(R"({"at": 0})", "fuzz.json");
    // The scope is built anew for each text, so no run depends on an earlier one. Its values cover
    // a whole number, a fraction, a text, a flat and a nested list, and an object with a mixed
    // list.
    Scope scope;
    scope.Define("i", 2);
    scope.Define("size", 3.5);
    scope.Define("name", "crate");
    scope.Define("offsets", Json::Parse("[1, 2, 3]"));
    scope.Define("gold", Json::Parse("[[1, 2], [3, 4.5]]"));
    scope.Define("box", Json::Parse(R"({"a": [true, "b"]})"));
    try {
        Evaluate(text, scope, place["at"]);
        return true;
    } catch (const ContentError&) {
        return false;
    }
}

const FuzzTarget kExpression("expression", {"?", ":", "&&", "||", "==", "!=", "<=", "sin(", "random(", "[i]", ".a"},
                             ExpressionSeeds, TryExpression);

// XML: the tables, and the settings that a cloud archive holds. What ToString writes reads back the same, but for
// texts of only spaces, which the reader drops and which neither tables nor saves hold.

bool SameXml(const Xml& a, const Xml& b) {
    return a.name == b.name && Trim(a.text) == Trim(b.text) && a.attributes == b.attributes &&
           std::ranges::equal(a.children, b.children, SameXml);
}

bool TryXml(Playtest&, const std::string& text) {
    // The answer is not used; the call puts IsValid through each text, including those that Parse
    // refuses.
    Xml::IsValid(text);
    try {
        const Xml root = Xml::Parse(text);
        const std::string written = root.ToString();
        if (!SameXml(Xml::Parse(written), root)) {
            throw FuzzFinding("ToString wrote a document that reads back otherwise: " +
                              written.substr(0, kLongestQuote));
        }
        return true;
    } catch (const XmlError&) {
        return false;
    }
}

const FuzzTarget kXml(
    "xml", {"<!--", "-->", "<![CDATA[", "]]>", "&amp;", "&#0;", "&#x110000;", "<!DOCTYPE", "=\""},
    [](Playtest&) { return TableXml(); }, TryXml);

// Archives: zip inside the classic .lzma, as the cloud keeps a saved game.

std::vector<std::string> ArchiveSeeds(Playtest&) {
    const std::string settings = TableXml().back();
    // The binary entry gives its length, 9, because its first byte is zero and would otherwise end
    // the string at once.
    const std::vector<std::string> archives = {
        ZipOf({{"settings.xml", settings}, {"save.bin", std::string("\0\1\2binary", 9)}}),
        ZipOf({{"folder/", ""}, {"folder/settings.xml", settings}}),
        ZipOf({}),
    };
    std::vector<std::string> seeds = archives;
    // TryArchive hands the same bytes to both unpackers, so each archive is a seed both plain and
    // compressed. With the compressed settings that have no zip around them, this makes 3 + 3 + 1
    // = 7 seeds.
    for (const std::string& archive : archives) {
        seeds.push_back(Lzma::Compress(archive));
    }
    seeds.push_back(Lzma::Compress(settings));
    return seeds;
}

bool TryArchive(Playtest&, const std::string& bytes) {
    const std::optional<std::vector<ZipEntry>> entries = Zip::Unpack(bytes);
    for (const ZipEntry& entry : entries.value_or(std::vector<ZipEntry>())) {
        // Unpack must leave out folder entries, such as "folder/" in the second seed, as well as
        // names that lead out of the target folder.
        if (!Files::IsSafeRelativePath(entry.name) || entry.name.ends_with('/')) {
            throw FuzzFinding("Unpack gave an entry named " + entry.name);
        }
    }
    const std::optional<std::string> unpacked = Lzma::Decompress(bytes);
    // This round trip is tried on every input, whether or not it is an archive. A Decompress that
    // gives nothing also differs from the bytes, so it is a finding too.
    if (Lzma::Decompress(Lzma::Compress(bytes)) != bytes) {
        throw FuzzFinding("a packed text unpacks to another");
    }
    return entries.has_value() || unpacked.has_value();
}

const FuzzTarget kArchive("archive", {"PK\3\4", "PK\1\2", "PK\5\6", "../", "/etc/", "\\", std::string(4, '\xff')},
                          ArchiveSeeds, TryArchive);

// Rewards and pay texts: "type_item_count" entries, and the answers that carry them.

/// Knows items 1 to 20, each with five in stock at level three; the furthest chapter is 5.
class RecordingTarget : public ServerReward::Target {
public:
    std::optional<std::string> ItemName(int itemId) override {
        return Known(itemId) ? std::optional(fmt::format("item {}", itemId)) : std::nullopt;
    }
    // The amount is ignored; only the item number is judged. ItemName, ItemCount and ItemLevel
    // answer nullopt for unknown items, so a grant that arrives here for item 0 or 21 went ahead
    // despite that.
    void AddItem(int itemId, int) override { Check(itemId); }
    void UpgradeItem(int itemId, int) override { Check(itemId); }
    int MaxLevel() override { return 5; }
    void OpenLevel(int, LOpenLevelType) override {}
    std::optional<int> ItemCount(int itemId) override { return Known(itemId) ? std::optional(5) : std::nullopt; }
    std::optional<int> ItemLevel(int itemId) override { return Known(itemId) ? std::optional(3) : std::nullopt; }

private:
    static bool Known(int itemId) { return itemId >= 1 && itemId <= 20; }
    static void Check(int itemId) {
        if (!Known(itemId)) {
            throw FuzzFinding(fmt::format("an unknown item {} was granted", itemId));
        }
    }
};

bool TryReward(Playtest&, const std::string& text) {
    RecordingTarget target;
    // "1_5_100,2_3_2" is granted as two entries, "1_5_100" and "2_3_2".
    const std::string message = ServerReward::Grant(Split(text, ","), target);
    ServerReward::AllowsCharge(text, target);
    // Entries found inside an answer go to the same target, so their item numbers are checked like
    // those of a plain list.
    const auto grant = [&target](const List<std::string>& entries) { ServerReward::Grant(entries, target); };
    const bool isAnswer = SdkAnswers::ReadRewardAnswer(
        text, [](const std::string&) {}, grant);
    SdkAnswers::TotalPriceOf(text);
    const bool hasItems = qix::SDKCallbackInf::ParseRewards(text).has_value();
    // The text counts as taken when one of three readers made something of it; the results of
    // AllowsCharge and TotalPriceOf have no say.
    return !message.empty() || isAnswer || hasItems;
}

const FuzzTarget kReward(
    "reward", {"1_", "2_", "3_", "_-1", "_0", "_2147483648", "\"data\":", "\"status\":"},
    [](Playtest&) {
        return std::vector<std::string>{"1_5_100,2_3_2",
                                        "3_-1_0",
                                        "3_0_2,3_1_9",
                                        "0_0_0,1_2_0,3_4_1",
                                        "1_2",
                                        R"({"status": 1, "data": ["1_2_100", "3_0_1"]})",
                                        R"({"status": "0"})",
                                        R"({"status": 1, "data": "1_2_3"})",
                                        R"({"status": 1, "todayTotal": 30})",
                                        R"([{"id": 1, "num": 2}, {"id": 7, "num": 30}])"};
    },
    TryReward);

}  // namespace
