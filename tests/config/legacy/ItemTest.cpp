// Item property records: the line and tree readers, sprite states and the record's look-ups.
#include <memory>
#include <string>

#include <gtest/gtest.h>

#include "config/ConfigTestSupport.h"
#include "config/items/ItemLookups.h"
#include "config/legacy/Data.h"
#include "config/legacy/GamePropFormatError.h"
#include "config/legacy/GamePropText.h"
#include "config/legacy/Item.gen.h"
#include "config/legacy/SpriteFrameCache.h"
#include "engine/ui/Texture.h"
#include "support/EngineHarness.h"

namespace wendle::test {
namespace {

// Answers every texture path except "images/missing.png".
class Textures : public ItemLookups {
public:
    // The null result stands for a texture that cannot be loaded. Other paths become the texture's
    // name, so a test can read back from the texture which path was asked for.
    std::shared_ptr<eng::Texture> LoadTexture(std::string_view path) override {
        return path == "images/missing.png" ? nullptr : eng::Texture::Create(64, 64, std::string(path));
    }
};

class ItemTest : public ::testing::Test {
protected:
    // Declared before the debug switch, so it is constructed first and destroyed last.
    eng::test::EngineHarness h;
    DebugSwitchOn debug;
};

TEST_F(ItemTest, StateAndFrameFieldsFillTheirTargetsWithTheVerticalFlip) {
    PropState s("walk", "anim");
    // The indexes left out, 0, 5, 6 and 8, are the text fields. Every other field holds 100 plus
    // its own index, so a value that lands in the wrong member shows at once which field it came
    // from.
    for (size_t i : {1, 2, 3, 4, 7, 9, 10, 11, 12, 13, 14, 15, 16, 17, 18, 19, 20, 21, 22, 23, 24, 25, 26, 27}) {
        s.Set(i, std::to_string(100 + i));
    }
    s.Set(8, "init");
    const auto st = Item::readStateProp(s.Own());
    // Member pointers let one loop check the whole mapping. The order of the fields in the line is
    // not that of any natural grouping: width is field 10 while height is field 15. Only nY is
    // computed, from fields 17 and 15: 2048 - 117 - 115 = 1816.
    struct Case {
        int32_t STATE_DATA::*member;
        int32_t value;
    } cases[] = {
        {&STATE_DATA::nFrameH, 101},
        {&STATE_DATA::nOffsetX, 102},
        {&STATE_DATA::nFrameW, 103},
        {&STATE_DATA::nOffsetY, 104},
        {&STATE_DATA::nRow, 107},
        {&STATE_DATA::nColumn, 109},
        {&STATE_DATA::nWidth, 110},
        {&STATE_DATA::nCollideX, 111},
        {&STATE_DATA::nX, 112},
        {&STATE_DATA::nIndex, 113},
        {&STATE_DATA::nCollideHeight, 114},
        {&STATE_DATA::nHeight, 115},
        {&STATE_DATA::nCollideY, 116},
        {&STATE_DATA::nY, 2048 - 117 - 115},
        {&STATE_DATA::nCollideWidth, 118},
        {&STATE_DATA::nShootY, 119},
        {&STATE_DATA::nRadiusY, 120},
        {&STATE_DATA::nRadiusX, 121},
        {&STATE_DATA::nOX, 122},
        {&STATE_DATA::nOY, 123},
        {&STATE_DATA::nOW, 124},
        {&STATE_DATA::nOH, 125},
        {&STATE_DATA::nOFX, 126},
        {&STATE_DATA::nOFY, 127},
    };
    for (const auto& c : cases) {
        EXPECT_EQ((*st).*c.member, c.value) << c.value;
    }
    EXPECT_EQ(st->strImagePath, "images/unit.png");
    EXPECT_EQ(st->strType, "anim");
    EXPECT_EQ(st->strName, "walk");
    EXPECT_EQ(st->strInit, "init");
    // The 28 fields are all accounted for by the members above, so a text line has no place for a
    // scale and it stays 0. The tree reader does fill it.
    EXPECT_EQ(st->fScale, 0.0f);
    // The flip subtracts both the top edge and the height from 2048: 2048 - 100 - 50 = 1898.
    EXPECT_EQ(Item::readStateProp(PropState().Set(17, "100").Set(15, "50").Own())->nY, 1898);
    // An image field of "N" adds no file name, which leaves the bare folder prefix.
    EXPECT_EQ(Item::readStateProp(PropState().Set(0, "N").Own())->strImagePath, "images/");

    // A frame has its own field order, with y and height at positions 1 and 2, and gets the same
    // flip as a state: 2048 - 2 - 3 = 2043.
    const FRAME_DATA fr = Item::readFrameProp("1,2,3,4,5,6,7,8,9,10");
    EXPECT_EQ(fr.nWidth, 1);
    EXPECT_EQ(fr.nY, 2048 - 2 - 3);
    EXPECT_EQ(fr.nHeight, 3);
    EXPECT_EQ(fr.nX, 4);
    EXPECT_EQ(fr.nOX, 5);
    EXPECT_EQ(fr.nOH, 6);
    EXPECT_EQ(fr.nOY, 7);
    EXPECT_EQ(fr.nOW, 8);
    EXPECT_EQ(fr.nOFX, 9);
    EXPECT_EQ(fr.nOFY, 10);
    // 2048 + 2147483647 already exceeds int32_t before the second term brings it back to 2048, so
    // the sum has to be done in a wider type.
    EXPECT_EQ(Item::flipY(-2147483647, 2147483647), 2048) << "wide arithmetic";
    // Here the true result is 2048 + 2 * 2147483647 = 4294969342, which does not fit, so it is
    // held at the largest int32_t instead of wrapping.
    EXPECT_EQ(Item::flipY(-2147483647, -2147483647), 2147483647) << "kept in range";
}

TEST_F(ItemTest, ALineFillsTheArtRecordTheGeometryAndTheStates) {
    PropLine line(5);
    // Each numeric attribute holds its own index. Fields 0, 1, 7 and 16 keep the texts given by
    // PropLine.
    for (size_t i : {2, 3, 4, 5, 6, 8, 9, 10, 11, 12, 13, 14, 15}) {
        line.Set(i, std::to_string(i));
    }
    PropState walk("walk");
    walk.frames = {"1,2,3,4,5,6,7,8,9,10", "2,0,0,0,0,0,0,0,0,0"};
    PropState child("part");
    child.frames = {"3,0,0,0,0,0,0,0,0,0"};
    // One child with a frame and one without: the text then carries an "@" part for the first
    // child only, and the reader has to accept both forms.
    walk.children = {child, PropState("bare")};
    // PropLine already starts with a "static" state, so "walk" becomes the second one.
    line.states.push_back(walk);
    Item item(5, line.Attributes(), line.States());
    const ITEM_DATA& d = item.m_data;
    EXPECT_EQ(d.nId, 5);
    // 3 is the value placed in attribute 3, the same one that nSizeY shows below.
    EXPECT_EQ(d.nFps, 3);
    EXPECT_EQ(d.strName, "name5");
    EXPECT_EQ(d.strClass, "cls");
    EXPECT_EQ(d.strType, "type");
    EXPECT_EQ(d.strCategory, "unit");
    struct Case {
        int32_t ITEM_DATA::*art;
        int32_t Item::*copy;  // null where the record keeps no copy
        int32_t value;
    } cases[] = {
        {&ITEM_DATA::nSizeX, &Item::sizeX, 2},        {&ITEM_DATA::nSizeY, &Item::sizeY, 3},
        {&ITEM_DATA::nShootY, &Item::shootY, 4},      {&ITEM_DATA::nRow, &Item::row, 5},
        {&ITEM_DATA::nColumn, &Item::column, 6},      {&ITEM_DATA::nMoveRows, &Item::moveRows, 8},
        {&ITEM_DATA::nIdleRows, &Item::idleRows, 9},  {&ITEM_DATA::nLoopLength, &Item::loopLength, 10},
        {&ITEM_DATA::nFireRows, &Item::fireRows, 11}, {&ITEM_DATA::nSelectedRange, &Item::selectedRange, 12},
        {&ITEM_DATA::nRadiusY, &Item::radiusY, 13},   {&ITEM_DATA::nRadiusX, &Item::radiusX, 14},
        {&ITEM_DATA::nShootX, &Item::shootX, 15},
    };
    // The numbers are held twice, in the art record and directly on the item, and reading a line
    // has to fill both.
    for (const auto& c : cases) {
        EXPECT_EQ(d.*c.art, c.value);
        EXPECT_EQ(item.*c.copy, c.value);
    }
    EXPECT_EQ(item.name, "name5");
    ASSERT_EQ(d.stateList.size(), 2u);
    EXPECT_EQ(d.stateList.At(0).first, "static");
    // Look-up is by state name. A name that is not there gives null, as checked further down, so
    // callers must test the result before using it.
    const auto w = item.getState("walk");
    ASSERT_NE(w, nullptr);
    ASSERT_EQ(w->frameList.size(), 2u);
    EXPECT_EQ(w->frameList[1].nWidth, 2);
    ASSERT_EQ(w->childStateList.size(), 2u);
    EXPECT_EQ(w->childStateList[0]->strName, "part");
    ASSERT_EQ(w->childStateList[0]->frameList.size(), 1u);
    EXPECT_EQ(w->childStateList[0]->frameList[0].nWidth, 3);
    EXPECT_TRUE(w->childStateList[1]->frameList.empty());
    EXPECT_EQ(item.getState("missing"), nullptr);

    // A later line replaces the art and the states, and keeps a name the statistics gave.
    item.name = "kept";
    // The new line again carries "name5", so the name would change if InitProp wrote it without
    // looking at the present one.
    PropLine again(5);
    again.states = {PropState("other")};
    item.InitProp(again.Attributes());
    item.InitStates(again.States());
    EXPECT_EQ(item.name, "kept");
    // The list went from two states to one: InitStates starts afresh and does not add to what was
    // there.
    ASSERT_EQ(item.m_data.stateList.size(), 1u);
    EXPECT_NE(item.getState("other"), nullptr);
}

TEST_F(ItemTest, LinesThatDoNotReadRaise) {
    PropLine good(1);
    PropLine twoStatic(1);
    twoStatic.states.emplace_back();  // a second "static"
    PropState shortFrame;
    shortFrame.frames = {"1,2,3"};
    PropLine badFrame(1);
    badFrame.states = {shortFrame};
    // Each case breaks one rule and keeps the other part valid, so a throw can be put down to that
    // rule. Counts are exact: 16 attributes are one short of 17, and 27 state fields one short of
    // 28. In the last case the closing "!" opens a second frame entry with nothing in it.
    struct Case {
        const char* what;
        std::string attributes, states;
    } cases[] = {
        {"16 attributes", "a,b,1,2,3,4,5,t,6,7,8,9,10,11,12,13", good.States()},
        {"a word in a number", PropLine(1).Set(4, "four").Attributes(), good.States()},
        {"a decimal number", PropLine(1).Set(4, "1.5").Attributes(), good.States()},
        {"an empty states part", good.Attributes(), ""},
        {"27 state fields", good.Attributes(), "a,1,1,1,1,t,n,1,i,1,1,1,1,1,1,1,1,1,1,1,1,1,1,1,1,1,1"},
        {"two static states", good.Attributes(), twoStatic.States()},
        {"a short frame", good.Attributes(), badFrame.States()},
        {"an empty frame entry", good.Attributes(), PropState().Own() + "#1,0,0,0,0,0,0,0,0,0!"},
    };
    for (const auto& c : cases) {
        // The error leaves the constructor, so a bad line never yields a partly filled item.
        EXPECT_THROW(Item(1, c.attributes, c.states), GamePropFormatError) << c.what;
    }
    EXPECT_NO_THROW(Item(1, good.Attributes(), " \t" + good.States() + "\r")) << "the states part is trimmed";
}

TEST_F(ItemTest, SpriteFrameStatesRegisterTheirSpriteAndAreNeverStored) {
    PropLine line(3);
    PropState first("icon_a", "spriteFrame");
    // The fields are set in the line's order of meaning: x 4, y 8, width 16, height 32, offset 1
    // and 0, then original width 20 and height 40.
    first.Set(12, "4").Set(17, "8").Set(10, "16").Set(15, "32").Set(22, "1").Set(23, "0").Set(3, "20").Set(1, "40");
    PropState second("icon_a", "spriteFrame");
    // The same name with another width, to show whether a repeated name replaces the sprite
    // registered first.
    second.Set(10, "99");
    PropState missing("icon_b", "spriteFrame");
    missing.Set(0, "missing.png");
    // A plain state is added so that the list has one entry to keep while the three sprite states
    // drop out.
    line.states = {first, second, missing, PropState("static")};

    // Has to be built before the look-ups are installed, since it checks that reading the line
    // still works when no texture can be had.
    Item without(3, line.Attributes(), line.States());
    EXPECT_TRUE(SpriteFrameCache::SpriteFrameDict().empty()) << "no texture look-up: nothing registered";

    ItemLookups::Install(std::make_shared<Textures>());
    Item item(3, line.Attributes(), line.States());
    // Sprite states are left out of the list whether or not their sprite could be registered.
    for (const Item* i : {&without, &item}) {
        ASSERT_EQ(i->m_data.stateList.size(), 1u);
        EXPECT_EQ(i->getState("icon_a"), nullptr);
    }
    // Three sprite states give one entry: the second repeats a name and the third has no texture.
    EXPECT_EQ(SpriteFrameCache::SpriteFrameDict().size(), 1u);
    const auto frame = SpriteFrameCache::GetSpriteFrame("icon_a");
    ASSERT_NE(frame, nullptr);
    ASSERT_NE(frame->Sprite, nullptr);
    EXPECT_EQ(frame->Sprite->texture->name, "images/unit.png");
    EXPECT_EQ(frame->Sprite->rect.x, 4);
    // The sprite's rectangle uses the flipped y, 2048 - 8 - 32 = 2008.
    EXPECT_EQ(frame->Sprite->rect.y, 2048 - 8 - 32);
    EXPECT_EQ(frame->Sprite->rect.width, 16) << "the first registration wins";
    EXPECT_EQ(frame->Sprite->rect.height, 32);
    EXPECT_EQ(frame->Sprite->pivot.x, 0.5f);
    EXPECT_EQ(frame->OffsetInPixels.x, 1);
    EXPECT_EQ(frame->OriginalSizeInPixels.x, 20);
    EXPECT_EQ(frame->OriginalSizeInPixels.y, 40);
    EXPECT_EQ(SpriteFrameCache::GetSpriteFrame("icon_b"), nullptr);
}

TEST_F(ItemTest, ATreeFillsTheRecordWithoutTheFlip) {
    Data tree(DATA_TYPE::Type_Dictionary);
    tree.set("id", 42);
    tree.set("name", "tank");
    tree.set("cls", "Unit");
    tree.set("fps", 7);
    tree.set("layer", 2);
    tree.set("radiusX", 9);
    tree.set("oFX", 1);
    // Each node is filled before it is moved into its parent, because the local pointer is null
    // after the move.
    auto states = std::make_unique<Data>(DATA_TYPE::Type_Dictionary);
    auto run = std::make_unique<Data>(DATA_TYPE::Type_Dictionary);
    // A text line with these numbers would give 2048 - 100 - 50 = 1898. The tree's y must come
    // through as 100.
    run->set("y", 100);
    run->set("height", 50);
    run->set("oFX", 3);
    run->set("scale", 1.5f);
    run->set("src", "run.png");
    auto frames = std::make_unique<Data>(DATA_TYPE::Type_Array);
    auto frame = std::make_unique<Data>(DATA_TYPE::Type_Dictionary);
    frame->set("y", 7);
    frame->set("oFY", 4);
    frames->add(std::move(frame));
    run->set("frames", std::move(frames));
    auto children = std::make_unique<Data>(DATA_TYPE::Type_Array);
    auto child = std::make_unique<Data>(DATA_TYPE::Type_Dictionary);
    child->set("name", "turret");
    children->add(std::move(child));
    run->set("child", std::move(children));
    auto sprite = std::make_unique<Data>(DATA_TYPE::Type_Dictionary);
    sprite->set("type", "spriteFrame");
    // "zrun" is put in before "arun", so that insertion order and alphabetical order differ and
    // the check on the first state can tell them apart.
    states->set("zrun", std::move(run));
    states->set("icon", std::move(sprite));
    // An empty dictionary still counts as a state, while "icon" is dropped for its type, so three
    // entries give two states.
    states->set("arun", std::make_unique<Data>(DATA_TYPE::Type_Dictionary));
    tree.set("states", std::move(states));

    Item item(&tree);
    EXPECT_EQ(item.id, 42);
    EXPECT_EQ(item.name, "tank");
    EXPECT_EQ(item.m_data.strClass, "Unit");
    EXPECT_EQ(item.m_data.nFps, 7);
    EXPECT_EQ(item.m_data.nLayer, 2);
    EXPECT_EQ(item.radiusX, 9);
    ASSERT_EQ(item.m_data.stateList.size(), 2u);
    EXPECT_EQ(item.m_data.stateList.At(0).first, "zrun") << "the dictionary's order";
    const auto r = item.getState("zrun");
    EXPECT_EQ(r->nY, 100);
    EXPECT_EQ(r->nOFX, 3);
    EXPECT_EQ(r->fScale, 1.5f);
    EXPECT_EQ(r->strImagePath, "images/run.png");
    ASSERT_EQ(r->frameList.size(), 1u);
    EXPECT_EQ(r->frameList[0].nY, 7);
    EXPECT_EQ(r->frameList[0].nOFY, 4);
    ASSERT_EQ(r->childStateList.size(), 1u);
    EXPECT_EQ(r->childStateList[0]->strName, "turret");

    eng::test::LogCapture log;
    Data bare(DATA_TYPE::Type_Dictionary);
    bare.set("id", 1);
    // A tree without "states" is reported in the log but does not throw, unlike a text line with
    // an empty states part.
    Item noStates(&bare);
    EXPECT_TRUE(log.Contains("Wrong data!!!"));
    EXPECT_TRUE(noStates.m_data.stateList.empty());
    // A null tree is accepted and leaves the item with its default values.
    Item empty(nullptr);
    EXPECT_EQ(empty.id, 0);
    EXPECT_TRUE(empty.m_data.stateList.empty());
}

TEST_F(ItemTest, LookUpsClampTheirIndexes) {
    Item item;
    item.hp = {10, 20, 30};
    // An index outside the list is moved to the nearest end: 5 reads the last entry, 30, and -1
    // the first, 10. A text member or an unknown name gives 0.
    struct Case {
        const char* name;
        int32_t index;
        int32_t value;
    } gets[] = {
        {"hp", 5, 30},    {"hp", -1, 10},     {"hp", 1, 20}, {"name", 0, 0},
        {"nosuch", 0, 0}, {"capacity", 0, 0}, {"id", 0, 0},
    };
    for (const auto& c : gets) {
        EXPECT_EQ(item.Get(c.name, c.index), c.value) << c.name << " " << c.index;
    }

    item.heroStarList.resize(3);
    for (int i = 0; i < 3; ++i) {
        item.heroStarList[static_cast<size_t>(i)].hp = i + 1;
    }
    // Levels count from 1, so level 3 reads index 2. Levels below 1 give the first star, but one
    // past the end gives null and is not clamped.
    struct Star {
        int32_t level;
        int32_t hp;  // 0 for none
    } stars[] = {{0, 1}, {1, 1}, {3, 3}, {4, 0}, {-5, 1}};
    for (const auto& s : stars) {
        const HERO_STAR_DATA* star = item.GetHeroStar(s.level);
        EXPECT_EQ(star ? star->hp : 0, s.hp) << s.level;
    }
    EXPECT_EQ(Item().GetHeroStar(0), nullptr);

    // The outer list is by quality, counted from 1: quality 1 has three values and quality 2 has
    // none.
    item.heroCardAddition = {{1, 2, 3}, {}};
    // The level is clamped, so 10 gives 3 and 0 gives 1, but the quality is not: 0 and 3 lie
    // outside the list and give 0, as does the empty quality 2. Id 8999 gives 0 where 9000 gives 3
    // for the same arguments.
    struct Card {
        int32_t id, quality, level, value;
    } cards[] = {
        {8999, 1, 10, 0}, {9000, 1, 10, 3}, {9000, 1, 0, 1}, {9000, 1, 2, 2},
        {9000, 0, 1, 0},  {9000, 2, 1, 0},  {9000, 3, 1, 0},
    };
    for (const auto& c : cards) {
        item.id = c.id;
        EXPECT_EQ(item.GetHeroCardAddition(c.quality, c.level), c.value) << c.id << " " << c.quality << " " << c.level;
    }

    // Levels count from 1 here too, but without clamping: 0 does not fall back to "m1", nor 3 to
    // "m2".
    item.unitMd5 = {"m1", "m2"};
    EXPECT_EQ(item.getMd5ByLevel(0), "");
    EXPECT_EQ(item.getMd5ByLevel(1), "m1");
    EXPECT_EQ(item.GetMd5ByLevel(2), "m2");
    EXPECT_EQ(item.getMd5ByLevel(3), "");

    STATS_DATA stats;
    // A marker that no stats entry holds, to show whether the call wrote to the caller's
    // structure.
    stats.damage = -1;
    item.GetBuildingStats(2, stats);
    EXPECT_EQ(stats.damage, -1) << "untouched without stats";
    item.statsList.resize(2);
    // The first entry keeps its default damage of 0, so the two ends can be told apart: level 9
    // reads the last entry and level -3 the first.
    item.statsList[1].damage = 7;
    item.GetBuildingStats(9, stats);
    EXPECT_EQ(stats.damage, 7);
    item.GetBuildingStats(-3, stats);
    EXPECT_EQ(stats.damage, 0);

    STATE_DATA st;
    st.nOffsetX = 4;
    st.nOffsetY = 5;
    // Until a shoot offset is set, the state's own offset is used. Once set it takes over, and a
    // negative value such as -2 counts as set.
    EXPECT_EQ(st.ShootOffsetX(), 4);
    st.shootOffsetX = 8;
    st.shootOffsetY = -2;
    EXPECT_EQ(st.ShootOffsetX(), 8);
    EXPECT_EQ(st.ShootOffsetY(), -2);
}

TEST_F(ItemTest, DeepCopyOwnsItsListsCostsAndStates) {
    PropLine line(9);
    Item item(9, line.Attributes(), line.States());
    item.hp = {1};
    item.cost.re = {{1, 2}};
    Item copy = item.DeepCopy();
    copy.hp.push_back(2);
    copy.cost.re[0][0] = 9;
    // getState gives access to the stored state itself, so this write would show up in the
    // original if the two items shared their states.
    copy.getState("static")->nX = 77;
    copy.m_data.strName = "other";
    EXPECT_EQ(item.hp.size(), 1u);
    EXPECT_EQ(item.cost.re[0][0], 1);
    EXPECT_EQ(item.getState("static")->nX, 0);
    EXPECT_EQ(item.m_data.strName, "name9");
    EXPECT_EQ(copy.id, 9);
    // The art record can also be deep-copied alone, and its states come along.
    EXPECT_EQ(item.m_data.DeepCopy().stateList.size(), 1u);
}

}  // namespace
}  // namespace wendle::test
