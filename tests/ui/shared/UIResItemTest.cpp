// The currency counter: the amount of its kind and where its plus button leads.
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "config/items/JCItemData.gen.h"
#include "engine/json/RecordMapper.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/GraphicRaycaster.h"
#include "engine/ui/LayoutBuilder.h"
#include "engine/ui/LayoutSynthesizer.h"
#include "engine/ui/Text.h"
#include "net/records/PlayerRecords.gen.h"
#include "player/PlayerInfo.h"
#include "player/SelfPlayerInfo.h"
#include "support/ports/FakeChargeMgr.h"
#include "support/ports/FakeDialogs.h"
#include "support/UiDriver.h"
#include "ui/common/widgets/UILink.h"
#include "ui/framework/PopupFixture.h"
#include "ui/shared/UIResItem.h"

namespace wendle::test {
namespace {

// Builds a small layout named Bar that holds the one widget, which gives the click path
// `Bar/UIResItem/_btnPlus`. The two fakes are default member initialisers, so they are installed
// before the constructor body creates the widget.
class UIResItemTest : public PopupTest {
protected:
    UIResItemTest() {
        eng::SceneObject* o = eng::SceneObject::Create("Canvas");
        o->AddComponent<eng::Canvas>();
        o->AddComponent<eng::GraphicRaycaster>();
        std::vector<std::string> problems;
        eng::SceneObject* root = eng::LayoutBuilder::Build(
            eng::SynthesizeLayout("Bar", {{"UIResItem", eng::WidgetKind::Registered, "UIResItem"}},
                                  UILink::SynthesisOptions()),
            o, &problems);
        // EXPECT is used because ASSERT cannot return from a constructor. A failed build leaves
        // `item` null, which is why each test asserts on it first.
        EXPECT_TRUE(problems.empty()) << ::testing::PrintToString(problems);
        item = root ? root->GetComponent<UILink>()->Get<UIResItem>("UIResItem") : nullptr;
        // The two amounts differ in size, so their sum and each one alone give three different
        // texts.
        auto player = eng::json::ParseRecord<CJsonPlayer>(R"({"user":{"credits":1200000,"credits2":34567}})");
        EXPECT_TRUE(player) << player.error();
        if (player) {
            SelfPlayerInfo::Instance()->GetPlayerInfo().PlayerData = *player;
        }
    }
    /// The dialogs the plus button opened, with their first tab.
    std::vector<std::pair<std::string, int32_t>> Opened() const {
        std::vector<std::pair<std::string, int32_t>> out;
        for (const auto& c : dialogs->calls) {
            if (c.kind == "open") {
                // A call without a context is recorded as tab -1, so it cannot be mistaken for tab
                // 0.
                out.emplace_back(c.texts.at(0), c.context ? c.context->tabIndex : -1);
            }
        }
        return out;
    }

    std::shared_ptr<FakeChargeMgr> charge = FakeChargeMgr::Install();
    std::shared_ptr<FakeDialogs> dialogs = FakeDialogs::Install();
    eng::test::UiDriver ui{h};
    UIResItem* item = nullptr;
};

// Kind 61 with the flag set shows the sum, 1,200,000 + 34,567 = 1,234,567, and without the flag
// only `credits`. Kind 60 shows `credits2` alone.
TEST_F(UIResItemTest, TheTotalCreditsShowWithSeparators) {
    ASSERT_NE(item, nullptr);
    item->SetConfig(61, 0, true);
    EXPECT_EQ(item->_txtNumber->text(), "1,234,567");
    item->SetConfig(61, 0, false);
    EXPECT_EQ(item->_txtNumber->text(), "1,200,000");
    item->SetConfig(60, 0, false);
    EXPECT_EQ(item->_txtNumber->text(), "34,567");
}

TEST_F(UIResItemTest, ThePlusButtonOpensPaymentOnlyWhenPaymentMayShow) {
    ASSERT_NE(item, nullptr);
    struct Case {
        int32_t kind;
        bool canPay;
        std::vector<std::pair<std::string, int32_t>> opened;
    };
    // Kinds 61 and 62 lead to the same dialog but to tabs 0 and 1, and only while payment may
    // show. Kind 21 opens nothing even then.
    const std::vector<Case> cases = {
        {61, true, {{"UICharge", 0}}}, {61, false, {}}, {62, true, {{"UICharge", 1}}}, {62, false, {}}, {21, true, {}}};
    for (const Case& c : cases) {
        // The record of calls grows over the whole test, so it is emptied to leave only what this
        // case opens.
        dialogs->calls.clear();
        charge->canShowPay = c.canPay;
        item->SetConfig(c.kind, 0, true);
        // The click itself must succeed in each case, so an empty list means that the button chose
        // to open nothing, not that it could not be pressed.
        ASSERT_TRUE(ui.Click("Bar/UIResItem/_btnPlus"));
        EXPECT_EQ(Opened(), c.opened) << c.kind << " " << c.canPay;
    }
    int called = 0;
    // With a callback set, one click runs it once and no dialog opens.
    item->SetCallback([&] { ++called; });
    dialogs->calls.clear();
    ASSERT_TRUE(ui.Click("Bar/UIResItem/_btnPlus"));
    EXPECT_EQ(called, 1);
    EXPECT_TRUE(Opened().empty());
}

}  // namespace
}  // namespace wendle::test
