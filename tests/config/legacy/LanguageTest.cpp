// The legacy text tables: columns, fallbacks, line ends, the three errors, look-ups, tips and resource names.
#include <map>
#include <memory>
#include <set>
#include <string>

#include <gtest/gtest.h>

#include "config/ConfigTestSupport.h"
#include "config/items/ItemLookups.h"
#include "config/legacy/Language.h"
#include "config/legacy/LocalFile.h"
#include "engine/app/Files.h"
#include "engine/core/RandomSource.h"
#include "support/EngineHarness.h"
#include "support/TestPaths.h"

namespace wendle::test {
namespace {

// Files shipped with the application, by path.
class ShippedFiles : public ItemLookups {
public:
    // A path that was not entered gives no value, which is different from a file that exists but
    // is empty. The bytes are copied, so the caller's vector does not depend on the map.
    std::optional<std::vector<uint8_t>> ReadAssestBytes(std::string_view path) override {
        auto it = files.find(std::string(path));
        if (it == files.end()) {
            return std::nullopt;
        }
        return std::vector<uint8_t>(it->second.begin(), it->second.end());
    }
    std::map<std::string, std::string> files;
};

class LanguageTest : public ::testing::Test {
protected:
    // The member initialisers run before this body, so the shared pointer is already set although
    // it is declared further down. The fixture keeps its own reference, which lets tests add files
    // after the look-ups are installed.
    LanguageTest() { ItemLookups::Install(shipped); }

