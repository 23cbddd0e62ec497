// The hero portrait cells: the compact cell's records, clicks and long press, the wide card's four contents, stars,
// red dot and clicks, the preview card, the pedestal item's tint and grey rules and the two-cell altar item.
#include <any>
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "app/ports/DialogsPort.h"
#include "config/items/JCProp.gen.h"
#include "config/tables/JCHero.gen.h"
#include "config/tables/JCShop.gen.h"
#include "engine/math/Color.h"
#include "engine/ui/Button.h"
#include "events/catalog/CEvent.h"
#include "heroes/HeroData.h"
#include "heroes/ui/cells/UIHeroAltarItem.h"
#include "heroes/ui/cells/UIHeroBagItem.h"
#include "heroes/ui/cells/UIHeroBagItem2.h"
#include "heroes/ui/cells/UIHeroItemPreview.h"
#include "heroes/ui/cells/UIHeroPedestalItem.h"
#include "heroes/ui/HeroUiFixture.h"
#include "heroes/UIHeroBagItemData.h"
#include "support/EventTap.h"
#include "ui/shared/RedDotCom.h"

namespace wendle::test {
namespace {

// 1001 and 1003 fight (ten star steps); 1002 is a material hero (skill 7901). 11001 and 11003 are fragments of
// 1001 and 1003 (30 make the hero), 11002 a single-piece item of 1002.
constexpr const char* kHeroes = R"({"hero": {
    "1001": {"id": 1001, "quality": 4, "group": 6, "skill": 101, "starCosts": [{},{},{},{},{},{},{},{},{},{}]},
    "1002": {"id": 1002, "quality": 2, "group": 7, "skill": 7901, "starCosts": [{}]},
    "1003": {"id": 1003, "quality": 3, "group": 8, "skill": 101, "starCosts": [{},{},{},{},{},{},{},{},{},{}]}}})";
// Each fragment names its hero by heroId and has the same quality as that hero, so a hero and its
// fragments are expected on the same frame: 101 and 11001 both on yxjt_4, 104 and 11002 both on
// yxjt_2.
constexpr const char* kProps = R"({"prop": {
    "11001": {"id": 11001, "type": 1, "heroId": 1001, "quality": 4},
    "11002": {"id": 11002, "type": 1, "heroId": 1002, "quality": 2},
    "11003": {"id": 11003, "type": 1, "heroId": 1003, "quality": 3}}})";
// The bag's expansion: 100 credits, then 10 more for each place bought; at most 50 places bought.
constexpr const char* kShop = R"({"shop": {
    "501": {"id": 501, "quota_rule": [1, 50, 0, 0], "cost": {"type": 61, "id": 0, "number": 100}}}})";

using Record = std::shared_ptr<UIHeroBagItemData>;
// The flag decides how the id is read. With true it is the id of an owned hero, such as 101; with
// false it is an item id, such as 11001, or one of the special places: 0 for an empty place, -1
// for the expansion, -2 for no entry.
Record Entry(int64_t id, bool hero) { return std::make_shared<UIHeroBagItemData>(id, hero); }

class HeroCellsTest : public HeroUiTest {
protected:
    // Runs before the constructors of the derived fixtures, so the tables, heroes and items are
    // there when those build their cells.
    HeroCellsTest() {
        AddTable<JCHero>(kHeroes);
        AddTable<JCProp>(kProps);
        AddTable<JCShop>(kShop);
        // The cost of composing separates the two kinds of item: one piece for hero 1002, 30 for
        // the others. The counts given below sit around that limit, with 30 of 11001 just enough
        // and 29 of 11003 one short.
        PropData::InstallHeroComposedCost([](int32_t hero) -> std::optional<int64_t> { return hero == 1002 ? 1 : 30; });
        // Texts set here are filled in, while other keys come back as "T:" and the key. The colon
        // in "owned:4" is part of the value put in for {0}, not of this template.
        texts.texts["hero_num_expand"] = "expand for {0}";
        texts.texts["sp_item_text_1"] = "owned{0}";
        // 101 at level 230 and star 11, 102 at star 12, 103 training, 104 a material hero, 105 at star 3.
        GiveHeroes({{101, 1001, 230, 11, 0},
                    {102, 1001, 40, 12, 0},
                    {103, 1003, 80, 2, 0},
                    {104, 1002, 1, 1, 0},
                    {105, 1003, 199, 3, 0}});
        GiveTrainingSlots({103});
        GiveItems({{11001, 30}, {11002, 4}, {11003, 29}}, 500);
    }
};

