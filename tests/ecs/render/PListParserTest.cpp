// The sprite-sheet reader: grouping frames by name, refusing broken files whole, the trimmed
// pivot, the table and the loading routine over a text source.
#include <map>
#include <optional>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "ecs/factory/PListSpriteConst.h"
#include "ecs/render/PListParser.h"
#include "engine/core/Result.h"
#include "support/EngineHarness.h"
#include "util/game/StringMap.h"

namespace wendle::test {
namespace {

// Writes one frame entry as JSON text. The source size stays at 10 by 10, while the frame size (w,
// h) and the trimmed size (ssw, ssh) can be set apart, so a test can break one of them and leave
// the other valid.
std::string Frame(std::string_view name, int w = 10, int h = 10, int ssw = 10, int ssh = 10) {
    return "\"" + std::string(name) + R"(":{"rotated":false,"trimmed":true,"sourceSize":{"w":10,"h":10},)" +
           R"("frame":{"x":0,"y":0,"w":)" + std::to_string(w) + R"(,"h":)" + std::to_string(h) + "}," +
           R"("spriteSourceSize":{"x":0,"y":0,"w":)" + std::to_string(ssw) + R"(,"h":)" + std::to_string(ssh) + "}}";
}

// Joins the entries in the order given, without sorting. That order matters to the reader, which
// wants the frames of a group next to each other.
std::string Sheet(const std::vector<std::string>& frames) {
    std::string out = R"({"frames":{)";
    for (size_t i = 0; i < frames.size(); ++i) {
        out += (i ? "," : "") + frames[i];
    }
    return out + R"(},"meta":{"image":"images/x.png","size":{"w":512,"h":256}}})";
}

class PListParserTest : public ::testing::Test {
protected:
    // The installed frame source is static, so it outlives a test. Setting it to null here keeps
    // one test's source from answering in the next.
    ~PListParserTest() override { ISpriteSheetFrames::Install(nullptr); }
    eng::test::EngineHarness h;
};

TEST_F(PListParserTest, FramesGroupByTheirNameUpToTheLastSlash) {
    // The text before the last slash is the group and the rest tells its frames apart: "a/x/1" and
    // "a/x/2" both fall into "a/x", so its total is 2. Groups keep the order in which they first
    // appear.
    auto parsed = PListParser::Parse(Sheet({Frame("a/x/1"), Frame("a/x/2"), Frame("b/1")}));
    ASSERT_TRUE(parsed.ok()) << parsed.error();
    ASSERT_EQ(parsed->groups.size(), 2u);
    EXPECT_EQ(parsed->groups[0].first, "a/x");
    EXPECT_EQ(parsed->groups[0].second.total, 2);
    EXPECT_EQ(parsed->groups[1].first, "b");
    EXPECT_EQ(parsed->groups[1].second.total, 1);
    EXPECT_EQ(parsed->atlasSize, (PListSize{512, 256}));

    auto empty = PListParser::Parse(R"({"frames":{}})");
    ASSERT_TRUE(empty.ok());
    ASSERT_EQ(empty->groups.size(), 1u);  // one empty group under the empty name
    EXPECT_EQ(empty->groups[0].second.total, 0);
}

TEST_F(PListParserTest, TheFileAsWrittenKeepsEveryFrameTheirFlagsAndTheAtlas) {
    // Differs from what Frame writes in each way the raw reader has to cope with: the flags are
    // swapped, there is a pivot member, and "x" occurs twice in the frame, as 3 and then as 99.
    const std::string rotated =
        R"("a/2":{"rotated":true,"trimmed":false,"sourceSize":{"w":10,"h":10},"pivot":{"x":0.5,"y":0.5},)"
        R"("frame":{"x":3,"y":4,"w":5,"h":6,"x":99},"spriteSourceSize":{"x":0,"y":0,"w":5,"h":6}})";
    // Group "a" is interrupted by "b/1" here. Parse refuses such a sheet, but Read returns the
    // entries in file order without grouping them.
    auto file = PListSerialize::Read(Sheet({Frame("a/1"), rotated, Frame("b/1"), Frame("a/3")}));
    ASSERT_TRUE(file.ok()) << file.error();  // the grouping rules are not the file's
    ASSERT_EQ(file->frames.size(), 4u);
    EXPECT_EQ(file->frames[1].first, "a/2");
    EXPECT_TRUE(file->frames[1].second.rotated);
    EXPECT_FALSE(file->frames[1].second.trimmed);
    EXPECT_EQ(file->frames[1].second.frame, (SpriteRect{3, 4, 5, 6}));  // the first of a repeated member counts
    EXPECT_EQ(file->frames[3].first, "a/3");
    EXPECT_EQ(file->meta.image, "images/x.png");
    EXPECT_EQ(file->meta.size, (PListSize{512, 256}));
    // Read still checks each entry by itself: a frame width of 0 and a number where "rotated"
    // needs a boolean both fail.
    EXPECT_FALSE(PListSerialize::Read(Sheet({Frame("a/1", 0, 10)})).ok());
    EXPECT_FALSE(PListSerialize::Read(R"({"frames":{"a/1":{"rotated":1}}})").ok());
}

TEST_F(PListParserTest, BrokenFilesAreRefusedWhole) {
    struct Case {
        const char* what;
        std::string text;
    };
    // Each text breaks one rule, and one bad frame is enough to refuse the sheet even when its
    // neighbours are valid. In "/1" the slash comes first, which leaves an empty group name. That
    // is refused for a real frame, although a sheet with no frames gets a group of that name.
    const std::vector<Case> cases = {
        {"group in two runs", Sheet({Frame("a/1"), Frame("b/1"), Frame("a/2")})},
        {"frame width 0", Sheet({Frame("a/1"), Frame("a/2", 0, 10)})},
        {"trimmed height 0", Sheet({Frame("a/1", 10, 10, 10, 0)})},
        {"no slash", Sheet({Frame("a1")})},
        {"empty group name", Sheet({Frame("/1"), Frame("a/1")})},
        {"bad JSON", R"({"frames":{"a/1":)"},
        {"no frames", R"({"meta":{}})"},
        {"frame not an object", R"({"frames":{"a/1":3}})"},
        {"negative size", R"({"frames":{"a/1":{"sourceSize":{"w":-1,"h":1},"frame":{"x":0,"y":0,"w":1,"h":1},
            "spriteSourceSize":{"x":0,"y":0,"w":1,"h":1}}}})"},
    };
    for (const Case& c : cases) {
        auto parsed = PListParser::Parse(c.text);
        EXPECT_FALSE(parsed.ok()) << c.what;
    }
}

