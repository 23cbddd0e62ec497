// The festival's sea page on its authored layout against the local server: the mode toggles and prices, the short
// tip, the bombardment's request and reply with its summed tip, the explosions' ticks, the flags before and after,
// the target rewards and their dialog, the shop dot, a page without its rows, and the page in the festival dialog.
#include <algorithm>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "activities/ui/ActivitiesUiFixture.h"
#include "activities/ui/events/festival/UIFestivalDialog.h"
#include "activities/ui/events/festival/UIFestivalRewardDialog.h"
#include "activities/ui/events/festival/UISeaEvent.h"
#include "config/items/JCProp.gen.h"
#include "config/JCManager.h"
#include "config/JsonConfigPath.h"
#include "config/tables/JCActivity.gen.h"
#include "engine/assets/Asset.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "guide/FuncID.h"
#include "guide/tutorial/GuideMgr.h"
#include "net/records/BaseRecords.gen.h"
#include "player/items/PropData.h"
#include "player/items/PropMgr.h"
#include "player/RedDotMgr.h"
#include "support/EngineHarness.h"
#include "support/EventPageHost.h"
#include "support/LocalServerLogin.h"
#include "ui/common/Util.h"
#include "ui/framework/images/ImageRefHelper.h"
#include "ui/framework/UIPopupTips.h"
#include "ui/shared/UICommonRewardIcon.h"

namespace wendle::test {
namespace {

template <class T>
void AddTable(const std::string& json) {
    JCManager::Instance()->AddConfig<T>(std::make_shared<const eng::Asset>(
        std::string(kConfigAssetFolder) + std::string(T::kConfigKey) + ".json", JCManager::EncodeAsset(json)));
}

/// One bombardment costs two bombs; the first bulk mode is five of them, the second twice that.
constexpr const char* kBoom = R"({"boom_action": {"1": {"id": 1, "target": 100, "boomprop": [1], "dropid": [10],
    "cost": {"type": 1, "id": 20001, "number": 2}, "contac": 5, "round": 2}}})";

std::string Picture(const eng::Component* c) {
    const auto* helper = c ? c->GetComponent<ImageRefHelper>() : nullptr;
    return helper ? helper->ResName() : "";
}
bool On(const eng::Component* c) { return c && c->GameObject().ActiveInHierarchy(); }

class UISeaEventTest : public ActivitiesUiTest {
protected:
    void SetUp() override {
        GuideMgr::Instance()->NewPlayerGuideFlag = static_cast<ETeachPhase>(999);
        AddTable<JCProp>(R"({"prop": {"20001": {"id": 20001, "type": 1}, "20002": {"id": 20002, "type": 1}}})");
        AddTable<JCBoomAction>(boomJson);
        texts.texts = {{"nationalday_act_text_37", "short of {0}"},
                       {"props20001_name", "Bomb"},
                       {"nationalday_act_text_47", "x{0}"}};
        ASSERT_TRUE(net.Start("road-festival.json"));
        net.Plug<PropMgr>();
        ASSERT_TRUE(net.LogIn());
        JCActivityData sea = Config(1104, 1, 10080, "fest_sea");
        sea.function = {10, 1};
        sea.extraData->type = "10011";
        sea.delayEndTime = 1440;
        SetConfigs({sea});
    }

    /// The page on its authored layout, shown (as its tab would show it) and with its target rewards in.
    UISeaEvent* Load() {
        eng::SceneObject* root = host.LoadAuthored("UISeaEvent.json");
        page = root ? root->GetComponent<UISeaEvent>() : nullptr;
        EXPECT_NE(page, nullptr);
        return page;
    }
    bool Press(const eng::Component* c) { return c && ui.Click(c->GameObject(), ""); }
    /// The flags' icon numbers ("02", "01"), "-" for a hidden one.
    std::vector<std::string> Flags() const {
        std::vector<std::string> out;
        for (const auto& f : page->_imgFlag) {
            const std::string name = Picture(f.get());
            out.push_back(On(f.get()) && name.size() > 2 ? name.substr(name.size() - 2) : "-");
        }
        return out;
    }
    int VisibleBombs() const {
        int n = 0;
        for (const auto& b : page->_imgBombAnimation) {
            n += On(b.get()) ? 1 : 0;
        }
        return n;
    }
    /// Frames of 0.1 s from the reply until the touch mask hides; -1 when it did not within `most`.
    int TicksUntilTheMaskHides(int most) {
        for (int i = 1; i <= most; ++i) {
            h.Frame(0.1);
            if (!On(page->_imgTouchMask.get())) {
                return i;
            }
        }
        return -1;
    }
    /// Bombards in the current mode and waits for the reply's tip.
    bool Bombard() {
        UIPopupTips::Show("");
        return Press(page->_btnAction.get()) && net.Pump([] { return !UIPopupTips::tips().empty(); });
    }
    void SetCoins(int32_t count) {
        const std::shared_ptr<PropData> stack = PropMgr::Instance()->GetPropData(82);
        ASSERT_NE(stack, nullptr);
        auto record = std::make_shared<CJsonProps>();
        record->id = 82;
        record->base_id = 10001;
        record->type = UISeaEvent::kCoinItem;
        record->count = count;
        stack->SetServerData(record);
    }

