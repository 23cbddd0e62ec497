// The backpack information panel against the local server: which description and action an
// entry gets, hero composition, the use actions, the gift's reward dialog, the sources and their
// heights and jumps.
#include <any>
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "base/dialogs/backpack/BackpackServerFixture.h"
#include "base/dialogs/backpack/BanditRewardStandIn.h"
#include "base/dialogs/backpack/UIBackpackItemInfoCom.h"
#include "base/dialogs/backpack/UICardDescPopCom.h"
#include "base/dialogs/backpack/UIEquipDescPopCom.h"
#include "base/dialogs/backpack/UIPopUpChoiceProp.h"
#include "base/dialogs/backpack/UIPopUpUseProp.h"
#include "base/dialogs/backpack/UIPropDescPopCom.h"
#include "base/dialogs/backpack/UIPropSourcesItem.h"
#include "base/dialogs/backpack/UIUseResCard.h"
#include "engine/scene/RectTransform.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiPresser.h"
#include "support/PopupMessages.h"
#include "ui/framework/images/ImageRefHelper.h"
#include "ui/shared/BanditRewardData.h"
#include "ui/shared/ItemIcon.h"

namespace wendle::test {
namespace {

// Drives the backpack information panel with entries of each kind and checks the description, the
// button, the requests sent and the dialogs opened. The fixture builds one panel under the layout
// "Info"; a test hands it an entry, clicks the button by its path and then runs frames until the
// request or dialog is there. Request counts run on through a whole test, so a later check
// includes the earlier clicks. Shown reads an object's own active flag, not that of its parents,
// and takes null as hidden.
bool Shown(const eng::Component* c) { return c && c->GameObject().ActiveSelf(); }
bool Shown(const eng::SceneObject* o) { return o && o->ActiveSelf(); }

// A transform that is not a RectTransform gives -1, so a height check fails with a readable value
// instead of following a null pointer.
float Height(eng::Transform* t) {
    auto* rt = dynamic_cast<eng::RectTransform*>(t);
    return rt ? rt->rect().height : -1;
}

class UIBackpackItemInfoComTest : public BackpackServerTest {
protected:
    UIBackpackItemInfoComTest() {
        UILink* link = Build("Info", {{"goInfoCom", eng::WidgetKind::Registered, "UIBackpackItemInfoCom"}});
        info = link->Get<UIBackpackItemInfoCom>("goInfoCom");
        // The reward dialog is opened by name, so its class has to be registered before a test
        // clicks the button.
        UIBanditRewardDialog::RegisterClass();
        Run(kDt);
    }
    // The temporary entry lives until the end of this statement, so the panel cannot rely on a
    // reference to it afterwards.
    void ShowStack(int64_t id) { info->ShowItemInfo(*Item(id)); }
    std::string Title() const { return info->_txtBtnTitle->text(); }

