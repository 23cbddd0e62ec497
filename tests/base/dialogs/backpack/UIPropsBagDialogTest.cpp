// The props bag against the local server: the ten sections and their lists, the gift claim note, the book use
// and the refresh after an opened gift; the gift cells' reward dialog.
#include <any>
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "base/dialogs/backpack/BanditRewardStandIn.h"
#include "base/dialogs/backpack/UIBagItem.h"
#include "base/dialogs/backpack/UIPropsBagDialog.h"
#include "base/dialogs/backpack/UIPropsBagItem.h"
#include "base/dialogs/backpack/UIUseResCard.h"
#include "base/dialogs/backpack/UIUseSpeedCard.h"
#include "engine/scene/RectTransform.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "player/items/ItemsTestSupport.h"
#include "player/items/PropMgr.h"
#include "support/ListRows.h"
#include "support/LocalServerLogin.h"
#include "support/UiDriver.h"
#include "ui/framework/PopupFixture.h"
#include "ui/framework/UICommonTextDialog.h"
#include "ui/shared/BanditRewardData.h"
#include "ui/shared/ItemIcon.h"

namespace wendle::test {
namespace {

/// One or two item types of every bag type: two gift types (the chest 17001 and 17003), a token, a resource card,
/// a time-speed card, two plain items, an accelerator, a coin, an unlock, a hero-experience item and two books.
constexpr const char* kBagRows = R"(
    "17001": {"id": 17001, "type": 2, "quality": 3, "extraData": {"bagtype": "10", "bagtab": "2"}},
    "17003": {"id": 17003, "type": 2, "quality": 3, "extraData": {"bagtype": "10", "bagtab": "2"}},
    "9001": {"id": 9001, "type": 2, "quality": 1, "extraData": {"bagtype": "9", "bagtab": "2"}},
    "12001": {"id": 12001, "type": 2, "quality": 2, "extraData": {"bagtype": "7", "bagtab": "2"}},
    "17101": {"id": 17101, "type": 2, "quality": 3, "extraData": {"bagtype": "8", "bagtab": "2"}},
    "4106": {"id": 4106, "type": 88, "quality": 3, "extraData": {"bagtype": "1", "bagtab": "1"}},
    "10000": {"id": 10000, "type": 2, "quality": 1, "extraData": {"bagtype": "1", "bagtab": "2"}},
    "4201": {"id": 4201, "type": 2, "quality": 1, "extraData": {"bagtype": "2", "bagtab": "2"}},
    "5002": {"id": 5002, "type": 2, "quality": 1, "extraData": {"bagtype": "3", "bagtab": "2"}},
    "4301": {"id": 4301, "type": 2, "quality": 1, "extraData": {"bagtype": "4", "bagtab": "2"}},
    "4401": {"id": 4401, "type": 2, "quality": 1, "extraData": {"bagtype": "5", "bagtab": "2"}},
    "6001": {"id": 6001, "type": 2, "quality": 1, "extraData": {"bagtype": "6", "bagtab": "2"}},
    "6002": {"id": 6002, "type": 2, "quality": 1, "extraData": {"bagtype": "6", "bagtab": "2"}})";

// Logs in to the local server with a small prop table, then opens the bag on the stacks that the
// login brought. The tests use 201 and 202 (two stacks of 17001), 203 (17003), and the books 204
// and 205.
class UIPropsBagDialogTest : public PopupTest {
protected:
    UIPropsBagDialogTest() {
        AddPropTable(kBagRows);
        UIPropsBagDialog::RegisterClass();
        UIBanditRewardDialog::RegisterClass();
        // Gives one text a real value. The other keys come back as "T:" and the key, which is how
        // the expected titles are written.
        texts.texts = {{"bandit_tips24", "claim today"}};
        // PropMgr is plugged in before the start and the login, so it is in place when the
        // player's items arrive.
        net.Plug<PropMgr>();
        EXPECT_TRUE(net.Start("chat.json"));
        EXPECT_TRUE(net.LogIn());
    }

    /// The section of `type` and the item ids its shown cells hold.
    static std::vector<int32_t> Shown(const UIPropsBagItem& section) {
        // Collects type ids in cell order and skips cells that are missing, hidden or without
        // data. Duplicates stay: two stacks of one type give its id twice.
        std::vector<int32_t> ids;
        for (const auto& cell : section.ListItem()) {
            if (cell && cell->GameObject().ActiveSelf() && cell->Data()) {
                ids.push_back(cell->Data()->propID);
            }
        }
        return ids;
    }
    // at() throws on a wrong index instead of reading past the list. The index is the section's
    // place on screen, from 0 for gifts to 9 for books.
    UIPropsBagItem& Section(UIPropsBagDialog& bag, size_t i) { return *bag.ListItem().at(i); }