    std::string boomJson = kBoom;  ///< the boom_action table the page reads
    eng::test::ScopedTimeZone tz{"CST-8"};
    LocalServerLogin net{h};
    EventPageHost host{{}};
    UISeaEvent* page = nullptr;
};

TEST_F(UISeaEventTest, TheTogglesSwitchTheModeAndThePriceFollowsTheBombsHeld) {
    ASSERT_NE(Load(), nullptr);
    EXPECT_EQ(page->_txtMore->text(), "x5");
    EXPECT_EQ(page->_txtMorePlus->text(), "x10");
    EXPECT_EQ(page->_txtBombCount->text(), "12");
    struct Case {
        const eng::Button* press;
        int32_t mode;
        const char* price;
        bool red;
    };
    // 12 bombs held: 2 and 10 are affordable, 20 is not.
    const Case cases[] = {{page->_btnMore.get(), 1, "10", false},    {page->_btnMore.get(), 0, "2", false},
                          {page->_btnMorePlus.get(), 2, "20", true}, {page->_btnMorePlus.get(), 0, "2", false},
                          {page->_btnMore.get(), 1, "10", false},    {page->_btnMorePlus.get(), 2, "20", true}};
    for (const Case& c : cases) {
        ASSERT_TRUE(Press(c.press));
        EXPECT_EQ(page->ButtonIndex(), c.mode);
        EXPECT_EQ(page->_txtPrice->text(), c.price) << "mode " << c.mode;
        EXPECT_EQ(page->_txtPrice->color().g, c.red ? 0.0f : 1.0f) << "mode " << c.mode;
        EXPECT_EQ(Picture(page->_btnMore.get()), c.mode == 1 ? "build_ok_000" : "build_nok_000");
        EXPECT_EQ(Picture(page->_btnMorePlus.get()), c.mode == 2 ? "build_ok_000" : "build_nok_000");
    }

    // Short of bombs in mode 2: the tip with the bomb item's name, nothing sent.
    ASSERT_TRUE(Press(page->_btnAction.get()));
    EXPECT_EQ(UIPopupTips::tips(), "short of Bomb");
    Run(0.5);
    EXPECT_EQ(net.Sent("game.occupyStronghold"), 0u);
    EXPECT_EQ(page->BombNumber(), 0);
}