    UIBackpackItemInfoCom* info = nullptr;
};

TEST_F(UIBackpackItemInfoComTest, EachEntryShowsOneDescriptionAndOnlyItemsGetTheAction) {
    struct Case {
        const char* what;
        std::shared_ptr<UIBackpackRowItemData> entry;
        bool prop, card, equip, button;
        const char* title;
    };
    // The cases share one panel and run in this order, so each also checks that the view before it
    // was taken down: the button shown for stack 107 must go for stack 103, and the card must give
    // way to the piece.
    const std::vector<Case> cases = {
        {"a usable item", Item(101), true, false, false, true, "T:btn_use"},
        {"a resource card", Item(104), true, false, false, true, "T:btn_use"},
        {"a time-speed card", Item(107), true, false, false, true, "T:btn_use"},
        {"a plain item", Item(103), true, false, false, false, ""},
        {"a gone stack", Item(999), false, false, false, false, ""},
        {"a card", Card(50, 12, 1, 2), false, true, false, false, ""},
        {"a piece", Equip(60, 1, 2, 3), false, false, true, false, ""},
        {"nothing", std::make_shared<UIBackpackRowItemData>(), false, false, false, false, ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        info->ShowItemInfo(*c.entry);
        ASSERT_NE(info->_equipDescPopCom.get(), nullptr);
        EXPECT_EQ(Shown(info->_propDescPopCom.get()), c.prop);
        EXPECT_EQ(Shown(info->_cardDescPopCom.get()), c.card);
        EXPECT_EQ(Shown(info->_equipDescPopCom.get()), c.equip);
        EXPECT_EQ(Shown(info->_btnAction.get()), c.button);
        // The title is compared only while the button shows, so text left on a hidden button does
        // not matter.
        if (c.button) {
            EXPECT_EQ(Title(), c.title);
        }
    }
}

TEST_F(UIBackpackItemInfoComTest, AHeroPieceComposesOnlyWithEnoughPieces) {
    ShowStack(109);  // 30 of 50
    ASSERT_TRUE(Shown(info->_btnAction.get()));
    EXPECT_EQ(Title(), "T:wc_label3");
    // With 30 pieces the click is settled on the client: no purchase goes out, and the newest
    // message is the error tip.
    ASSERT_TRUE(ui.Click("Info/goInfoCom/_btnAction"));
    Run(0.2);
    EXPECT_EQ(net.Sent("game.shopPurchase"), 0u);
    const auto shown = PopupMessages();
    ASSERT_FALSE(shown.empty());
    EXPECT_EQ(shown.back(),
              (std::pair<std::string, EMessageTipsStyle>{"T:not_enough_resource_tip", EMessageTipsStyle::ERROR}));
    // The stack grows to 50 without a new ShowStack, so the second click has to work from the
    // present count and not from the one read when the panel was filled.
    Own({{109, 4109, 50}});
    ASSERT_TRUE(ui.Click("Info/goInfoCom/_btnAction"));
    ASSERT_TRUE(Pump([&] { return net.Sent("game.shopPurchase") == 1; }));
    // The request names the shop row, 1501, not the stack 109 or the item 4109.
    EXPECT_EQ(net.Body("game.shopPurchase"), R"({"goodsId":1501,"num":1})");
}

TEST_F(UIBackpackItemInfoComTest, UseSendsAtOnceOrOpensTheRightPopUp) {
    ShowStack(101);  // type 88, not batch
    ASSERT_TRUE(ui.Click("Info/goInfoCom/_btnAction"));
    ASSERT_TRUE(Pump([&] { return net.Sent("game.useProp") == 1; }));
    // The body carries the item's config id, 4106, while the panel was given the stack id, 101.
    EXPECT_EQ(net.Body("game.useProp"), R"({"args":null,"buy":false,"item_id":4106,"number":1})");
    ShowStack(108);  // type 89
    ASSERT_TRUE(ui.Click("Info/goInfoCom/_btnAction"));
    // The dialog may exist before it shows, so the wait asks for both.
    ASSERT_TRUE(
        h.RunUntil([&] { return mgr->Get<UIPopUpChoiceProp>() && mgr->Get<UIPopUpChoiceProp>()->IsShow(); }, 60));
    mgr->Get<UIPopUpChoiceProp>()->Dispose();
    ShowStack(102);  // type 88, batch
    // The first use's waiting sign lies over the button until its answer is in.
    ASSERT_TRUE(
        h.RunUntil([] { return static_cast<bool>(eng::UiPresser::ReachPoint("Info/goInfoCom/_btnAction")); }, 120));
    ASSERT_TRUE(ui.Click("Info/goInfoCom/_btnAction"));
    ASSERT_TRUE(h.RunUntil([&] { return mgr->Get<UIPopUpUseProp>() && mgr->Get<UIPopUpUseProp>()->IsShow(); }, 60));
    EXPECT_EQ(mgr->Get<UIPopUpUseProp>()->GetPropData()->ID(), 102);
    // The count is still the one from stack 101, so neither pop-up has sent a use by being opened.
    EXPECT_EQ(net.Sent("game.useProp"), 1u);
}

TEST_F(UIBackpackItemInfoComTest, AGiftOpensItsRewardDialogWithTheClaimButtonForThatStack) {
    Own({{110, 17003, 1}, {111, 17003, 2}});  // two stacks of the gift chest
    // Both stacks have config id 17003, and the later one is taken first. A panel that looked the
    // stack up by config id would pass the same stack in both rounds and fail one of them.
    for (const int64_t stack : {int64_t{111}, int64_t{110}}) {
        SCOPED_TRACE(stack);
        ShowStack(stack);
        ASSERT_TRUE(Shown(info->_btnAction.get()));
        EXPECT_EQ(Title(), "T:btn_use");
        ASSERT_TRUE(ui.Click("Info/goInfoCom/_btnAction"));
        ASSERT_TRUE(h.RunUntil([&] { return mgr->Get<UIBanditRewardDialog>() != nullptr; }, 60));
        // The pointer form of any_cast gives null for another type instead of throwing, so a wrong
        // context is reported by the assertion below.
        const auto* data = std::any_cast<BanditRewardData>(&mgr->Get<UIBanditRewardDialog>()->uicontext->customContex);
        ASSERT_NE(data, nullptr);
        EXPECT_TRUE(data->showBtn);
        EXPECT_EQ(data->propID, stack);
        // The old dialog has to go before the next round, or the wait there would end at once on
        // it and read the stack of the round before.
        mgr->Get<UIBanditRewardDialog>()->Dispose();
        Run(kDt);
    }
    EXPECT_EQ(net.Sent("game.useProp") + net.Sent("game.openGifts"), 0u) << "opening the dialog sends nothing";
}

TEST_F(UIBackpackItemInfoComTest, SourcesGiveTheHeightsAndAQualityOfSevenTheRedBackground) {
    UIPropDescPopCom* desc = info->_propDescPopCom.get();
    ShowStack(101);  // no sources
    desc->ResetHeight();
    EXPECT_FALSE(Shown(desc->_goSourceTitle.get()));
    // The height is set on the grandparent of the source list. The whole panel is 160 higher than
    // that area in both cases: 100 gives 260 here, and 245 gives 405 below.
    EXPECT_EQ(Height(desc->_gpSourcesContent->transform().parent()->parent()), 100);
    EXPECT_EQ(Height(&desc->GameObject().transform()), 260);
    ShowStack(109);  // six sources, counted as four
    desc->ResetHeight();
    EXPECT_TRUE(Shown(desc->_goSourceTitle.get()));
    // The limit of four bounds the height only; the list still holds a cell for each of the six
    // sources.
    EXPECT_EQ(desc->ListItem().size(), 6u);
    EXPECT_EQ(Height(desc->_gpSourcesContent->transform().parent()->parent()), 245);
    EXPECT_EQ(Height(&desc->GameObject().transform()), 405);
    const auto* helper = desc->_imgQuality->GetComponent<ImageRefHelper>();
    ASSERT_NE(helper, nullptr);
    // The name is searched for the picture's part, so a folder or package before it does not
    // matter.
    EXPECT_NE(helper->ResName().find("ui_beibao_pinzhi_bg_red"), std::string::npos);
    // Quality 0 and a negative quality both fall back to the grey background.
    EXPECT_EQ(UIBackpackItemInfoCom::GetQualityBg(0), "ui_beibao_pinzhi_bg_grey");
    EXPECT_EQ(UIBackpackItemInfoCom::GetQualityBg(-2), "ui_beibao_pinzhi_bg_grey");
}

TEST_F(UIBackpackItemInfoComTest, ASourceClosesTheDialogsAndOpensOnlyARegisteredDialogByASafeLayout) {
    // The capture has to exist before ShowStack, because the warning is written while the source
    // cells are filled.
    eng::test::LogCapture log;
    ShowStack(109);
    // This refers to the panel's own list, so the test does not show another stack while it uses
    // the cells.
    const auto& cells = info->_propDescPopCom->ListItem();
    ASSERT_GE(cells.size(), 4u);
    EXPECT_EQ(cells[0]->_txtName->text(), "T:src_1");
    // The row naming no dialog class warns once with its table, row and name, and its jump shows unavailable.
    std::vector<std::string> warned;
    // Counting just the warnings that mention uiName keeps unrelated log lines out of the check.
    for (const auto& [type, text] : log.Messages()) {
        if (type == eng::LogType::Warning && text.find("uiName") != std::string::npos) {
            warned.push_back(text);
        }
    }
    ASSERT_EQ(warned.size(), 1u) << ::testing::PrintToString(warned);
    EXPECT_NE(warned[0].find(R"(source row 2: uiName "NoSuchDialog" names no dialog class)"), std::string::npos);
    EXPECT_TRUE(cells[0]->_btnJump->interactable());
    EXPECT_FALSE(cells[1]->_btnJump->interactable());
    auto open = [&] {  // a free-layer dialog, which the jump closes
        auto ctx = std::make_shared<UIContex>();
        ctx->customContex = PropMgr::Instance()->GetPropData(102);
        return Open<UIPopUpUseProp>(ctx);
    };
    struct Case {
        size_t cell;
        const char* what;
    };
    // Each round opens a fresh pop-up, since the jump before closed the last one. A jump that can
    // open nothing still closes it.
    for (const Case c : {Case{0, "goto 3"}, Case{1, "no such dialog"}, Case{2, "a layout outside the package"}}) {
        SCOPED_TRACE(c.what);
        ASSERT_NE(open(), nullptr);
        // The handler is called directly because the button of cell 1 is not interactable and a
        // click would not reach it.
        cells[c.cell]->OnClickJump();
        Run(0.2);
        // A dialog that was disposed and one that is merely hidden both count as closed.
        EXPECT_FALSE(mgr->Get<UIPopUpUseProp>() && mgr->Get<UIPopUpUseProp>()->IsShow()) << "closed";
        EXPECT_FALSE(mgr->Get<UIUseResCard>() && mgr->Get<UIUseResCard>()->IsShow()) << "none opened";
    }
    // The config has source rows 1 to 3, and this cell's source is not among them; the step passes
    // if the call and the next frame go through.
    cells[3]->OnClickJump();  // a source without a row does nothing
    Run(kDt);
}

}  // namespace
}  // namespace wendle::test
