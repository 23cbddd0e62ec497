// The chat and mail records: display texts of every content kind and key rule, arguments that
// are keys, the error report of a message that cannot be built, the mail's reward line, and the
// alliance flags of the summaries.
#include <map>

#include <gtest/gtest.h>

#include "config/items/ItemLookups.h"
#include "config/items/JCItemData.gen.h"
#include "engine/host/HostBridge.h"
#include "foundation/design/LocalizationBridge.h"
#include "net/records/ChatRecords.gen.h"
#include "net/records/HeroRecords.gen.h"
#include "support/EngineHarness.h"

namespace wendle::test {
namespace {

/// The managers' answers the key rules read.
class ChatLookups : public ItemLookups {
public:
    // Gives three different answers: a row with a name, a row without one, and no row. The last
    // two must both leave the hero's argument as it was.
    std::optional<HeroConfigView> GetHeroConfig(int32_t typeId) override {
        if (typeId == 6001) {
            return HeroConfigView{std::string("Hero Ann"), 2};
        }
        if (typeId == 6002) {
            return HeroConfigView{std::nullopt, 2};  // a row without a name
        }
        return std::nullopt;
    }
    // Joins page and hold into one number, so 1 and 2 give 12 and lead to the text
    // oreswar_name_12. The battle group does not affect the result and can be checked only through
    // the recorded calls.
    int32_t GetLevelFromArr(int32_t page, int32_t hold, int32_t battleGroupType) override {
        asked.push_back({page, hold, battleGroupType});
        return page * 10 + hold;
    }
    std::optional<std::string> GetServerShopTitleByID(int32_t id) override {
        return id == 77 ? std::optional<std::string>("Gold Pack") : std::nullopt;
    }
    std::vector<std::vector<int32_t>> asked;
};

// Connects the three things a message text depends on: the look-ups, the localized texts and the
// host that takes error reports. Each test gets new ones.
class ChatRecordsTest : public ::testing::Test {
protected:
    void SetUp() override {
        ItemLookups::Install(lookups);
        // Each format key shows its arguments; the level keys and names say which they are.
        texts = {
            {"plain_fmt", "P({0},{1})"},
            {"tips_message1011", "A[{0}|{1}|{2}]"},
            {"tips_message1012", "B[{0}|{1}|{2}|{3}|{4}]"},
            {"tips_message1014", "C[{0}|{1}]"},
            {"tips_message1018", "D[{0}|{1}]"},
            {"tips_message1020", "E[{0}|{1}]"},
            {"tips_message1030", "F[{0}|{1}]"},
            {"oreswar_chat_a1", "G[{0}|{1}|{2}]"},
            {"oreswar_chat_a2", "H[{0}|{1}|{2}|{3}|{4}]"},
            {"other_key", "O[{0}]"},
            {"mine_title2", "mine {0}"},
            {"oreswar_level_low", "low {0}"},
            {"oreswar_level_high", "high {0}"},
            {"oreswar_name_12", "Stronghold 12"},
            {"oreswar_name_34", "Stronghold 34"},
            {"city", "Paris"},
            {"r1_label", "N1"},
            {"r2_label", "N2"},
            {"mail_fmt", "Mail to {0}"},
        };
        // The function captures the fixture and reads the map at each call, so a test can change a
        // text halfway through and see whether a record looks it up again.
        LocalizationBridge::Install(
            [this](std::string_view key, bool) {
                auto it = texts.find(std::string(key));
                // An unknown key gives an empty text, so a wrongly built key shows up as a gap in
                // the expected line.
                return it == texts.end() ? std::string() : it->second;
            },
            nullptr);
        host = std::make_shared<eng::FakeHost>();
        // Lets the host accept reportError. The last part of the error test uses a host without
        // this answer.
        host->Respond("reportError", eng::HostResult::Ok());
        eng::Host::Install(h.GetEngine(), host);
    }

