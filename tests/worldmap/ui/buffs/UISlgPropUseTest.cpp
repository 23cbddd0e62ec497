// The prop-use dialog and the world-map buff item list against the local server: the opener's group and list, the
// recall item that closes the dialog after its success, buying at once without a confirmation, the dialog without
// context, and the list of every group's items with its owned-count rule.
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "base/BagMgr.h"
#include "config/items/JCProp.gen.h"
#include "config/tables/JCShop.gen.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "player/items/PropData.h"
#include "player/items/PropMgr.h"
#include "support/ButtonPress.h"
#include "ui/framework/UIPopupDialog.h"
#include "ui/framework/UIPopupTips.h"
#include "worldmap/buffs/SlgBuffMgr.h"
#include "worldmap/ui/buffs/UISlgBuffDialog.h"
#include "worldmap/ui/buffs/UISlgBuffItem.h"
#include "worldmap/ui/buffs/UISlgPropUse.h"
#include "worldmap/ui/buffs/UISlgPropUseItem.h"
#include "worldmap/ui/warroom/WarRoomServerFixture.h"

namespace wendle::test {
namespace {

// Opens the two dialogs on a scripted local server, presses buttons in their cells and checks the
// cells, tips and request bodies that result. The tables and managers are set up before the base
// SetUp runs. Open then hands a group and an argument list to the prop-use dialog: the group picks
// the items by the "group" of the rows here, and the list travels on into the request, so {77}
// ends up as "args":[77]. Sending and answering take frames, so the tests pump the network or wait
// before they compare.
constexpr const char* kProps = R"({"prop": {
    "25001": {"id": 25001, "shop_id": 9},
    "25101": {"id": 25101, "group": 10001, "use_effect2": {"900": 1}},
    "25201": {"id": 25201, "group": 10004, "use_effect2": {"7": 500}},
    "25301": {"id": 25301, "group": 10021, "use_effect2": {"3": 1000}},
    "25302": {"id": 25302, "group": 10021, "use_effect2": {"3": 2000}},
    "25801": {"id": 25801, "group": 10031},
    "25901": {"id": 25901, "group": 10030, "shop_id": 9}}})";

class UISlgPropUseTest : public WarRoomServerTest {
protected:
    [[nodiscard]] const char* Scenario() const override { return "city-buffs.json"; }
    void SetUp() override {
        AddJsonTable<JCProp>(kProps);
        AddJsonTable<JCShop>(
            R"({"shop": {"9": {"id": 9, "group": 90, "cost": {"type": 21, "id": 0, "number": 500}}}})");
        net.Plug<PropMgr>();
        net.Plug<SlgBuffMgr>();
        WarRoomServerTest::SetUp();
        BagMgr::Install();
        texts.texts = {{"slg_city_effect_7", "used {0}"}};
    }
    // The list is stored in the std::any as std::vector<int64_t>, and an any_cast only works with
    // that exact type, so callers and dialog must agree on it. The result of Until is not looked
    // at: a dialog that does not show, or is of another class, gives null, which the tests assert
    // on.
    UISlgPropUse* Open(int32_t group, std::vector<int64_t> args) {
        auto ctx = std::make_shared<UIContex>(group, std::any(std::move(args)));
        mgr->OpenUI("UISlgPropUse", std::move(ctx), false);
        Until([&] { return warroom::ShownDialog(*mgr, "UISlgPropUse") != nullptr; });
        return dynamic_cast<UISlgPropUse*>(warroom::ShownDialog(*mgr, "UISlgPropUse"));
    }
    static std::string TextOf(CGameUI* d, const char* name) {
        eng::SceneObject* o = d ? d->GameObject().FindChild(name) : nullptr;
        auto* t = o ? o->GetComponent<eng::Text>() : nullptr;
        return t ? t->text() : "<none>";
    }
    // Lists shown cells only, whereas d.Items() also holds hidden ones. The tests check this list
    // first and then press the cell at index 0.
    static std::vector<int32_t> Items(const UISlgPropUse& d) {
        std::vector<int32_t> out;
        for (const auto& c : d.Items()) {
            if (c && c->GameObject().ActiveSelf()) {
                out.push_back(c->Data()->PropID());
            }
        }
        return out;
    }
};