TEST_F(PListParserTest, TheTrimmedPivotMapsIntoTheFrame) {
    SpriteItem item;
    // The trimmed picture starts at (10, 20) in a 100 by 100 source and measures 80 by 60, so the
    // margins are equal on opposite sides and the centre maps to the centre.
    item.sourceSize = {100, 100};
    item.spriteSourceSize = {10, 20, 80, 60};
    struct Case {
        eng::Vector2 pivot;
        bool flip;
        float x, y;
    };
    // A pivot x of 0.25 lies at 25 in the source, 15 into the trimmed picture, and 15 / 80 =
    // 0.1875. Flipped, it becomes 1 - 0.1875 = 0.8125. For y, (50 - 20) / 60 = 0.5.
    for (const Case& c : {Case{{0.5f, 0.5f}, false, 0.5f, 0.5f}, Case{{0.5f, 0.5f}, true, 0.5f, 0.5f},
                          Case{{0.25f, 0.5f}, false, 0.1875f, 0.5f}, Case{{0.25f, 0.5f}, true, 0.8125f, 0.5f}}) {
        const eng::Vector2 p = item.SpritePivot(c.pivot, c.flip);
        EXPECT_FLOAT_EQ(p.x, c.x);
        EXPECT_FLOAT_EQ(p.y, c.y);
    }
    // Takes no flip argument and agrees with the unflipped result above.
    EXPECT_FLOAT_EQ(item.SpritePivotOld({0.25f, 0.5f}).x, 0.1875f);
}