    static CJsonChatMessage Message(int32_t type, std::string content, std::vector<std::string> args) {
        CJsonChatMessage m;
        m.contentType = type;
        m.content = std::move(content);
        m.args = std::move(args);
        return m;
    }

    eng::test::EngineHarness h;  // resets the bridge, look-ups and host at the end
    std::shared_ptr<ChatLookups> lookups = std::make_shared<ChatLookups>();
    std::shared_ptr<eng::FakeHost> host;
    std::map<std::string, std::string> texts;
};

// The kind decides first: 0, 1, 3 and 6 show the content untouched, 2, 4, 5 and -1 use it as a
// format key, and 7 goes on to a rule chosen by the key. Such a rule may join several arguments
// into one, as the flag 0 and the level 12 become mine 12.
TEST_F(ChatRecordsTest, GetContentFollowsTheKindAndTheKeysRule) {
    struct Case {
        const char* what;
        int32_t type;
        const char* content;
        std::vector<std::string> args;
        std::string expected;
    } cases[] = {
        {"plain text shows as it is, even with arguments", 0, "plain_fmt", {"x", "y"}, "plain_fmt"},
        {"joining an alliance", 1, "plain_fmt", {"x"}, "plain_fmt"},
        {"a review", 3, "plain_fmt", {}, "plain_fmt"},
        {"a dispatch", 6, "plain_fmt", {}, "plain_fmt"},
        {"an alliance help is a format", 2, "plain_fmt", {"x", "y"}, "P(x,y)"},
        {"a gift is a format", 4, "plain_fmt", {"x", "y"}, "P(x,y)"},
        {"revenge is a format", 5, "plain_fmt", {"x", "y"}, "P(x,y)"},
        {"a negative kind is a format", -1, "plain_fmt", {"x", "y"}, "P(x,y)"},
        {"1014 with a mine level", 7, "tips_message1014", {"a", "0", "12"}, "C[a|mine 12]"},
        {"1014 with a low ore-war level", 7, "tips_message1014", {"a", "1", "12"}, "C[a|low 12]"},
        {"1014 with a high ore-war level", 8, "tips_message1014", {"a", "5", "12"}, "C[a|high 12]"},
        {"1011: two texts and a level", 7, "tips_message1011", {"a", "b", "0", " +7 "}, "A[a|b|mine 7]"},
        {"1012: four texts and a level", 7, "tips_message1012", {"a", "b", "c", "d", "1", "-3"}, "B[a|b|c|d|low -3]"},
        {"1018: the hero's name", 7, "tips_message1018", {"a", "6001"}, "D[a|Hero Ann]"},
        {"1018: a row without a name keeps the argument", 7, "tips_message1018", {"a", "6002"}, "D[a|6002]"},
        {"1018: no row keeps the argument", 7, "tips_message1018", {"a", "6999"}, "D[a|6999]"},
        {"1020: the goods title", 7, "tips_message1020", {"a", "77"}, "E[a|Gold Pack]"},
        {"1020: no goods row", 7, "tips_message1020", {"a", "78"}, "E[a|]"},
        {"1030: the item's name", 7, "tips_message1030", {"a", "21", "0", "5"}, "F[a|N1]"},
        {"ore war a1: level and stronghold name",
         7,
         "oreswar_chat_a1",
         {"a", "1", "1", "2"},
         "G[a|low 1|Stronghold 12]"},
        {"ore war a2", 7, "oreswar_chat_a2", {"a", "b", "c", "0", "3", "4"}, "H[a|b|c|mine 3|Stronghold 34]"},
        {"another key formats its arguments", 7, "other_key", {"v"}, "O[v]"},
    };
    for (const Case& c : cases) {
        // Each row gets a new message because building the text can rewrite its arguments.
        CJsonChatMessage m = Message(c.type, c.content, c.args);
        EXPECT_EQ(m.GetContent(), c.expected) << c.what;
    }
    // Missing hero and goods rows are ordinary results here, filled with the raw argument or an
    // empty text, and must not be reported.
    EXPECT_EQ(host->CallCount("reportError"), 0u);
    // The ore-war battle group follows the flag argument: 20004 when it is not 0, else 20010.
    ASSERT_EQ(lookups->asked.size(), 2u);
    // Page 1 and hold 2 come from the last two arguments of the a1 row, whose flag is 1. Page 1
    // also serves as the level in low 1.
    EXPECT_EQ(lookups->asked[0], (std::vector<int32_t>{1, 2, 20004}));
    EXPECT_EQ(lookups->asked[1], (std::vector<int32_t>{3, 4, 20010}));
}

// When a rule lacks an argument or cannot read one as a 32-bit number, the caller gets an empty
// text and the host one report with the key and the argument count. Nothing is thrown to the
// caller.
TEST_F(ChatRecordsTest, AMessageThatCannotBeBuiltIsEmptyAndReportedOnce) {
    struct Case {
        const char* what;
        const char* content;
        std::vector<std::string> args;
        std::string report;
    } cases[] = {
        {"an argument missing",
         "tips_message1011",
         {"a", "b"},
         "CJsonChatMessage: content:tips_message1011 args cnt: 2"},
        {"no arguments at all", "tips_message1014", {}, "CJsonChatMessage: content:tips_message1014 args cnt: 0"},
        {"a level that is not a number",
         "tips_message1014",
         {"a", "x", "1"},
         "CJsonChatMessage: content:tips_message1014 args cnt: 3"},
        {"a number past 32 bits",
         "tips_message1018",
         {"a", "4294967296"},
         "CJsonChatMessage: content:tips_message1018 args cnt: 2"},
    };
    for (const Case& c : cases) {
        // Clears the calls of the row before, so the count of 1 below belongs to this row.
        host->ClearCalls();
        CJsonChatMessage m = Message(7, c.content, c.args);
        EXPECT_EQ(m.GetContent(), "") << c.what;
        ASSERT_EQ(host->CallCount("reportError"), 1u) << c.what;
        const eng::FakeHost::Call& call = host->Calls().back();
        // The number of arguments is asserted before two of them are read by index.
        ASSERT_EQ(call.args.size(), 2u);
        EXPECT_EQ(std::get<std::string>(call.args[0]), "CustomError") << c.what;
        // The last row is 2 to the power of 32. Cut to 32 bits it would become 0 and pass as a
        // hero without a row, so only a range check leads to this report.
        EXPECT_EQ(std::get<std::string>(call.args[1]), c.report) << c.what;
    }
    // A host that cannot take the report changes nothing for the caller.
    eng::Host::Install(h.GetEngine(), std::make_shared<eng::FakeHost>());
    CJsonChatMessage m = Message(7, "tips_message1011", {"a"});
    // The message is still empty: a failing report must not replace the result or reach the
    // caller.
    EXPECT_EQ(m.GetContent(), "");
}

// An argument starting with ## names a text key. GetArgParam writes the looked-up text back into
// args, so the language in force at the first call stays in the message.
TEST_F(ChatRecordsTest, KeyArgumentsAreReplacedForGoodOnTheFirstCall) {
    CJsonChatMessage m = Message(2, "plain_fmt", {"##city", "me"});
    EXPECT_EQ(m.GetArgParam(), (std::vector<std::string>{"Paris", "me"}));
    EXPECT_EQ(m.args[0], "Paris") << "replaced in the message itself";
    // Changes the text after the first call. Paris no longer starts with ##, so the second call
    // has nothing to look up.
    texts["city"] = "Rome";
    EXPECT_EQ(m.GetArgParam(), (std::vector<std::string>{"Paris", "me"})) << "a plain text the second time";
    EXPECT_EQ(m.GetContent(), "P(Paris,me)");

    // Removing each ## from the first argument leaves city, which now gives Rome. In the second
    // argument ## is not at the front, so nothing is removed or looked up.
    CJsonChatMessage inner = Message(2, "plain_fmt", {"##ci##ty", "x##y"});
    EXPECT_EQ(inner.GetArgParam(), (std::vector<std::string>{"Rome", "x##y"}))
        << "every ## of a key argument goes; one not at the front is plain";
    EXPECT_TRUE(Message(2, "k", {}).GetArgParam().empty());
}

// text_type decides whether a mail's content is shown as it is or used as a key with arguments.
// AwardContent builds its line from the rewards once and then keeps it.
TEST_F(ChatRecordsTest, MailTextsAndTheRewardLineKeptAfterTheListChanges) {
    CJsonMail mail;
    mail.content = "mail_fmt";
    mail.args = {"##city"};
    // The type is still at its default, so the argument ##city plays no part yet.
    EXPECT_EQ(mail.Content(), "mail_fmt") << "a plain text";
    mail.text_type = 1;
    EXPECT_EQ(mail.Content(), "Mail to Paris");

    // Asked while the list is empty. This empty answer must not count as a built line, since the
    // same mail gives a real one a few steps later.
    EXPECT_EQ(mail.AwardContent(), "") << "no rewards";
    JCItemData first;
    first.type = static_cast<int32_t>(EType::TYPE_R1);
    first.number = 3;
    JCItemData second;
    second.type = static_cast<int32_t>(EType::TYPE_R2);
    second.number = 1;
    mail.reward = {first, second};
    // Each reward becomes its name and count, joined by a comma in list order.
    EXPECT_EQ(mail.AwardContent(), "N1 x3, N2 x1");
    mail.reward.pop_back();
    mail.reward[0].number = 9;
    EXPECT_EQ(mail.AwardContent(), "N1 x3, N2 x1") << "kept once built";
    // The kept line is in the record itself. Whoever changes reward later still gets this text
    // until the member is emptied by other means.
    EXPECT_EQ(mail._awdContent, "N1 x3, N2 x1");

    mail.label = "Go";
    mail.url = "jump://store";
    EXPECT_EQ(mail.SkipLabel(), "Go");
    EXPECT_EQ(mail.SkipUrl(), "jump://store");
}

// A summary's icon becomes the name of a flag picture. The number and text forms differ at zero:
// the number 0 falls back to u_f1, while the text "0" gives u_f0.
TEST_F(ChatRecordsTest, AllianceFlagsOfTheSummaries) {
    struct Case {
        int32_t icon;
        const char* flag;
    } numbers[] = {{0, "u_f1"}, {7, "u_f7"}, {1, "u_f1"}, {-2, "u_f-2"}};
    // The player and the opponent records must agree on the name for the same number. Negative
    // numbers pass through unchanged.
    for (const Case& c : numbers) {
        CJsonPlayerBase player;
        player.unionIcon = c.icon;
        CJsonPlayerBattle opponent;
        opponent.unionIcon = c.icon;
        EXPECT_EQ(player.UnionIcon(), c.flag) << c.icon;
        EXPECT_EQ(opponent.UnionIcon(), c.flag) << c.icon;
    }
    struct TextCase {
        const char* icon;
        const char* flag;
    } texts[] = {{"5", "u_f5"},
                 {"", "u_f1"},
                 {"0", "u_f0"},
                 {"-2", "u_f-2"},
                 {"007", "u_f7"},
                 {"12", "u_f12"},
                 // Only a decimal number names a picture: any other server text stays out of the name.
                 {"\x1b[2J\a", "u_f1"},
                 {"7\r", "u_f1"},
                 {"+3", "u_f1"},
                 {"3 ", "u_f1"},
                 {"x", "u_f1"},
                 {"99999999999", "u_f1"}};
    // Goes over the local table, which hides the fixture's map of the same name. The text is read
    // as a number and written again, so 007 becomes 7; a plus sign, a trailing blank or a value
    // beyond 32 bits gives u_f1.
    for (const TextCase& c : texts) {
        CJsonUnionBase alliance;
        alliance.unionIcon = c.icon;
        EXPECT_EQ(alliance.UnionIcon(), c.flag) << c.icon;
    }
}

}  // namespace
}  // namespace wendle::test