TEST_F(UISeaEventTest, ASingleBombardmentSumsItsRewardsAnimatesSixBombsAndShowsTheTargetRewards) {
    ASSERT_NE(Load(), nullptr);
    ASSERT_TRUE(net.Pump([this] { return page->RewardList().size() == 2; }));
    EXPECT_EQ(net.Body("game.getTargetStrongholdRewards"), R"({"id":1})");
    EXPECT_EQ(page->RewardList()[1]->Reward().number, 1000);
    // 2 shows icon 02, 1 and 3 icon 01, 65536 hides its flag, and the fifth has no entry.
    EXPECT_EQ(Flags(), (std::vector<std::string>{"02", "01", "01", "-", "-"}));

    ASSERT_TRUE(Bombard());
    EXPECT_EQ(net.Body("game.occupyStronghold"), R"({"id":1,"type":0})");
    // 20002 came in both lists (20 and 30): one line of 50, before the other item.
    std::vector<JCItemData> summed(2);
    summed[0].type = 1;
    summed[0].id = UISeaEvent::kCoinItem;
    summed[0].number = 50;
    summed[1].type = 21;
    summed[1].number = 500;
    EXPECT_EQ(UIPopupTips::tips(), Util::GetRewardStr(&summed));
    EXPECT_EQ(page->CacheRewards().size(), 1u);
    EXPECT_TRUE(page->ShowTargetReward());
    EXPECT_TRUE(On(page->_imgTouchMask.get()));
    EXPECT_EQ(page->BombNumber(), 3);

    // Six bombs: the last starts on tick 13 and is gone on tick 21, 2.5 s after the start.
    int most = 0;
    int ticks = 0;
    for (; ticks < 40 && On(page->_imgTouchMask.get()); ++ticks) {
        h.Frame(0.1);
        most = std::max(most, VisibleBombs());
        EXPECT_FALSE(On(page->_imgBombAnimation[6].get())) << "a single bombardment leaves out the last three";
    }
    EXPECT_EQ(ticks, 25) << "five ticks of 0.2 s and sixteen of 0.1 s";
    EXPECT_EQ(VisibleBombs(), 0);
    EXPECT_EQ(most, 4) << "a bomb shows for eight ticks, a new one every second tick";

    // The pushed stronghold values; the reached target hides every flag and opens the reward dialog.
    EXPECT_EQ(page->_txtBombCount->text(), "10");
    EXPECT_EQ(Flags(), (std::vector<std::string>{"-", "-", "-", "-", "-"}));
    UIFestivalRewardDialog* d = nullptr;
    ASSERT_TRUE(Until(
        [&] { return (d = dynamic_cast<UIFestivalRewardDialog*>(mgr->Get("UIFestivalRewardDialog"))) && d->IsShow(); },
        20));
    ASSERT_EQ(d->Icons().size(), 1u);
    EXPECT_EQ(d->Icons()[0]->Reward().number, 30);
    EXPECT_FALSE(page->ShowTargetReward());

    // Its close asks for the target rewards again and redraws the flags.
    ASSERT_TRUE(ui.Click(d->GameObject(), "btnClose"));
    EXPECT_TRUE(page->RewardList().empty()) << "cleared before the request";
    ASSERT_TRUE(net.Pump([this] { return net.Sent("game.getTargetStrongholdRewards") == 2; }));
    EXPECT_EQ(net.Body("game.getTargetStrongholdRewards", 1), R"({"id":1})");
    ASSERT_TRUE(net.Pump([this] { return page->RewardList().size() == 2; }));
    EXPECT_EQ(Flags(), (std::vector<std::string>{"02", "02", "-", "-", "-"}));
}

TEST_F(UISeaEventTest, ABulkBombardmentAnimatesNineBombsAndARefusalPlaysNothing) {
    ASSERT_NE(Load(), nullptr);
    const std::vector<eng::Vector3> starts = page->AirplaneBasePos();
    ASSERT_EQ(starts.size(), 9u);
    ASSERT_TRUE(Press(page->_btnMore.get()));
    ASSERT_TRUE(Bombard());
    EXPECT_EQ(net.Body("game.occupyStronghold"), R"({"id":1,"type":1})");
    EXPECT_EQ(page->BombNumber(), 0);
    EXPECT_EQ(TicksUntilTheMaskHides(40), 31) << "the ninth bomb is gone on tick 27, 3.1 s after the start";
    // Every airplane flies by (800, -650), the last after a delay of 8 × up to 0.25 s, and stays there.
    Run(1.0);
    for (size_t j = 0; j < starts.size(); ++j) {
        const eng::Vector3 at = page->_imgAirplane[j]->transform().LocalPosition();
        EXPECT_NEAR(at.x, starts[j].x + 800, 0.01) << j;
        EXPECT_NEAR(at.y, starts[j].y - 650, 0.01) << j;
    }
    ASSERT_TRUE(
        Until([&] { return mgr->Get("UIFestivalRewardDialog") && mgr->Get("UIFestivalRewardDialog")->IsShow(); }, 20));
    ASSERT_TRUE(ui.Click(mgr->Get("UIFestivalRewardDialog")->GameObject(), "btnClose"));
    Run(0.2);

    // The second answer refuses with code 7: its tip, no animation.
    ASSERT_TRUE(Bombard());
    EXPECT_FALSE(On(page->_imgTouchMask.get()));
    EXPECT_EQ(VisibleBombs(), 0);
    EXPECT_EQ(net.Sent("game.occupyStronghold"), 2u);
}

TEST_F(UISeaEventTest, TheShopDotShowsAboveTwoThousandCoinsAndTheShopButtonHidesIt) {
    ASSERT_NE(Load(), nullptr);
    EXPECT_EQ(page->_txtMedalCount->text(), "2001");
    EXPECT_TRUE(On(page->_imgShopDot.get()));
    ASSERT_TRUE(Press(page->_btnShop.get()));
    EXPECT_FALSE(On(page->_imgShopDot.get()));
    ASSERT_TRUE(Until([&] { return mgr->Get("UIFestivalShopDialog") != nullptr; }, 20));

    SetCoins(2000);
    EXPECT_EQ(page->_txtMedalCount->text(), "2000") << "a coin change redraws the counts";
    page->GameObject().SetActive(false);
    page->GameObject().SetActive(true);
    EXPECT_FALSE(On(page->_imgShopDot.get())) << "exactly 2000 shows no dot";
}