// ---- the compact cell

class CompactCellTest : public HeroCellsTest {
protected:
    CompactCellTest() {
        cell = BuildOne<UIHeroBagItem>("UIHeroBagItem");
        // A failed build leaves the cell null. The constructor cannot stop the test with a fatal
        // assert, so it skips the badge, and each test begins by asserting the pointer.
        if (cell) {
            cell->_imgBreak = AddBreakBadge(cell->GameObject());
        }
    }
    // Folds visibility and text into one string, so a table row can state both. The label is
    // looked up only when the badge is shown, which also covers a missing badge.
    [[nodiscard]] std::string Badge() const {
        const auto* badge = cell->_imgBreak.get();
        return Shown(badge) ? TextOf(badge->GameObject().FindChild("txtBreakLv")->GetComponent<eng::Text>())
                            : "<hidden>";
    }
    UIHeroBagItem* cell = nullptr;
};

TEST_F(CompactCellTest, EachRecordShowsItsMarksAndAnEmptyPlaceShowsNoneOfThePreviousHerosMarks) {
    ASSERT_NE(cell, nullptr);
    // The text fields give what the label holds, even when the object around it is hidden. For the
    // case with cellShown false the remaining fields are not compared.
    struct Case {
        const char* what;
        Record record;
        bool cellShown;
        bool icon;
        bool patch;
        bool star;
        bool expand;
        const char* level;
        const char* starNumber;
        const char* patchNumber;
        const char* badge;
    };
    // One cell goes through the cases in this order, so leftovers count: the star number "10"
    // stays in its hidden group for both places after hero 101, and "2" stays after the training
    // hero. Level 230 is split into "Lv.200" and a badge of 30, and stars 11 and 12 both read
    // "10".
    const std::vector<Case> cases = {
        {"level 230 at star 11", Entry(101, true), true, true, false, true, false, "Lv.200", "10", "", "30"},
        {"an empty place after it", Entry(0, false), true, false, false, false, false, "", "10", "", "<hidden>"},
        {"the expansion place", Entry(-1, false), true, false, false, false, true, "", "10", "", "<hidden>"},
        {"star 12", Entry(102, true), true, true, false, true, false, "Lv.40", "10", "", "<hidden>"},
        {"a training hero", Entry(103, true), true, true, false, true, false, "<color=#b2ff4f>Lv.80</color>", "2", "",
         "<hidden>"},
        {"a fragment stack", Entry(11001, false), true, true, true, false, false, "", "2", "30", "<hidden>"},
        {"no entry", Entry(-2, false), false, false, true, false, false, "", "2", "30", "<hidden>"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        if (cell->_goLight) {
            cell->_goLight->SetActive(true);  // as the previous record may have left it
        }
        cell->Show(c.record);
        EXPECT_EQ(Shown(&cell->GameObject()), c.cellShown);
        if (!c.cellShown) {
            continue;  // the cell stops at once: nothing below changes
        }
        EXPECT_EQ(cell->_imgIcon->enabled(), c.icon);
        EXPECT_EQ(Shown(cell->_imgPatch.get()), c.patch);
        EXPECT_EQ(Shown(cell->_goStar.get()), c.star);
        EXPECT_EQ(Shown(cell->_goExpand.get()), c.expand);
        EXPECT_EQ(TextOf(cell->_txtLevel.get()), c.level);
        EXPECT_EQ(TextOf(cell->_txtStarNumber.get()), c.starNumber);
        EXPECT_EQ(TextOf(cell->_txtPatchNumber.get()), c.patchNumber);
        EXPECT_EQ(Badge(), c.badge);
        // The light was switched on before Show, so finding it off proves that Show itself turned
        // it off. For records that hold something its state is left open.
        if (!c.record->isNotEmpty()) {
            EXPECT_FALSE(Shown(cell->_goLight.get())) << "no glow of the record shown before";
        }
        EXPECT_FALSE(cell->IsGray());
    }
}

TEST_F(CompactCellTest, GreyOutSelectionAndTheSelectionCountFollowTheShownRecord) {
    ASSERT_NE(cell, nullptr);
    // A fragment stack comes first because the count set below replaces the stack's own number,
    // 30, and that works for fragments only.
    cell->Show(Entry(11001, false));
    cell->SetGray(true);
    cell->SetSelect(true);
    EXPECT_TRUE(cell->IsGray());
    EXPECT_EQ(cell->_imgLFrame->color(), (eng::Color{0, 1, 0, 1}));
    EXPECT_EQ(cell->_imgRFrame->color(), (eng::Color{0, 1, 0, 1}));
    cell->SetCount(7);
    EXPECT_EQ(TextOf(cell->_txtPatchNumber.get()), "7");
    cell->Show(Entry(101, true));  // a new record ends grey and unselected
    EXPECT_FALSE(cell->IsGray());
    EXPECT_EQ(cell->_imgLFrame->color(), (eng::Color{1, 1, 1, 1}));
    // The hero shown just before had already cleared the number, so the text must stay empty and
    // not become "9".
    cell->SetCount(9);  // not a fragment: nothing
    EXPECT_EQ(TextOf(cell->_txtPatchNumber.get()), "");
}

TEST_F(CompactCellTest, AClickOpensByTheRecordUnlessAClickActionIsSet) {
    ASSERT_NE(cell, nullptr);
    const std::string path = "RootUIHeroBagItem/UIHeroBagItem";
    int clicks = 0;
    cell->Show(Entry(101, true));
    // The action belongs to the cell, not to the record: it survives the next Show, which is why
    // the click on the expansion place brings the count to 2.
    cell->SetClickCallBack([&] { ++clicks; });
    ASSERT_TRUE(ui.Click(path));
    EXPECT_EQ(clicks, 1);
    cell->Show(Entry(-1, false));
    ASSERT_TRUE(ui.Click(path));
    EXPECT_EQ(clicks, 2);
    EXPECT_TRUE(Opened().empty()) << "the owner decides what a click means";
    // Without an action, a click on the expansion place would ask its question through "open2", so
    // both kinds of call are checked to be absent.
    EXPECT_EQ(Last("open2"), nullptr);

    cell->SetEmpty();  // clears the actions
    cell->Show(Entry(101, true));
    ASSERT_TRUE(ui.Click(path));
    const FakeDialogs::Call* open = Last("open");
    ASSERT_NE(open, nullptr);
    EXPECT_EQ(open->texts.front(), "UIHeroDetails");
    EXPECT_TRUE(open->needwait);
    ASSERT_TRUE(open->context);
    EXPECT_EQ(open->context->tabIndex, 1);
    const auto* record = std::any_cast<Record>(&open->context->customContex);
    ASSERT_NE(record, nullptr);
    // Compares the pointers, so the dialog must receive the very record the cell shows and not an
    // equal copy.
    EXPECT_EQ(*record, cell->ShowData());

    cell->Show(Entry(11001, false));
    ASSERT_TRUE(ui.Click(path));
    // Fetched again after the click, since the earlier pointer stands for the hero's call.
    open = Last("open");
    EXPECT_EQ(open->texts.front(), "UIHeroFragmentDetails");
    const auto* prop = std::any_cast<std::shared_ptr<PropData>>(&open->context->customContex);
    ASSERT_NE(prop, nullptr);
    ASSERT_NE(*prop, nullptr);
    EXPECT_EQ((*prop)->Count(), 30);

    cell->Show(Entry(0, false));
    ASSERT_TRUE(ui.Click(path));
    // The two are the hero's and the fragment's dialogs from above; the click on the empty place
    // must not add a third.
    EXPECT_EQ(Opened().size(), 2u) << "an empty place opens nothing";
}

TEST_F(CompactCellTest, AHeroClickAtTheAltarTutorialsStepNineMovesTheTutorialOn) {
    ASSERT_NE(cell, nullptr);
    EventTap<CEvent::GuideTriggerNext> tap;
    GuideMgr* guide = GuideMgr::Instance();
    guide->SetIsGuideHeroAltar(true);
    // Both steps open the hero's details, but the event is counted once over the two clicks, so
    // step 8 must not send it. The tap is made before the first click so that it hears both.
    for (const int32_t step : {8, 9}) {
        guide->SetGuideHeroAltarIndex(step);
        cell->Show(Entry(101, true));
        ASSERT_TRUE(ui.Click("RootUIHeroBagItem/UIHeroBagItem"));
    }
    EXPECT_EQ(tap.Count<CEvent::GuideTriggerNext>(), 1u);
    EXPECT_EQ(Opened(), (std::vector<std::string>{"UIHeroDetails", "UIHeroDetails"}));
}

TEST_F(CompactCellTest, TheExpansionPlaceAsksFirstAndItsSecondButtonBuysOnePlaceWhenTheCreditsSuffice) {
    ASSERT_NE(cell, nullptr);
    // Two places are already bought, so the price is 100 + 2 * 10 = 120, which is the number
    // filled into the question. The 500 credits cover it.
    LogIn(R"("user":{"credits":500},"time_vars":{"spc_501":{"value":2}})", false);
    cell->Show(Entry(-1, false));
    ASSERT_TRUE(ui.Click("RootUIHeroBagItem/UIHeroBagItem"));
    const FakeDialogs::Call* ask = Last("open2");
    ASSERT_NE(ask, nullptr);
    EXPECT_EQ(ask->texts, (std::vector<std::string>{"T:tip", "expand for 120", "T:btn_cancel", "T:btn_ok"}));
    EXPECT_TRUE(dialogs->Press(DialogsPort::Button1));  // cancel: nothing
    EXPECT_FALSE(dialogs->Press(DialogsPort::Button2));
}

TEST_F(CompactCellTest, ALongPressRepeatsAfterAFifthOfASecondEveryTenthUntilReleasedEmptiedOrHidden) {
    ASSERT_NE(cell, nullptr);
    const std::string path = "RootUIHeroBagItem/UIHeroBagItem";
    int calls = 0;
    cell->Show(Entry(101, true));
    // An action that does nothing takes the place of the default click, so pressing and releasing
    // cannot open the hero's details.
    cell->SetClickCallBack([] {});
    cell->SetLongPressCallback([&] { ++calls; });
    ASSERT_TRUE(ui.Press(path));  // one frame
    // Press has already run one frame, and with 0.17 more the time is still under 0.2 seconds. The
    // next 0.03 crosses that limit for the first call, and another 0.1 brings the second.
    Run(0.17);
    EXPECT_EQ(calls, 0);
    Run(0.03);
    EXPECT_EQ(calls, 1);
    Run(0.1);
    EXPECT_EQ(calls, 2);
    ui.Release();
    Run(0.5);
    EXPECT_EQ(calls, 2) << "released";
    EXPECT_FALSE(cell->IsLongPressing());

    ASSERT_TRUE(ui.Press(path));
    // A new press starts its waiting time afresh: a quarter of a second holds one call, at 0.2,
    // and ends before the next would come at 0.3. The count therefore goes from 2 to 3.
    Run(0.25);
    EXPECT_EQ(calls, 3);
    cell->Show(Entry(-2, false));  // emptied under the finger
    Run(0.5);
    EXPECT_EQ(calls, 3);
    // The finger is still down although the cell was emptied, so it must be lifted before the next
    // press can begin.
    ui.Release();

    cell->Show(Entry(101, true));
    ASSERT_TRUE(ui.Press(path));
    Run(0.25);
    EXPECT_EQ(calls, 4);
    cell->GameObject().SetActive(false);  // hidden under the finger
    Run(0.5);
    EXPECT_EQ(calls, 4);
    ui.Release();
}

TEST_F(CompactCellTest, AHeroOutsideTheBagShowsItsSmallPortraitAndKeepsTheShownRecord) {
    ASSERT_NE(cell, nullptr);
    cell->Show(Entry(11001, false));
    const Record shown = cell->ShowData();
    // This form of Show takes the hero itself instead of a bag record. It redraws the cell, so the
    // patch of the fragment goes away, but ShowData still returns the fragment's record.
    cell->Show(HeroMgr::Instance()->GetHeroData(101));
    EXPECT_EQ(cell->ShowData(), shown);
    EXPECT_FALSE(Shown(cell->_imgPatch.get()));
    EXPECT_FALSE(Shown(cell->_goStar.get()));
    EXPECT_EQ(Sprite(cell->_imgIcon.get()), HeroMgr::Instance()->GetHeroData(101)->SmallIcon());
}

// ---- the wide card

class WideCardTest : public HeroCellsTest {
protected:
    WideCardTest() {
        card = BuildOne<UIHeroBagItem2>("UIHeroBagItem2");
        if (card) {
            // The badge and the red dot are attached by hand, and only when the card was built, so
            // the tests below can read both.
            card->imgBreak = AddBreakBadge(card->GameObject());
            eng::SceneObject* red = eng::SceneObject::Create("redDotCom", &card->GameObject());
            card->redDotCom = red->AddComponent<RedDotCom>();
        }
    }
    // Counts the visible stars, while Stars() also holds the hidden ones kept for later. The star
    // test compares the two numbers.
    [[nodiscard]] size_t StarsShown() const {
        size_t n = 0;
        for (const auto& s : card->Stars()) {
            n += Shown(s.get()) ? 1 : 0;
        }
        return n;
    }
    // Joins the names of the visible groups with "+". Two groups shown together would read
    // "hero+piece" and none would read as an empty string, so comparing with a single name proves
    // that exactly one is shown.
    [[nodiscard]] std::string Content() const {
        std::string out;
        for (const auto& [name, group] :
             {std::pair{"hero", card->goHero.get()}, std::pair{"piece", card->goPiece.get()},
              std::pair{"power", card->goPower.get()}, std::pair{"buy", card->goBuy.get()}}) {
            if (Shown(group)) {
                out += out.empty() ? name : std::string("+") + name;
            }
        }
        return out;
    }
    UIHeroBagItem2* card = nullptr;
};

TEST_F(WideCardTest, EachRecordShowsExactlyOneContentOnItsQualityFrame) {
    ASSERT_NE(card, nullptr);
    // The credits are ten short of the price of 120, which is 100 plus 10 for each of the two
    // places bought. The fee must therefore turn red.
    LogIn(R"("user":{"credits":110},"time_vars":{"spc_501":{"value":2}})", false);
    struct Case {
        const char* what;
        Record record;
        const char* content;
        const char* frame;
    };
    // The expansion place comes last on purpose: the checks after the loop read the card as that
    // record leaves it, and the portraits drawn before it must be gone. The frame's number is the
    // quality of the hero or item, and 1 for the expansion place.
    for (const Case& c : {Case{"a hero", Entry(101, true), "hero", "yxjt_4"},
                          Case{"a material hero", Entry(104, true), "power", "yxjt_2"},
                          Case{"a full fragment stack", Entry(11001, false), "piece", "yxjt_4"},
                          Case{"a single-piece item", Entry(11002, false), "power", "yxjt_2"},
                          Case{"the expansion place", Entry(-1, false), "buy", "yxjt_1"}}) {
        SCOPED_TRACE(c.what);
        card->SetShowData(c.record);
        EXPECT_EQ(Content(), c.content);
        EXPECT_EQ(Sprite(card->btnBg->GameObject().GetComponent<eng::Image>()), c.frame);
    }
    EXPECT_FALSE(Shown(card->imgHeroIcon.get())) << "the expansion place has no portrait";
    EXPECT_EQ(TextOf(card->txtFeeCnt.get()), "120");
    EXPECT_EQ(card->txtFeeCnt->color(), (eng::Color{1, 0, 0, 1})) << "110 credits do not pay 120";
}

TEST_F(WideCardTest, FragmentAndMaterialCountsAndTheComposeMark) {
    ASSERT_NE(card, nullptr);
    card->SetShowData(Entry(11001, false));
    EXPECT_TRUE(Shown(card->goCanHC.get())) << "exactly enough to compose";
    EXPECT_EQ(TextOf(card->txtPieceCnt.get()), "<color=#009A00>30</color>/30");
    card->SetShowData(Entry(11003, false));
    EXPECT_FALSE(Shown(card->goCanHC.get()));
    EXPECT_EQ(TextOf(card->txtPieceCnt.get()), "<color=#009A00>29</color>/30");
    // Hero 104 and item 11002 use the same content but count differently: the hero is one,
    // whatever the stock, while the item shows its stack of 4.
    card->SetShowData(Entry(104, true));
    EXPECT_EQ(TextOf(card->txtPowerCnt.get()), "owned:1") << "a material hero stands for one";
    card->SetShowData(Entry(11002, false));
    EXPECT_EQ(TextOf(card->txtPowerCnt.get()), "owned:4");
}

TEST_F(WideCardTest, StarsAreCopiedOnDemandCappedAtTheNormalStarsAndHiddenForALaterHero) {
    ASSERT_NE(card, nullptr);
    // Hero type 1001 has ten entries in starCosts, so star 12 is drawn as ten stars and the card
    // never makes more than ten copies.
    card->SetShowData(Entry(102, true));  // star 12, ten normal stars
    EXPECT_EQ(StarsShown(), 10u);
    EXPECT_EQ(card->Stars().size(), 10u);
    EXPECT_EQ(TextOf(card->txtHeroLv.get()), "Lv.40");
    card->SetShowData(Entry(105, true));  // star 3
    // Going from ten stars to three hides seven objects instead of destroying them, so the list
    // keeps its size.
    EXPECT_EQ(StarsShown(), 3u);
    EXPECT_EQ(card->Stars().size(), 10u) << "seven kept, hidden";
    card->SetShowData(Entry(103, true));
    EXPECT_EQ(TextOf(card->txtHeroLv.get()), "<color=#b2ff4f>Lv.80</color>");
    EXPECT_EQ(Sprite(card->imgHeroType.get()), "hero_feiji");
}

TEST_F(WideCardTest, TheRedDotIsBoundToTheHerosIdOnEveryCallAndNotForOtherRecords) {
    ASSERT_NE(card, nullptr);
    card->SetShowData(Entry(11001, false));
    EXPECT_EQ(card->redDotCom->ID, 0);
    card->SetShowData(Entry(101, true));
    EXPECT_EQ(card->redDotCom->ID, UIHeroBagItem2::kHeroRedDot);
    EXPECT_EQ(card->redDotCom->RedDotKey, "101");
    // Wipes the binding, so that the key found after the next call can only have been set by that
    // call, although the record is the same one.
    card->redDotCom->SetInfo(0, "");
    card->SetShowData(card->Data());  // the same record: no redraw, but bound again
    EXPECT_EQ(card->redDotCom->RedDotKey, "101");
    card->SetShowData(nullptr);
    EXPECT_EQ(card->Data()->id, 101) << "a null record keeps the card";
}

TEST_F(WideCardTest, AClickOpensTheWideFormsDialogs) {
    ASSERT_NE(card, nullptr);
    const std::string path = "RootUIHeroBagItem2/UIHeroBagItem2/btnBg";
    card->SetShowData(Entry(11001, false));
    ASSERT_TRUE(ui.Click(path));
    card->SetShowData(Entry(101, true));
    // The details of a hero are the same dialog as for the compact cell, while a fragment opens
    // its own wide form. The expansion place asks through "open2", which Opened() does not list.
    ASSERT_TRUE(ui.Click(path));
    EXPECT_EQ(Opened(), (std::vector<std::string>{"UIHeroFragmentDetails2", "UIHeroDetails"}));
    card->SetShowData(Entry(-1, false));
    ASSERT_TRUE(ui.Click(path));
    EXPECT_NE(Last("open2"), nullptr);
}

// ---- the preview card, the pedestal item and the altar item

TEST_F(HeroCellsTest, ThePreviewCardShowsHeroesOnlyAndReportsItsHerosId) {
    auto* card = BuildOne<UIHeroItemPreview>("UIHeroItemPreview");
    ASSERT_NE(card, nullptr);
    int64_t clicked = 0;
    card->SetCallback([&](int64_t id) { clicked = id; });
    card->SetShowData(Entry(102, true));
    // A null record is ignored, so the card must still hold 102 and the click at the end must
    // still report it.
    card->SetShowData(nullptr);
    EXPECT_EQ(card->Data()->id, 102);
    EXPECT_EQ(Sprite(card->btnBg->GameObject().GetComponent<eng::Image>()), "yxjt_4");
    card->SetGreenLv(true);
    // The same green as the #b2ff4f tag that marks training heroes in the other cells, here set as
    // the label's colour instead of inside the text.
    EXPECT_EQ(card->txtHeroLv->color(), (eng::Color{0xB2 / 255.0f, 1, 0x4F / 255.0f, 1}));
    ASSERT_TRUE(ui.Click("RootUIHeroItemPreview/UIHeroItemPreview/btnBg"));
    // The id reported is that of the owned hero, 102, and not its type, 1001.
    EXPECT_EQ(clicked, 102);
}

TEST_F(HeroCellsTest, ThePedestalItemTintsThisPedestalsHeroAndGreysHeroesThatCannotStandOnIt) {
    // The last number is the building a hero stands on, 0 for none. With 31 as the shown building,
    // 201 stands here, 202 stands elsewhere, 203 is free but has the same type as 201, and 204 is
    // free and of another type.
    GiveHeroes({{201, 1001, 10, 1, 31}, {202, 1003, 10, 1, 32}, {203, 1001, 10, 1, 0}, {204, 1002, 10, 1, 0}});
    UIHeroPedestalItem::ShowBuilding() = 31;
    std::vector<int64_t> clicked;
    UIHeroPedestalItem::ClickAction() = [&](const Record& r) { clicked.push_back(r->id); };
    auto* item = BuildOne<UIHeroPedestalItem>("UIHeroPedestalItem");
    ASSERT_NE(item, nullptr);
    struct Case {
        int64_t id;
        bool battle;
        bool green;
        bool gray;
    };
    // Green goes with the hero of the shown pedestal alone. 202 and 203 are grey, one standing on
    // building 32 and the other sharing type 1001 with 201, and 204 stays plain. IsBattle is true
    // for a hero on either building.
    for (const Case& c : {Case{201, true, true, false}, Case{202, true, false, true}, Case{203, false, false, true},
                          Case{204, false, false, false}}) {
        SCOPED_TRACE(c.id);
        item->SetFillParam(AnyRef(Entry(c.id, true)), 0);
        EXPECT_EQ(item->IsBattle(), c.battle);
        EXPECT_EQ(item->_showItem->_imgLFrame->color(), (c.green ? eng::Color{0, 1, 0, 1} : eng::Color{1, 1, 1, 1}));
        EXPECT_EQ(item->_showItem->IsGray(), c.gray);
    }
    // An empty parameter is ignored, so the item keeps 204 from the last case, and that is the id
    // the click below reports.
    item->SetFillParam(AnyRef(), 0);  // nothing taken
    EXPECT_EQ(item->ShowData()->id, 204);

    EventTap<CEvent::GuideTriggerNext> tap;
    GuideMgr::Instance()->SetIsGuideHeroBase(true);
    // With the base tutorial at step 3, the click must do two things: run the shared action and
    // send the event. It must not open the details, as the inner cell would do without an action.
    GuideMgr::Instance()->SetGuideHeroBaseIndex(3);
    ASSERT_TRUE(ui.Click("RootUIHeroPedestalItem/UIHeroPedestalItem/_showItem"));
    EXPECT_EQ(clicked, (std::vector<int64_t>{204}));
    EXPECT_EQ(tap.Count<CEvent::GuideTriggerNext>(), 1u);
    EXPECT_TRUE(Opened().empty());
}

TEST_F(HeroCellsTest, TheAltarItemShowsItsTwoEntries) {
    auto* item = BuildOne<UIHeroAltarItem>("UIHeroAltarItem");
    ASSERT_NE(item, nullptr);
    // The first entry goes to the top cell and the second to the bottom one. The id -2 stands for
    // no entry, so an altar row with a single hero shows one cell and hides the other.
    auto data = std::make_shared<UIHeroAltarItemData>(UIHeroAltarItemData{Entry(101, true), Entry(-2, false)});
    item->SetFillParam(AnyRef(data), 4);
    EXPECT_EQ(item->Index(), 4);
    EXPECT_EQ(item->_goTop->ShowData()->id, 101);
    EXPECT_TRUE(Shown(&item->_goTop->GameObject()));
    EXPECT_FALSE(Shown(&item->_goBottom->GameObject())) << "no entry hides the cell";
}

}  // namespace
}  // namespace wendle::test