TEST_F(PListParserTest, TheTableStoresSheetsByKeyAndRefusesADuplicate) {
    eng::test::LogCapture log;
    const int32_t key = GetStringMapKey("plist_unit");
    ASSERT_TRUE(PListParser::AddPList(key, Sheet({Frame("a/x/1"), Frame("a/x/2"), Frame("b/1")})));
    // The second sheet under a key is turned down as a whole: the first one keeps its groups and
    // "c" is not merged in, as the lookups below show.
    EXPECT_FALSE(PListParser::AddPList(key, Sheet({Frame("c/1")})));
    const PList& plist = PListParser::PListDict().at(key);
    EXPECT_EQ(plist.items.at(GetStringMapKey("a/x")).total, 2);
    EXPECT_EQ(plist.items.count(GetStringMapKey("c")), 0u);
    // The factory's frame questions reach the table.
    EXPECT_EQ(PListSpriteConst::GetTotalFramesInCommon(key, GetStringMapKey("b")), 1);

    // The same lookup runs twice on purpose. Both give null, but the second must not add another
    // warning. The count of 1 also shows that the refused duplicate above did not log at warning
    // level.
    EXPECT_EQ(PListParser::Find(key, GetStringMapKey("nope")), nullptr);
    EXPECT_EQ(PListParser::Find(key, GetStringMapKey("nope")), nullptr);
    EXPECT_EQ(log.Count(eng::LogType::Warning), 1u);  // a missing group is logged once

    PListParser::Clear();
    EXPECT_TRUE(PListParser::PListDict().empty());
}

// A text source answering from a map at once; a name it lacks fails to load.
class MapSource final : public IPListTextSource {
public:
    // Calls done before it returns, so a load over this source has finished by the time Load
    // returns and the test needs no frames or waiting.
    void LoadText(std::string_view path, std::function<void(std::optional<std::string>)> done) override {
        asked.emplace_back(path);
        auto it = texts.find(std::string(path));
        done(it == texts.end() ? std::nullopt : std::optional<std::string>(it->second));
    }
    std::map<std::string, std::string> texts;
    std::vector<std::string> asked;
};

TEST_F(PListParserTest, TheLoaderSkipsABrokenSheetAndLoadsTheOthers) {
    eng::test::LogCapture log;
    MapSource source;
    // Gives every sheet the loader asks for a valid text with one frame, under the root path
    // followed by the name, which is the path the loader requests.
    for (std::string_view name : PListAssetEmbedded::_files) {
        source.texts[std::string(PListAssetEmbedded::_rootPath) + std::string(name)] =
            Sheet({Frame(std::string(name) + "/g/1")});
    }
    // Replaces one of the valid texts with a sheet whose group "a" comes in two runs, which the
    // parser refuses.
    source.texts["Assets/ArtResources/Configs/Other/plist_unit"] = Sheet({Frame("a/1"), Frame("b/1"), Frame("a/2")});
    (void)PListParser::AddPList(GetStringMapKey("stale"), Sheet({Frame("s/1")}));
    bool finished = false;
    PListAssetEmbedded::Load(source, [&] { finished = true; });
    // The callback reports that the pass is over, not that every sheet was good.
    EXPECT_TRUE(finished);
    ASSERT_EQ(source.asked.size(), 6u);
    EXPECT_EQ(source.asked[0], "Assets/ArtResources/Configs/Other/plist_effect");
    // Six sheets are asked for and one is refused, which leaves 5. Had the "stale" entry added
    // before the load survived, the size would be 6.
    EXPECT_EQ(PListParser::PListDict().size(), 5u);  // cleared first; the broken one is not stored
    EXPECT_EQ(PListParser::PListDict().count(GetStringMapKey("plist_unit")), 0u);
    EXPECT_EQ(PListParser::PListDict().count(GetStringMapKey("stale")), 0u);
    // The log names the sheet that failed, which is how a maintainer finds out about it, since the
    // callback carries no result.
    EXPECT_TRUE(log.Contains("plist_unit"));
}

}  // namespace
}  // namespace wendle::test