TEST_F(UISeaEventTest, CommonRewardsMergeByTypeAndIdKeepingTheFirstPlace) {
    const auto item = [](int32_t type, int32_t id, int64_t n) {
        JCItemData d;
        d.type = type;
        d.id = id;
        d.number = n;
        return d;
    };
    const std::vector<JCItemData> merged = UISeaEvent::MergeRewards(
        {{item(1, 20002, 20), item(21, 0, 500)}, {item(1, 20003, 1), item(1, 20002, 30)}, {}, {item(21, 0, 5)}});
    ASSERT_EQ(merged.size(), 3u);
    EXPECT_EQ(merged[0].id, 20002);
    EXPECT_EQ(merged[0].number, 50);
    EXPECT_EQ(merged[1].type, 21);
    EXPECT_EQ(merged[1].number, 505);
    EXPECT_EQ(merged[2].id, 20003);
}

class UISeaEventWithoutRowTest : public UISeaEventTest {
protected:
    UISeaEventWithoutRowTest() { boomJson = R"({"boom_action": {}})"; }
};

TEST_F(UISeaEventWithoutRowTest, APageWithoutItsBoomRowStaysEmptyAndSendsNothing) {
    ASSERT_NE(Load(), nullptr);
    EXPECT_EQ(page->_txtPrice->text(), "0");
    ASSERT_TRUE(Press(page->_btnAction.get()));
    Run(0.5);
    EXPECT_EQ(net.Sent("game.occupyStronghold"), 0u);
    EXPECT_EQ(net.Sent("game.getTargetStrongholdRewards"), 0u);
}

class UISeaEventDearTest : public UISeaEventTest {
protected:
    UISeaEventDearTest() {
        boomJson = R"({"boom_action": {"1": {"id": 1, "cost": {"type": 1, "id": 20001, "number": 2147483647},
            "contac": 5, "round": 2}}})";
    }
};

// A price beyond 32 bits is shown whole and stays short, instead of wrapping round to an affordable number.
TEST_F(UISeaEventDearTest, PricesAreSixtyFourBitProducts) {
    ASSERT_NE(Load(), nullptr);
    EXPECT_EQ(page->_txtPrice->text(), "2147483647");
    ASSERT_TRUE(Press(page->_btnMore.get()));
    EXPECT_EQ(page->_txtPrice->text(), "10737418235");
    ASSERT_TRUE(Press(page->_btnMorePlus.get()));
    EXPECT_EQ(page->_txtPrice->text(), "21474836470");
    EXPECT_EQ(page->_txtPrice->color().g, 0.0f);
    ASSERT_TRUE(Press(page->_btnAction.get()));
    Run(0.5);
    EXPECT_EQ(net.Sent("game.occupyStronghold"), 0u);
}

// In the festival dialog: the sea tab shows the page bound from the dialog's layout, which clears its red dot.
TEST_F(UISeaEventTest, TheDialogsSeaTabShowsThePageAndClearsItsDot) {
    mgr->OpenUI("UIFestivalDialog", nullptr, false);
    auto dialog = [this] { return dynamic_cast<UIFestivalDialog*>(mgr->Get("UIFestivalDialog")); };
    ASSERT_TRUE(Until([&] { return dialog() && dialog()->IsShow(); }, 20));
    UISeaEvent* sea = dialog()->SeaEvent();
    ASSERT_NE(sea, nullptr);
    EXPECT_EQ(sea->_imgFlag.size(), 5u);
    EXPECT_EQ(sea->_imgBombAnimation.size(), 9u);
    RedDotMgr::Instance()->SetCountFromType(static_cast<int32_t>(FuncID::Festival_Sea), 1);
    ASSERT_TRUE(ui.Click(dialog()->Tabs().Tabs().at(3)->GameObject(), ""));
    EXPECT_TRUE(On(sea));
    EXPECT_EQ(RedDotMgr::Instance()->GetCountFromType(static_cast<int32_t>(FuncID::Festival_Sea), ""), 0);
    ASSERT_TRUE(net.Pump([&] { return sea->RewardList().size() == 2; }));
    ASSERT_TRUE(ui.Click(sea->_btnAction->GameObject(), ""));
    ASSERT_TRUE(net.Pump([this] { return net.Sent("game.occupyStronghold") == 1; }));
}

}  // namespace
}  // namespace wendle::test
