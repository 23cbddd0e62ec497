// The text service: choosing the language, loading its table, and the look-ups by key.
#include <filesystem>
#include <regex>

#include <gtest/gtest.h>

#include "engine/app/Application.h"
#include "engine/app/Files.h"
#include "engine/app/LocalSettings.h"
#include "engine/codec/Base64.h"
#include "engine/routine/RoutineRunner.h"
#include "foundation/design/LocalizationBridge.h"
#include "ui/common/localization/LanguageType.h"
#include "ui/common/resources/BuiltinResources.h"
#include "ui/common/resources/ResUtility.h"
#include "ui/common/UiCommonFixture.h"

namespace wendle {
namespace {

using test::TableAsset;
using test::TableLocation;

std::string B64(std::string_view text) { return eng::codec::Base64Encode(eng::codec::AsBytes(text)); }

class LocalizationTest : public test::UiCommonTest {
protected:
    /// Counts DataChgDlg and records LanguageChanged.
    void Listen() {
        dataListener = Loc().DataChgDlg.Add([this] { ++dataChanges; });
        languageListener =
            Loc().LanguageChanged.Add([this](const std::string& name) { languageChanges.push_back(name); });
    }
    /// Offers `configured`, loads the table of `device` from a package holding `tables`.
    void Start(const char* configured, LanguageType device, std::map<std::string, std::string> tables) {
        std::map<std::string, std::string> files;
        for (auto& [lang, text] : tables) {
            files[TableLocation(lang)] = TableAsset(text);
        }
        pkg = AddPackage(std::move(files));
        Localization::SetCfgLanguages(configured);
        SetDeviceLanguage(device);
        Listen();
        Load();
    }