TEST_F(UISlgPropUseTest, ARecallItemSendsTheListAndClosesTheDialogAfterItsSuccess) {
    UISlgPropUse* d = Open(10031, {77});
    ASSERT_NE(d, nullptr);
    EXPECT_EQ(Items(*d), (std::vector<int32_t>{25801}));
    EXPECT_EQ(TextOf(d, "txtTitle"), "T:slg_city_effect_name_10031");
    ASSERT_TRUE(Press(ui, d->Items()[0]->_btnUse));
    h.RunFrames(2);
    EXPECT_FALSE(UIPopupDialog::Instance() && UIPopupDialog::Instance()->IsShow()) << "no confirmation";
    ASSERT_TRUE(net.Pump([&] { return net.Sent("game.useProp") == 1; }));
    EXPECT_EQ(net.Body("game.useProp"), R"({"args":[77],"buy":false,"item_id":25801,"number":1})");
    ASSERT_TRUE(net.Pump([&] {
        const auto shown = PopupMessages();
        return !shown.empty() && shown.back().first == "used T:props25801_name";
    }));
    // The closing is waited for after the success message, since the dialog stays open until the
    // use has succeeded.
    ASSERT_TRUE(Until([&] { return mgr->Get("UISlgPropUse") == nullptr; }));
}

TEST_F(UISlgPropUseTest, ASpeedUpNotOwnedIsBoughtAtOnceWhenTheCurrencyIsEnough) {
    // Shop row 9 asks for 500, so 800 is enough and the purchase goes through without an offer to
    // buy currency.
    SelfPlayerInfo::Instance()->GetPlayerInfo().SetR1(800);
    UISlgPropUse* d = Open(10030, {91});
    ASSERT_NE(d, nullptr);
    ASSERT_EQ(Items(*d), (std::vector<int32_t>{25901}));
    // Item 25901 is not owned but has a shop row, which is why its cell shows the buy button.
    UISlgPropUseItem* cell = d->Items()[0].get();
    EXPECT_EQ(cell->PropCnt(), 0);
    EXPECT_TRUE(cell->_btnBuy->GameObject().ActiveSelf());
    ASSERT_TRUE(Press(ui, cell->_btnBuy));
    h.RunFrames(2);
    EXPECT_FALSE(UIPopupDialog::Instance() && UIPopupDialog::Instance()->IsShow()) << "no confirmation";
    ASSERT_TRUE(net.Pump([&] { return net.Sent("game.useProp") == 1; }));
    EXPECT_EQ(net.Body("game.useProp"), R"({"args":[91],"buy":true,"item_id":25901,"number":1})");
    h.RunFrames(4);
    EXPECT_NE(mgr->Get("UISlgPropUse"), nullptr) << "only a recall closes the dialog";
}

TEST_F(UISlgPropUseTest, WithoutAContextTheGatheringItemsGoWithoutAList) {
    // A null context leaves the dialog without a group or a list, so it falls back to the
    // CollectSpeed group and Args() stays null.
    mgr->OpenUI("UISlgPropUse", nullptr, false);
    ASSERT_TRUE(Until([&] { return warroom::ShownDialog(*mgr, "UISlgPropUse") != nullptr; }));
    auto* d = dynamic_cast<UISlgPropUse*>(mgr->Get("UISlgPropUse"));
    ASSERT_NE(d, nullptr);
    EXPECT_EQ(d->PropGroup(), ESlgBuffGroup::CollectSpeed);
    EXPECT_EQ(d->Args(), nullptr);
    EXPECT_EQ(Items(*d), (std::vector<int32_t>{25301, 25302}));
}

TEST_F(UISlgPropUseTest, TheBuffListPutsGroupZeroFirstAndRefusesAnItemNotOwned) {
    mgr->OpenUI("UISlgBuffDialog", nullptr, false);
    ASSERT_TRUE(Until([&] { return warroom::ShownDialog(*mgr, "UISlgBuffDialog") != nullptr; }));
    auto* d = dynamic_cast<UISlgBuffDialog*>(mgr->Get("UISlgBuffDialog"));
    ASSERT_NE(d, nullptr);
    std::vector<int64_t> ids;
    for (const auto& c : d->Cells()) {
        if (c && c->GameObject().ActiveSelf()) {
            ids.push_back(c->PropID());
        }
    }
    // Item 25001 has no "group" in its row and comes first as group zero. The rest follow the
    // order of the groups and not of the ids: 25901 of group 10030 stands before 25801 of group
    // 10031.
    EXPECT_EQ(ids, (std::vector<int64_t>{25001, 25101, 25201, 25301, 25302, 25901, 25801}))
        << "every group in declaration order";
    EXPECT_EQ(d->Cells()[0]->_txtName->text(), "T:props25001_name");
    // Clears the tip, so that the text checked after the press is the one this press caused.
    UIPopupTips::Show("");
    // Item 25001 has a shop row, yet this list does not buy it: pressing the button of an item not
    // owned only shows a tip, and nothing is sent.
    ASSERT_TRUE(Press(ui, d->Cells()[0]->_btnPay));
    EXPECT_EQ(UIPopupTips::tips(), "T:error_tips_1037");
    h.RunFrames(2);
    EXPECT_EQ(net.Sent("game.useProp"), 0u);
}

}  // namespace
}  // namespace wendle::test