    eng::test::EngineHarness h;
    DebugSwitchOn debug;
    eng::test::LogCapture log;
    std::shared_ptr<ShippedFiles> shipped = std::make_shared<ShippedFiles>();
};

TEST_F(LanguageTest, TextsByLowerCaseKeyInTheLanguageThenEnglish) {
    // Only rows of type "string" are stored, and blank lines are passed over. Where the "zh-CN"
    // cell is empty, as for "onlyen" and "fill", the English text is used.
    Language::ReadLanguageText(
        "\"type\",\"key\",\"en\",\"zh-CN\"\n"
        "\"string\",\"hello\",\"Hello\",\"你好\"\n"
        "\"string\",\"Capital\",\"Cap\",\"大\"\n"
        "\"string\",\"onlyen\",\"English only\",\"\"\n"
        "\"string\",\"quote\",\"say [br]\\\"hi\\\"\",\"说\\\"嗨\\\"[br]吧\"\n"
        "\"comment\",\"skipped\",\"no\",\"不\"\n"
        "\n"
        "\"string\",\"fill\",\"#n# of #m#\",\"\"\n");
    // Only the asked key is lower-cased, not the stored one, so keys in a table have to be written
    // in lower case to be found.
    struct Case {
        const char* key;
        const char* want;
    } cases[] = {
        {"hello", "你好"},
        {"HELLO", "你好"},  // looked up lower-cased
        {"Capital", ""},
        {"capital", ""},  // stored as written: never found
        {"onlyen", "English only"},
        {"quote", "说\"嗨\"\n吧"},
        {"skipped", ""},
        {"missing", ""},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(Language::get(c.key), c.want) << c.key;
    }
    // "[br]" becomes a line break in both tables, but the backslashes before the quotes stay in
    // the English one.
    EXPECT_EQ(Language::m_englishDict().getString("quote"), "say \n\\\"hi\\\"") << "only the language text unquotes";

    Data values(DATA_TYPE::Type_Dictionary);
    // Each #name# is replaced by the value of that name, whether number or text.
    values.set("n", 3);
    values.set("m", "five");
    EXPECT_EQ(Language::get("fill", &values), "3 of five");
    EXPECT_EQ(Language::getTips("fill", &values), "#n# of #m#") << "tips take no values";
    Data none(DATA_TYPE::Type_Dictionary);
    // A placeholder without a value stays in the text as it is.
    EXPECT_EQ(Language::getUnits("fill", &none), "#n# of #m#");
    EXPECT_FALSE(log.Contains("多语言"));
}

TEST_F(LanguageTest, ColumnsLineEndsAndLaterFiles) {
    // No "zh-CN" column: "en" serves; columns in any order; the last of a repeated name counts.
    shipped->files["config/language.txt"] =
        "\"key\",\"en\",\"type\",\"en\"\r\n\"a\",\"first\",\"string\",\"A\"\r\n\"b\",\"x\",\"string\",\"B\"\r\n";
    // CRLF anywhere: the separator; a later file replaces earlier texts; protected files read too.
    shipped->files["config/languageplus.txt"] =
        LocalFile::Protect("\"type\",\"key\",\"en\",\"zh-CN\"\n\"string\",\"b\",\"Bee\",\"蜜蜂\"\n").value();
    // Reads the main table first and the plus table second. That order decides the result: "b" is
    // "B" after the first file and is replaced by the second.
    Language::init();
    EXPECT_EQ(Language::get("a"), "A");
    EXPECT_EQ(Language::get("b"), "蜜蜂");
    EXPECT_EQ(Language::m_englishDict().getString("b"), "Bee");
    // Two keys, not three: the second "b" replaced the first.
    EXPECT_EQ(Language::m_langDict().count(), 2);
    EXPECT_EQ(log.Count(eng::LogType::Error), 0u);
}

TEST_F(LanguageTest, BadTablesLogTheirErrorAndKeepEarlierLines) {
    // Three errors are told apart. A header with no line end after it is a separator error, and a
    // missing column is a configuration error. A row with too few or too many cells is reported by
    // number. Blank lines are not counted: in the case with the extra cell the bad row is the
    // fifth line of the text but is reported as 3.
    struct Case {
        std::string text;
        std::string error;
        std::set<std::string> kept;
    } cases[] = {
        {"\"type\",\"key\",\"en\",\"zh-CN\"", "多语言分割符错误！", {}},
        {"\"type\",\"key\",\"zh-CN\"\n\"string\",\"a\",\"A\"\n", "语言配置有误", {}},
        {"\"typ\",\"key\",\"en\"\n\"string\",\"a\",\"A\"\n", "语言配置有误", {}},
        {"x\n\"string\",\"a\",\"A\"\n", "语言配置有误", {}},
        {"\"type\",\"key\",\"en\"\n\"string\",\"a\",\"A\"\n\"string\",\"b\"\n\"string\",\"c\",\"C\"\n",
         "多语言错误 行:3",
         {"a"}},
        {"\"type\",\"key\",\"en\"\n\n\"string\",\"a\",\"A\"\n\n\"string\",\"b\",\"B\",\"extra\"\n",
         "多语言错误 行:3",
         {"a"}},
        {"\"type\",\"key\",\"en\"\n\"string\",\"a\",\"A\"\nx\n", "多语言错误 行:3", {"a"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        // The dictionaries outlive each read, so without clearing them the keys of one case would
        // be counted in the next.
        Language::m_langDict().Clear();
        Language::m_englishDict().Clear();
        log.Clear();
        Language::ReadLanguageText(c.text);
        EXPECT_TRUE(log.Contains(c.error));
        // Reading stops at the first bad row, so one error is logged. Rows before it stay, while
        // "c", after it, is not stored.
        EXPECT_EQ(log.Count(eng::LogType::Error), 1u);
        std::vector<std::string> keys;
        (void)Language::m_englishDict().getKeys(keys);
        EXPECT_EQ(std::set<std::string>(keys.begin(), keys.end()), c.kept);
    }
    log.Clear();
    Language::readLanguage("config/absent.txt");  // nothing to read: nothing logged
    EXPECT_EQ(log.Count(eng::LogType::Error), 0u);
}

TEST_F(LanguageTest, RandomTipsDrawOnlyTheFirstFortySevenKeys) {
    std::string table = "\"type\",\"key\",\"en\"\n";
    // Far more keys than are ever drawn, so that a draw beyond the first 47 would find a text and
    // be noticed.
    for (int i = 0; i < 500; ++i) {
        table += "\"string\",\"" + std::to_string(i) + "\",\"tip" + std::to_string(i) + "\"\n";
    }
    Language::ReadLanguageText(table);
    // A fixed seed makes the draws the same on every run.
    eng::RandomSource::Current().InitState(20261228);
    std::set<std::string> seen;
    // With 2000 draws over 47 keys, about 42 for each, leaving one out is very unlikely.
    for (int i = 0; i < 2000; ++i) {
        seen.insert(Language::getRandomTip());
    }
    std::set<std::string> all;
    for (int i = 0; i < 47; ++i) {
        all.insert("tip" + std::to_string(i));
    }
    // Equal sets check both sides: nothing past "tip46" is drawn, and each of the 47 is reached.
    EXPECT_EQ(seen, all);
}

TEST_F(LanguageTest, ResourceNamesByType) {
    Language::ReadLanguageText(
        "\"type\",\"key\",\"en\"\n\"string\",\"metal_label\",\"Metal\"\n\"string\",\"oil_label\",\"Oil\"\n"
        "\"string\",\"credits_label\",\"Credits\"\n\"string\",\"time_label\",\"Time\"\n\"string\",\"5\",\"five\"\n");
    // Types 1 to 4 have a label key each. The table also holds a text under "5", so the empty
    // result for type 5 shows that the number itself is not used as a key.
    const char* want[] = {"", "Metal", "Oil", "Credits", "Time", ""};
    for (int type = 0; type <= 5; ++type) {
        EXPECT_EQ(Language::getResourceName(type), want[type]) << type;
    }
    EXPECT_EQ(Language::getResourceName(-1), "");
}

TEST_F(LanguageTest, ShippedTablesReadPlainAndProtected) {
    const std::string dir = eng::test::SourceDir() + "/testdata/legacy/";
    for (std::string_view file : {Language::kLanguageFile, Language::kLanguagePlusFile}) {
        // The map key is the same relative path that the reader asks for; only the folder in front
        // differs.
        shipped->files[std::string(file)] = eng::Files::ReadAll(dir + std::string(file)).value_or("");
    }
    // Checked first because the test is meant to cover reading a protected file, and a plain one
    // here would pass without doing so.
    ASSERT_TRUE(LocalFile::Unprotect(shipped->files["config/languageplus.txt"]).ok()) << "the tips are protected";
    Language::init();
    EXPECT_EQ(log.Count(eng::LogType::Error), 0u);
    EXPECT_EQ(Language::getResourceName(3), "信用点");
    EXPECT_EQ(Language::getBuildings("building1_description"), "基地的核心。\n请先升级。");
    EXPECT_EQ(Language::getUnits("unit10_description"), "手持\"步枪\"的士兵。");
    EXPECT_EQ(Language::getMine("mine1_name"), "Metal Mine");
    // 46 is the last key that a random tip can draw, so the shipped table has to reach at least
    // that far.
    EXPECT_EQ(Language::getTips("46"), "提示46。");
    EXPECT_EQ(Language::get("note"), "");
}

}  // namespace
}  // namespace wendle::test