    // A fixed time zone keeps the day border behind "claimed today" independent of the machine.
    // Members are built in the order of declaration, so the zone is set before the server login
    // object exists.
    eng::test::ScopedTimeZone tz{"UTC"};
    LocalServerLogin net{h};
    eng::test::UiDriver ui{h};
};

TEST_F(UIPropsBagDialogTest, TheTenSectionsShowInOrderWithTheirItems) {
    UIPropsBagDialog* bag = Open<UIPropsBagDialog>();
    ASSERT_NE(bag, nullptr);
    // The cases below are matched by index, so the count has to be right before the loop.
    ASSERT_EQ(bag->ListItem().size(), 10u);
    struct Case {
        ShowType type;
        const char* title;
        std::vector<int32_t> ids;  // every configured type, or the owned ones only
    };
    // Gifts are listed by stack, so 17001 appears twice. The token section stays empty although
    // 9001 is configured, because none is owned. The resource card is listed without being owned.
    // The coin section takes the item's own name as its title.
    const std::vector<Case> cases = {
        {ShowType::Gift, "T:tcs_t28", {17001, 17001, 17003}},
        {ShowType::Token, "T:tcs_t26", {}},
        {ShowType::ResCard, "T:tcs_t22", {12001}},
        {ShowType::TimeSpeed, "T:tcs_t24", {17101}},
        {ShowType::Prop, "T:tcs_t10", {4106, 10000}},
        {ShowType::Acc, "T:tcs_t12", {4201}},
        {ShowType::Coin, "T:props5002_name", {5002}},
        {ShowType::Unlock, "T:tcs_t18", {4301}},
        {ShowType::Power, "T:hero_exp2", {4401}},
        {ShowType::Book, "T:tcs_t20", {6001, 6002}},
    };
    for (size_t i = 0; i < cases.size(); ++i) {
        SCOPED_TRACE(cases[i].title);
        UIPropsBagItem& s = Section(*bag, i);
        ASSERT_NE(s.ShowData(), nullptr);
        EXPECT_EQ(s.ShowData()->showType, cases[i].type);
        EXPECT_EQ(s._txtTypeName->text(), cases[i].title);
        EXPECT_EQ(Shown(s), cases[i].ids);
    }
    // Not owned, still listed with its count.
    EXPECT_EQ(Section(*bag, 2).ListItem()[0]->_txtNum->text(), "0");
    // The first plain item is 4106, of which three are owned.
    EXPECT_EQ(Section(*bag, 4).ListItem()[0]->_txtNum->text(), "3");
    // The empty owned-only section takes the fixed size.
    auto* token = Section(*bag, 1)._goItemContent->GetComponent<eng::RectTransform>();
    ASSERT_NE(token, nullptr);
    EXPECT_FLOAT_EQ(token->sizeDelta().x, 705);
    EXPECT_FLOAT_EQ(token->sizeDelta().y, 130);
    EXPECT_EQ(bag->txtSliNumber->text(), "1,234");
    EXPECT_EQ(bag->txtFreeNumber->text(), "1,200");
}

TEST_F(UIPropsBagDialogTest, AnEmptyGiftAndBookSectionTakeTheFixedSize) {
    auto props = std::make_shared<eng::OrderedMap<int64_t, std::shared_ptr<CJsonProps>>>();
    // Removes the three gift stacks and both book stacks, with an empty map of changes beside
    // them. The event goes out before the bag opens, so the first build already sees the items
    // gone.
    auto del = std::make_shared<std::vector<int64_t>>(std::vector<int64_t>{201, 202, 203, 204, 205});
    CEventManager::FireEvent(EventSender(), CEvent::PropsUpdate(props, del));
    UIPropsBagDialog* bag = Open<UIPropsBagDialog>();
    ASSERT_NE(bag, nullptr);
    // Index 0 is the gift section and 9 the book section. Books 6001 and 6002 are still
    // configured, so the empty result shows that this section lists owned books.
    for (size_t i : {size_t{0}, size_t{9}}) {
        UIPropsBagItem& s = Section(*bag, i);
        EXPECT_TRUE(Shown(s).empty());
        auto* rt = s._goItemContent->GetComponent<eng::RectTransform>();
        EXPECT_FLOAT_EQ(rt->sizeDelta().x, 705);
        EXPECT_FLOAT_EQ(rt->sizeDelta().y, 130);
        EXPECT_FALSE(s._btnUse->GameObject().ActiveSelf()) << "no book to use";
    }
}

TEST_F(UIPropsBagDialogTest, EachGiftCellShowsItsOwnTypesStackAndTheClaimNoteUntilClaimedToday) {
    UIPropsBagDialog* bag = Open<UIPropsBagDialog>();
    ASSERT_NE(bag, nullptr);
    // A reference to the section's own cells; the bag has to stay open while it is used.
    const auto& cells = Section(*bag, 0).ListItem();
    // Guards the three indexes used below; the exact content of the section is checked in the test
    // of all ten.
    ASSERT_GE(cells.size(), 3u);
    struct Case {
        int64_t stack;
        const char* note;
    };
    // The third cell is the second gift type's first stack, not a third stack of the chest.
    const Case cases[] = {{201, ""}, {202, "claim today"}, {203, "claim today"}};
    for (size_t i = 0; i < 3; ++i) {
        SCOPED_TRACE(i);
        // onlyID is the stack, where propID on the same data is the item type. Stack 201 counts as
        // claimed today and has an empty note; 202, of the same type, still has its own claim
        // open.
        EXPECT_EQ(cells[i]->Data()->onlyID, cases[i].stack);
        EXPECT_EQ(cells[i]->_txtNum->text(), cases[i].note);
    }
    // The open claim note has its own colour, a light green, read here from the second cell.
    const eng::Color c = cells[1]->_txtNum->color();
    EXPECT_FLOAT_EQ(c.r, 0.4f);
    EXPECT_FLOAT_EQ(c.g, 1.0f);
    EXPECT_FLOAT_EQ(c.b, 0.6392157f);

    ASSERT_TRUE(PressShown(ui, cells[2]->_goItemIcon->_btnClick->GameObject()));
    ASSERT_TRUE(Until([&] { return mgr->Get<UIBanditRewardDialog>() != nullptr; }));
    // The pointer form of any_cast returns null for another payload type instead of throwing, so
    // the assertion below can report it.
    const auto* data = std::any_cast<BanditRewardData>(&mgr->Get<UIBanditRewardDialog>()->uicontext->customContex);
    ASSERT_NE(data, nullptr);
    EXPECT_TRUE(data->showBtn);
    // Here propID holds the stack id 203, not the type 17003; the reward dialog is opened for one
    // particular stack.
    EXPECT_EQ(data->propID, 203);
}

TEST_F(UIPropsBagDialogTest, ABookUseSendsOneRequestWithAStackPerTypeAndTheOpenedGiftsRefreshTheBag) {
    UIPropsBagDialog* bag = Open<UIPropsBagDialog>();
    ASSERT_NE(bag, nullptr);
    // The section object is kept across the refresh below, while its cells are fetched again at
    // each read, as a refresh may fill them anew.
    UIPropsBagItem& books = Section(*bag, 9);
    ASSERT_TRUE(books._btnUse->GameObject().ActiveSelf());
    // The first book cell is type 6001 with two copies, so one use leaves a visible 1.
    EXPECT_EQ(books.ListItem()[0]->_txtNum->text(), "2");
    ASSERT_TRUE(PressShown(ui, books._btnUse->GameObject()));
    ASSERT_TRUE(net.Pump([&] { return net.Sent("game.openGifts") == 1; }));
    // One press covers the whole section with one stack per type, 204 for 6001 and 205 for 6002,
    // and does not send a request for each book.
    EXPECT_EQ(net.Body("game.openGifts"), R"({"itemIds":[204,205]})");
    // The count falls from 2 to 1 when the opened gifts come back, which shows that the open bag
    // refreshed without being shown again.
    ASSERT_TRUE(net.Pump([&] { return books.ListItem()[0]->_txtNum->text() == "1"; }));
    // Checked once more after the refresh, so a refresh that sent the request again would fail
    // here.
    EXPECT_EQ(net.Sent("game.openGifts"), 1u);
}

TEST_F(UIPropsBagDialogTest, CardCellsOpenTheirPopUpsAndTheTitleItsExplanation) {
    UIUseResCard::RegisterClass();
    UIUseSpeedCard::RegisterClass();
    UIPropsBagDialog* bag = Open<UIPropsBagDialog>();
    ASSERT_NE(bag, nullptr);
    // Card 12001 has a count of 0 in this account, yet its cell opens the pop-up.
    ASSERT_TRUE(PressShown(ui, Section(*bag, 2).ListItem()[0]->_goItemIcon->_btnClick->GameObject()));
    ASSERT_TRUE(Until([&] { return mgr->Get<UIUseResCard>() && mgr->Get<UIUseResCard>()->IsShow(); }));
    const auto* res = std::any_cast<std::shared_ptr<ItemIconData>>(&mgr->Get<UIUseResCard>()->uicontext->customContex);
    ASSERT_NE(res, nullptr);
    // In this payload propID is the item type, unlike the reward dialog's, which carries a stack
    // id.
    EXPECT_EQ((*res)->propID, 12001);
    mgr->Get<UIUseResCard>()->Dispose();
    // The bag is hidden while the card pop-up is open. A press needs it visible together with its
    // parents, so the wait reads ActiveInHierarchy and not ActiveSelf.
    ASSERT_TRUE(Until([&] { return bag->GameObject().ActiveInHierarchy(); })) << "the bag shows again";
    ASSERT_TRUE(PressShown(ui, Section(*bag, 3).ListItem()[0]->_goItemIcon->_btnClick->GameObject()));
    ASSERT_TRUE(Until([&] { return mgr->Get<UIUseSpeedCard>() && mgr->Get<UIUseSpeedCard>()->IsShow(); }));
    const auto* speed =
        std::any_cast<std::shared_ptr<ItemIconData>>(&mgr->Get<UIUseSpeedCard>()->uicontext->customContex);
    ASSERT_NE(speed, nullptr);
    EXPECT_EQ((*speed)->propID, 17101);
    mgr->Get<UIUseSpeedCard>()->Dispose();

    ASSERT_TRUE(Until([&] { return bag->GameObject().ActiveInHierarchy(); })) << "the bag shows again";
    ASSERT_TRUE(PressShown(ui, Section(*bag, 0)._btnType->GameObject()));
    ASSERT_TRUE(Until([&] { return mgr->Get<UICommonTextDialog>() != nullptr; }));
    const auto* tip = std::any_cast<CommonTextDialogData>(&mgr->Get<UICommonTextDialog>()->uicontext->customContex);
    ASSERT_NE(tip, nullptr);
    // The explanation reuses the section's title, and its text comes from a key of its own.
    EXPECT_EQ(tip->title, "T:tcs_t28");
    EXPECT_EQ(tip->desc, "T:tcs_t29");
}

TEST_F(UIPropsBagDialogTest, OnlyTheHeroExperienceAndOwnedBookSectionsOfferAUseHere) {
    UIPropsBagDialog* bag = Open<UIPropsBagDialog>();
    ASSERT_NE(bag, nullptr);
    // Goes through the ten indexes, so a section that wrongly offers a use fails under its own
    // number.
    for (size_t i = 0; i < 10; ++i) {
        SCOPED_TRACE(i);
        const ShowType t = Section(*bag, i).ShowData()->showType;
        // The token section waits for the bandit activity, which is not open.
        EXPECT_EQ(Section(*bag, i)._btnUse->GameObject().ActiveSelf(), t == ShowType::Power || t == ShowType::Book);
    }
    // Index 8 is the hero-experience section. Its use closes the bag, so the pointer is stale
    // afterwards and the wait asks the manager.
    ASSERT_TRUE(PressShown(ui, Section(*bag, 8)._btnUse->GameObject()));
    ASSERT_TRUE(Until([&] { return mgr->Get<UIPropsBagDialog>() == nullptr; })) << "the bag closes for the altar";
}

TEST_F(UIPropsBagDialogTest, CloseAndMaskDisposeTheBagWithItsCells) {
    // Both ways out have to end the same way. The bag is opened anew for the second one, which
    // also shows that it can come back after a disposal.
    for (const char* button : {"btnClose", "imgMask"}) {
        SCOPED_TRACE(button);
        UIPropsBagDialog* bag = Open<UIPropsBagDialog>();
        ASSERT_NE(bag, nullptr);
        ASSERT_TRUE(ui.Click(button));
        ASSERT_TRUE(Until([&] { return mgr->Get<UIPropsBagDialog>() == nullptr; }));
    }
}

}  // namespace
}  // namespace wendle::test
