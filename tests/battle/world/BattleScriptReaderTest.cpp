// What the battle script tells the stand-in session of the attacker's cards, and its package.
#include <optional>
#include <string>

#include <gtest/gtest.h>

#include "battle/world/BattleScriptReader.h"

namespace wendle::test {
namespace {

// The expected frame is a maximum of minimums: each card counts from its earliest placement, and
// the latest of those frames is the answer. With unit 11 placed at frame 2 and unit 12 at frame 5,
// that is 5.
TEST(BattleScriptReaderTest, TheCardsAreGoneFromTheFrameTheLastOfThemIsFirstPlaced) {
    // `F` and `ID` are placeholders that `input` fills in. The search is case-sensitive, so
    // "frame" and "instanceId" don't match; another capital F or "ID" ahead of them would be
    // replaced instead. `data` is JSON inside a JSON string, hence the escaped quotes.
    const std::string place = R"({"frame": F, "kind": "PlaceUnitInput",
        "data": "{\"instanceId\":ID,\"unitType\":301,\"unitLv\":1,\"x\":0,\"y\":0}"})";
    auto input = [&](int frame, int id) {
        std::string text = place;
        text.replace(text.find('F'), 1, std::to_string(frame));
        text.replace(text.find("ID"), 2, std::to_string(id));
        return text;
    };
    // `gone` is 0 when there are no cards to wait for and `nullopt` when some card, hero cards
    // included, is never placed. Inputs needn't be in frame order (7 before 3 gives 3), and
    // instance 99, which matches no card, leaves the result at 2.
    const struct {
        const char* why;
        std::string attacker;
        std::string inputs;
        std::optional<int> gone;
    } cases[] = {
        {"no record", "", "", 0},
        {"a record without cards", R"({"player_id": 1})", "", 0},
        {"two units placed", R"({"units": {"11": {"id": 11}, "12": {"id": 12}}})", input(2, 11) + "," + input(5, 12),
         5},
        {"the first placement counts", R"({"units": {"11": {"id": 11}}})", input(7, 11) + "," + input(3, 11), 3},
        {"a hero never placed", R"({"units": {"11": {"id": 11}}, "hero": {"21": {"id": 21}}})", input(2, 11),
         std::nullopt},
        {"a placement of no card", R"({"units": {"11": {"id": 11}}})", input(2, 11) + "," + input(9, 99), 2},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.why);
        // The mode keeps the row without an attacker readable, since a script with neither a mode
        // nor a side is refused.
        std::string text = R"({"mode": 1, )";
        if (!c.attacker.empty()) {
            text += R"("attacker": )" + c.attacker + ", ";
        }
        text += R"("inputs": [)" + c.inputs + "]}";
        const eng::Result<BattleScript> script = ReadBattleScript(text);
        ASSERT_TRUE(script) << script.error();
        EXPECT_EQ(CardsGoneFrame(*script), c.gone);
    }
}

// A missing `config` key is no error: it reads as an empty string.
TEST(BattleScriptReaderTest, AScriptNamesItsOwnConfigPackageOrNone) {
    const eng::Result<BattleScript> own = ReadBattleScript(R"({"mode": 1, "config": "testdata/battle/config"})");
    ASSERT_TRUE(own);
    EXPECT_EQ(own->config, "testdata/battle/config");
    const eng::Result<BattleScript> none = ReadBattleScript(R"({"mode": 1})");
    ASSERT_TRUE(none);
    EXPECT_TRUE(none->config.empty());
}

// One side alone is enough without a mode. A `..` is refused in the middle of a path too, not just
// at its start.
TEST(BattleScriptReaderTest, SomeOtherFileOrAPackageOutsideTheProgramsFolderIsRefusedWithTheReason) {
    const struct {
        const char* text;
        const char* reason;  // empty: read
    } cases[] = {
        {R"({"unit": {"301": {"id": 301}}})", "names no battle mode and neither side"},
        {R"({"drops": [{"frame": 1, "type": 301}]})", "names no battle mode and neither side"},
        {R"({})", "names no battle mode and neither side"},
        {R"({"attacker": {"player_id": 1}})", ""},
        {R"({"defender": {"player_id": 2}})", ""},
        {R"({"mode": 1, "config": "/etc"})", "absolute path"},
        {R"({"mode": 1, "config": "../.."})", "'..' in path"},
        {R"({"mode": 1, "config": "testdata/../../etc"})", "'..' in path"},
        {R"({"mode": 1, "config": "."})", "path names no file"},
        {R"({"mode": 1, "config": "testdata/battle/config"})", ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        const eng::Result<BattleScript> script = ReadBattleScript(c.text);
        if (*c.reason == '\0') {
            EXPECT_TRUE(script) << script.error();
            continue;
        }
        ASSERT_FALSE(script);
        // A substring match, so the message may hold more than the reason.
        EXPECT_NE(script.error().find(c.reason), std::string::npos) << script.error();
    }
}

}  // namespace
}  // namespace wendle::test