    test::CountingPackage* pkg = nullptr;
    int dataChanges = 0;
    std::vector<std::string> languageChanges;
    eng::Subscription dataListener;      ///< counts DataChgDlg
    eng::Subscription languageListener;  ///< records LanguageChanged
};

TEST_F(LocalizationTest, FirstLoadChoosesTheDeviceLanguageAmongTheOffered) {
    Start("English, japanese ,,", LanguageType::Japanese, {{"Japanese", "hello=こんにちは"}, {"English", "hello=Hi"}});
    EXPECT_EQ(Loc().CurrentLanguage(), "Japanese");
    EXPECT_EQ(Loc().CurrentLanguageType(), LanguageType::Japanese);
    EXPECT_EQ(Localization::GetText("hello"), "こんにちは");
    EXPECT_EQ(dataChanges, 1);
    EXPECT_TRUE(languageChanges.empty()) << "the start setting fires no language change";
    auto offered = Loc().GetSupportLanguages();
    ASSERT_EQ(offered.size(), 2u);
    EXPECT_EQ(offered[0], std::make_pair(LanguageType::Japanese, std::string("日本語")));
    EXPECT_EQ(offered[1], std::make_pair(LanguageType::English, std::string("English")));
    EXPECT_EQ(Loc().CurLanguageSimple(), "ja");
    EXPECT_EQ(Loc().CurrentLanguageText(), "日本語");
}

TEST_F(LocalizationTest, LowerLayersReadTextsThroughTheBridge) {
    Start("english", LanguageType::English, {{"English", "hello=Hi"}});
    EXPECT_EQ(LocalizationBridge::GetText("hello"), "Hi");
    EXPECT_EQ(LocalizationBridge::GetText("hello", false), "Hi");
    EXPECT_EQ(LocalizationBridge::GetText("missing", true), "") << "the key shows only in debug mode";
    EXPECT_EQ(LocalizationBridge::CurrentLanguage(), "English");
    EXPECT_EQ(LocalizationBridge::CurLanguageSimple(), "en");
    const std::pair<LanguageType, bool> devices[] = {{LanguageType::English, false},
                                                     {LanguageType::Chinese, true},
                                                     {LanguageType::ChineseSimplified, true},
                                                     {LanguageType::ChineseTraditional, true},
                                                     {LanguageType::Japanese, false}};
    for (const auto& [device, chinese] : devices) {
        SetDeviceLanguage(device);
        EXPECT_EQ(LocalizationBridge::IsDeviceLanguageChinese(), chinese) << static_cast<int>(device);
    }
}

TEST_F(LocalizationTest, EmptyConfiguredListOffersSimplifiedChineseOnly) {
    Start("", LanguageType::English, {{"Chinese", "hello=你好"}});
    EXPECT_EQ(Loc().CurrentLanguage(), "Chinese");
    EXPECT_EQ(Loc().CurrentLanguageType(), LanguageType::ChineseSimplified);
    ASSERT_EQ(Loc().GetSupportLanguages().size(), 1u);
    EXPECT_TRUE(Localization::IsCurrentLanguageTypeIsChines());
    EXPECT_EQ(Loc().CurLanguageSimple(), "zh-Hans");
    EXPECT_EQ(Loc().CurrentLanguageSimple(), "zh_CN");
}

TEST_F(LocalizationTest, StoredChoiceThatIsNotOfferedFallsBackWithoutRewritingIt) {
    eng::LocalSettings::Get().SetInt(Localization::_proKeyLanguage, static_cast<int>(LanguageType::French));
    Start("chinese,japanese", LanguageType::Japanese, {});
    EXPECT_EQ(Loc().CurrentLanguageType(), LanguageType::English);
    EXPECT_EQ(Loc().CurrentLanguage(), "Chinese") << "English is not offered: the default language name";
    EXPECT_EQ(eng::LocalSettings::Get().GetInt(Localization::_proKeyLanguage, -1),
              static_cast<int>(LanguageType::French));
}

TEST_F(LocalizationTest, SwitchingStoresTheChoiceAndTheNextLoadBringsTheTexts) {
    Start("chinese,english", LanguageType::ChineseSimplified, {{"Chinese", "hello=你好"}, {"English", "hello=Hi"}});
    ASSERT_EQ(Loc().CurrentLanguage(), "Chinese");

    EXPECT_FALSE(Loc().SetLanguage(LanguageType::ChineseSimplified)) << "already the current type";
    EXPECT_FALSE(eng::LocalSettings::Get().HasKey(Localization::_proKeyLanguage));
    EXPECT_FALSE(Loc().SetLanguage(LanguageType::French)) << "not offered";

    EXPECT_TRUE(Loc().SetLanguage(LanguageType::English));
    EXPECT_EQ(languageChanges, std::vector<std::string>{"English"});
    EXPECT_EQ(eng::LocalSettings::Get().GetInt(Localization::_proKeyLanguage, -1), 10);
    EXPECT_EQ(Localization::GetText("hello"), "你好") << "the table is not reloaded by the switch";
    EXPECT_EQ(dataChanges, 1);

    Load();
    EXPECT_EQ(Localization::GetText("hello"), "Hi");
    EXPECT_EQ(dataChanges, 2);

    // A restart reads the stored choice.
    Localization::DestroyInstance();
    ResourceManager::UnloadAll();
    Load();
    EXPECT_EQ(Loc().CurrentLanguage(), "English");
}

TEST_F(LocalizationTest, OldTableAnswersWhileTheNewOneLoads) {
    Start("chinese,english", LanguageType::ChineseSimplified, {{"Chinese", "hello=你好"}, {"English", "hello=Hi"}});
    pkg->SetLoadFrames(5);
    ASSERT_TRUE(Loc().SetLanguage(LanguageType::English));
    auto& runner = h.GetEngine().Get<eng::RoutineRunner>();
    eng::RoutineHandle handle = runner.Start(Loc().LoadLanguage());
    h.RunFrames(2);
    EXPECT_EQ(Localization::GetText("hello"), "你好");
    ASSERT_TRUE(h.RunUntil([&] { return !runner.IsRunning(handle); }, 100));
    EXPECT_EQ(Localization::GetText("hello"), "Hi");
}

TEST_F(LocalizationTest, DamagedOrMissingAssetKeepsTheTableAndFiresNothing) {
    Start("english", LanguageType::English, {{"English", "hello=Hi"}});
    ASSERT_EQ(dataChanges, 1);
    SetDebugMode(true);
    eng::test::LogCapture log;

    pkg->SetBytes(TableLocation("English"), "not a language table");
    Load();
    EXPECT_EQ(Localization::GetText("hello"), "Hi");
    EXPECT_EQ(dataChanges, 1);
    EXPECT_TRUE(log.Contains("not loaded")) << "the damage is logged";

    std::string truncated = TableAsset("hello=Bye\nmore=text\n");
    truncated.resize(truncated.size() / 2);
    pkg->SetBytes(TableLocation("English"), truncated);
    Load();
    EXPECT_EQ(Localization::GetText("hello"), "Hi") << "half a table is never swapped in";
    EXPECT_EQ(dataChanges, 1);

    pkg->Erase(TableLocation("English"));
    Load();
    EXPECT_EQ(Localization::GetText("hello"), "Hi");
    EXPECT_EQ(dataChanges, 1);
}

TEST_F(LocalizationTest, KeysWithBase64Arguments) {
    Start("english", LanguageType::English, {{"English", "a=Hello {0}\ntwo={0} and {1}\n|a=bar\nbraces=x}y\n"}});
    eng::test::LogCapture log;
    struct Case {
        std::string key;
        std::string expected;
    };
    const Case cases[] = {
        {"a|" + B64("Ann"), "Hello Ann"},
        {"a|" + B64("日本"), "Hello 日本"},
        {"a|", "Hello "},                               // one empty argument
        {"a|" + B64("x") + "|" + B64("y"), "Hello x"},  // extra arguments are ignored
        {"|a", "bar"},                                  // a leading bar is part of the key
        {"two|" + B64("x"), "{0} and {1}"},             // too few arguments: unformatted
        {"braces|" + B64("x"), "x}y"},                  // a stray brace: unformatted
        {"a|not base64!", "Hello {0}"},                 // a broken argument: unformatted, no throw
        {"missing|" + B64("x"), ""},
        {"a", "Hello {0}"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(Localization::GetText(c.key), c.expected) << c.key;
    }
    EXPECT_EQ(Localization::GetText(""), "");
}

TEST_F(LocalizationTest, FormatKeyWithCallerArguments) {
    Start("english", LanguageType::English, {{"English", "a=Hello {0}\ntwo={0} and {1}\nn={0:N0} pts\n"}});
    EXPECT_EQ(Localization::GetText("a", "Bob"), "Hello Bob");
    EXPECT_EQ(Localization::GetText("a", 5), "Hello 5");
    EXPECT_EQ(Localization::GetText("n", 12345), "12,345 pts");
    EXPECT_EQ(Localization::GetText("two", std::string("x"), 2.5), "x and 2.5");
    EXPECT_EQ(Localization::GetText("missing", "x"), "");

    eng::test::LogCapture log;
    EXPECT_EQ(Localization::GetText("two", "x"), "{0} and {1}");
    EXPECT_TRUE(log.Contains("Localization TextFormat Error:"));
    EXPECT_TRUE(log.Contains("/src_format:{0} and {1}"));
}

TEST_F(LocalizationTest, DebugModeShowsMissingKeys) {
    Start("english", LanguageType::English, {{"English", "a=Hello {0}\nblank=\n"}});
    EXPECT_EQ(Localization::GetText("missing"), "");
    EXPECT_EQ(Localization::GetText("missing", "x"), "");
    SetDebugMode(true);
    EXPECT_EQ(Localization::GetText("missing"), "missing");
    EXPECT_EQ(Localization::GetText("missing", false), "");
    EXPECT_EQ(Localization::GetText("missing", "x"), "missing") << "the argument form has no showKey switch";
    EXPECT_EQ(Localization::GetText("missing|" + B64("x")), "missing|" + B64("x"))
        << "the whole key, arguments included";
    EXPECT_EQ(Localization::GetText("a|" + B64("x")), "Hello x");
    EXPECT_EQ(Localization::GetTextSimple("missing"), "") << "the plain look-up never shows keys";
    EXPECT_EQ(Localization::GetCfgText("missing", false), "");

    eng::test::LogCapture log;
    EXPECT_EQ(Localization::GetText("a|%%%"), "Hello {0}");
    EXPECT_TRUE(log.Contains("not Base64")) << "a broken argument is logged in debug mode";
}

TEST_F(LocalizationTest, EmptyKeyIsAnsweredWithoutTheTableExceptWherePassedOn) {
    Start("english", LanguageType::English, {{"English", "//header comment\nk=v\n"}});
    EXPECT_EQ(Localization::GetText(""), "");
    EXPECT_EQ(Localization::GetTextSimple(""), "");
    std::string out;
    EXPECT_TRUE(Localization::GetTextSimple("", out));
    EXPECT_EQ(out, "//header comment");
    EXPECT_EQ(Localization::GetText("", std::span<const text::FormatArg>()), "//header comment");
    EXPECT_FALSE(Localization::GetTextSimple("nope", out));
}

class FixedProvider : public ILocalizationExt {
public:
    bool GetText(std::string_view language, std::string_view key, std::string& outStr) override {
        languages.emplace_back(language);
        if (key == "x") {
            outStr = text;
            return true;
        }
        return false;
    }
    std::string text;
    std::vector<std::string> languages;
};

TEST_F(LocalizationTest, ProvidersAnswerBeforeTheTable) {
    Start("english", LanguageType::English, {{"English", "x=table\ny=table y\n"}});
    SetDebugMode(false);
    FixedProvider first, second;
    first.text = "";
    second.text = "second";
    Loc().RegisterExtLocalization(&first);
    Loc().RegisterExtLocalization(&second);
    EXPECT_EQ(dataChanges, 3);
    EXPECT_EQ(Localization::GetText("x"), "") << "an empty answer hides the table's text";
    EXPECT_EQ(Localization::GetText("y"), "table y");
    EXPECT_EQ(first.languages.front(), "English");

    SetDebugMode(true);
    EXPECT_EQ(Localization::GetText("x"), "x") << "in debug mode the empty answer shows the key";
    SetDebugMode(false);

    Loc().UnregisterExtLocalization(&first);
    EXPECT_EQ(Localization::GetText("x"), "second");
    FixedProvider stranger;
    Loc().UnregisterExtLocalization(&stranger);
    EXPECT_EQ(dataChanges, 5) << "unregistering fires even when nothing changed";
    Loc().UnregisterExtLocalization(&second);
    EXPECT_EQ(Localization::GetText("x"), "table");
}

TEST_F(LocalizationTest, PrefixSeriesEndsAtItsFirstGap) {
    std::string series;
    for (int i = 0; i <= 150; ++i) {
        series += "many_" + std::to_string(i) + "=t" + std::to_string(i) + "\n";
    }
    series += "p_1=one\np_2=two\np_4=four\ne_0=zero\ne_1= \ne_2=two\n";
    Start("english", LanguageType::English, {{"English", series}});

    std::vector<std::string> r;
    Localization::QueryTextByPrefix("p", r);
    EXPECT_EQ(r, (std::vector<std::string>{"one", "two"}));
    r.clear();
    Localization::QueryTextByPrefix("many", r);
    EXPECT_EQ(r.size(), 101u);
    r.clear();
    Localization::QueryTextByPrefix("many", r, true, 3);
    EXPECT_EQ(r, (std::vector<std::string>{"t0", "t1", "t2", "t3"}));
    r.clear();
    Localization::QueryTextByPrefix("e", r, true);
    EXPECT_EQ(r, (std::vector<std::string>{"zero", "two"}));
    r.clear();
    Localization::QueryTextByPrefix("e", r, false);
    EXPECT_EQ(r, (std::vector<std::string>{"zero", "", "two"}));
}

TEST_F(LocalizationTest, FiltersAndPatternQueries) {
    const std::string longText = "abcdefghijklmnopqrstuvwxyz0123456789";  // 36 units
    Start("english", LanguageType::English,
          {{"English",
            "hero_name_1=A/B\nHero_title=" + longText + "\nitem_1=x\nhero_exact=" + std::string(30, 'z') + "\n"}});
    auto lines = Localization::FilterKeyValues("HERO");
    ASSERT_EQ(lines.size(), 3u);
    EXPECT_EQ(lines[0], "hero/name/1: A|B");
    EXPECT_EQ(lines[1], "Hero/title: " + longText.substr(0, 29) + "…");
    EXPECT_EQ(lines[2], "hero/exact: " + std::string(30, 'z')) << "30 units are not shortened";

    EXPECT_EQ(Localization::FilterKeys("hero"), (std::vector<std::string>{"hero_name_1", "hero_exact"}));

    std::vector<std::string> r;
    Localization::QueryTextByRegex("_[0-9]$", r);
    EXPECT_EQ(r, (std::vector<std::string>{"A/B", "x"}));
    EXPECT_THROW(Localization::QueryTextByRegex("(", r), std::regex_error);
}

TEST_F(LocalizationTest, DiscountLabels) {
    Start("chinese,japanese,english", LanguageType::English,
          {{"English", "Mall_Discount=off"}, {"Chinese", "Mall_Discount=折"}, {"Japanese", "k=v"}});
    EXPECT_EQ(Localization::GetDiscountText(0.85), "8.5");

    ASSERT_TRUE(Loc().SetLanguage(LanguageType::Japanese));
    EXPECT_EQ(Localization::GetDiscountText(0.85, false, 14), "15<size=14>%off</size>");
    EXPECT_EQ(Localization::GetDiscountText(0.85, true, 14), "15<size=14>%\noff</size>");
    EXPECT_EQ(Localization::GetDiscountText(0.85, false, 0), "15%off");
    EXPECT_EQ(Localization::GetDiscountText(0.85, true, 0), "15%\noff");
    EXPECT_EQ(Localization::GetDiscountText(0.75, false, 0), "25%off");

    ASSERT_TRUE(Loc().SetLanguage(LanguageType::ChineseSimplified));
    Load();
    EXPECT_EQ(Localization::GetDiscountText(0.85), "8.5<size=14>折</size>");
    EXPECT_EQ(Localization::GetDiscountText(0.85, true, 0), "8.5\n折");
}

TEST_F(LocalizationTest, ConfigurationTextColumns) {
    Start("chinese,english", LanguageType::English, {{"English", "k=table"}});
    auto dic = std::make_shared<CfgTextTable>();
    (*dic)["Language_Info"] = {"Chinese", "English"};
    (*dic)["k"] = {"中", "line\\nbreak"};
    (*dic)["short"] = {"only chinese"};
    Loc().InitCfgTxtDic(dic);
    std::string out;
    EXPECT_TRUE(Loc().GetCfgTextImpl("k", out));
    EXPECT_EQ(out, "line\nbreak");
    EXPECT_FALSE(Loc().GetCfgTextImpl("short", out));
    EXPECT_FALSE(Loc().GetCfgTextImpl("absent", out));
    EXPECT_EQ(Localization::GetCfgText("k"), "table") << "GetCfgText reads the language table";
}

TEST_F(LocalizationTest, LanguageBySimpleCode) {
    Start("chinesetraditional,english", LanguageType::English, {});
    EXPECT_EQ(Loc().GetLanguageBySimple("zh-Hant"), "繁體中文");
    EXPECT_EQ(Loc().GetLanguageBySimple("pt_BR"), "English");
    EXPECT_EQ(Loc().GetLanguageBySimple("ja"), "English") << "not offered";
}

TEST_F(LocalizationTest, ReloadFromPackagedFilesOnResourceUpdate) {
    Start("english", LanguageType::English, {{"English", "hello=Hi"}});
    const std::string file = eng::Application::Get().StreamingAssetsPath() + "/" + TableLocation("English");
    ASSERT_TRUE(eng::Files::WriteAtomic(file, TableAsset("hello=Updated")));
    ResUtility::NotifyResUpdate();
    EXPECT_EQ(Localization::GetText("hello"), "Updated");
    EXPECT_EQ(dataChanges, 2);

    ASSERT_TRUE(eng::Files::WriteAtomic(file, "garbage"));
    SetDebugMode(true);
    eng::test::LogCapture log;
    ResUtility::NotifyResUpdate();
    EXPECT_EQ(Localization::GetText("hello"), "Updated") << "a damaged file keeps the table";
    EXPECT_EQ(dataChanges, 2);
    EXPECT_GE(log.Count(eng::LogType::Exception), 1u);
    EXPECT_TRUE(log.Contains("language table " + TableLocation("English") + " not loaded"));

    std::filesystem::remove(file);
    SetDebugMode(false);
    ResUtility::NotifyResUpdate();
    EXPECT_EQ(Localization::GetText("hello"), "") << "no file: an empty table";
    EXPECT_EQ(dataChanges, 3);

    // After the instance is gone its reload no longer listens.
    Localization::DestroyInstance();
    EXPECT_EQ(ResUtility::ResUpdateCallback().Count(), 0u);
}

TEST_F(LocalizationTest, EnsureLanguageInWritesItsTwoLines) {
    Start("english", LanguageType::English, {});
    SetDebugMode(true);  // information lines pass the engine log in debug mode only
    eng::test::LogCapture log;
    const LanguageType some[] = {LanguageType::French, LanguageType::English};
    EXPECT_TRUE(Localization::EnsureLauguageIn(some));
    EXPECT_TRUE(log.Contains("Instance.CurrentLanguageType == English   allTypes.count ==2"));
    EXPECT_TRUE(log.Contains("EnsureLauguageIn ==yes"));
    EXPECT_FALSE(Localization::EnsureLauguageIn(std::span<const LanguageType>()));
    EXPECT_TRUE(log.Contains("EnsureLauguageIn ==no"));
}

TEST_F(LocalizationTest, ChannelReplacementsOfThisBuildChannel) {
    auto original = BuiltinResources::Find(Localization::kResourceKey);
    BuiltinResources::Register(std::string(Localization::kResourceKey), [] {
        auto loc = std::make_shared<Localization>();
        loc->ReplaceCfgs = {{{"other"}, {{"a", "X"}}}, {{"kq", "kq"}, {{"ab", "b"}, {"b", "c"}}}};
        return loc;
    });
    // "kq" is listed twice, so its items apply twice: ab->b, b->c, ab->b, b->c.
    EXPECT_EQ(Loc().ChannelReplacement("ab a bb"), "c a cc");
    EXPECT_EQ(Loc().ChannelReplacement(""), "");
    Localization::DestroyInstance();
    ResourceManager::UnloadAll();
    BuiltinResources::Register(std::string(Localization::kResourceKey), original);
}

TEST_F(LocalizationTest, UninitializeForgetsTheLanguageAndTheTable) {
    Start("english", LanguageType::English, {{"English", "hello=Hi"}});
    auto first = std::static_pointer_cast<Localization>(Loc().shared_from_this());
    Localization::DestroyInstance();
    ResourceManager::UnloadAll();
    EXPECT_TRUE(first->CurrentLanguage().empty());
    EXPECT_TRUE(first->Table()->IsEmpty());
    EXPECT_EQ(Localization::GetTextSimple("hello"), "") << "a new instance starts without a table";
}

}  // namespace
}  // namespace wendle
