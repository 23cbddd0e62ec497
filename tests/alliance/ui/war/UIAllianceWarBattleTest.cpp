// The alliance war's battle map against the local server: the map request on showing, the rows from the own
// fighters with the end element after them, the fill in hero-point order, the surplus of a side with more fighters
// than seats, the stage that disposes the screen, and "btnHome" closing the war chat first.
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "alliance/ui/war/UIAllianceLayouItem.h"
#include "alliance/ui/war/UIAllianceLayouPlayerItem.h"
#include "alliance/ui/war/UIAllianceWarBattle.h"
#include "alliance/ui/war/WarSignUpFixture.h"
#include "base/dialogs/chat/UIChat.h"
#include "engine/scene/RectTransform.h"
#include "events/catalog/CEvent.h"
#include "events/CEventManager.h"
#include "net/records/AllianceRecords.gen.h"
#include "support/EngineHarness.h"
#include "ui/common/widgets/UILink.h"

namespace wendle::test {
namespace {

constexpr const char* kMap = "union.warMap";

class UIAllianceWarBattleTest : public WarSignUpTest {
protected:
    /// The screen in the battle stage with its map reply drawn.
    UIAllianceWarBattle* Open() {
        auto* d = OpenShown<UIAllianceWarBattle>("UIAllianceWarBattle");
        if (d && !Wait([] { return AllianceWarMgr::Instance()->GetMapData(false) != nullptr; })) {
            return nullptr;
        }
        return d;
    }
    static size_t ShownRows(const UIAllianceWarBattle& d) {
        size_t n = 0;
        for (const auto& row : d.Rows()) {
            n += row && row->GameObject().ActiveSelf();
        }
        return n;
    }
    /// The end element is the content's last child and shown.
    static bool MaxLast(const UIAllianceWarBattle& d) {
        const eng::SceneObject& content = d.Content()->GameObject();
        return d.LayoutMax()->parent() == &content && content.GetChild(content.ChildCount() - 1) == d.LayoutMax() &&
               d.LayoutMax()->ActiveSelf();
    }
    static std::vector<int64_t> RivalIds(const UIAllianceLayouItem& row) {
        std::vector<int64_t> out;
        for (int32_t key = 1; key <= 4; ++key) {
            const UIAllianceLayouPlayerItem* p = row.Position(false, key);
            out.push_back(p && p->MapData() ? p->MapData()->player_id : 0);
        }
        return out;
    }
    static size_t SurplusLines(const eng::test::LogCapture& log) {
        size_t n = 0;
        for (const auto& [type, text] : log.Messages()) {
            n += text.find("the surplus is not shown") != std::string::npos;
        }
        return n;
    }
};

TEST_F(UIAllianceWarBattleTest, ShowingAsksForTheMapAndMakesOneRowPerFourOwnFightersWithTheEndElementLast) {
    War(EAllianceWarState::Battle, 5, {kSelf, kJoiner, kTwin, kApplicant, kIdler}, {});
    eng::test::LogCapture log;
    UIAllianceWarBattle* d = Open();
    ASSERT_NE(d, nullptr);
    EXPECT_EQ(d->GetLayer(), &CUILayer::DIALOGUE_WINDOW);
    EXPECT_EQ(Sent(kMap, "campaignCycle"), (std::vector<std::string>{"0"}));
    ASSERT_EQ(ShownRows(*d), 2u) << "five fighters: two rows";
    EXPECT_TRUE(MaxLast(*d));
    EXPECT_EQ(d->Rows()[0]->Index(), 0);
    EXPECT_EQ(d->Rows()[1]->Index(), 1);
    // The rival's 13 fighters fill the two rows' four seats each, equal points by the smaller id; the rest has no
    // row and is logged once.
    EXPECT_EQ(RivalIds(*d->Rows()[0]), (std::vector<int64_t>{7001, 7002, 7003, 7004}));
    EXPECT_EQ(RivalIds(*d->Rows()[1]), (std::vector<int64_t>{7005, 7006, 7007, 7008}));
    EXPECT_EQ(SurplusLines(log), 1u);
    // The own side in hero-point order: Applicant 900, Idler 700, Joiner and Twin 500 (Joiner's id smaller).
    const UIAllianceLayouPlayerItem* first = d->Rows()[0]->Position(true, 1);
    ASSERT_TRUE(first && first->MapData());
    EXPECT_EQ(first->MapData()->player_id, kApplicant);
    EXPECT_EQ(d->Rows()[0]->Position(true, 3)->MapData()->player_id, kJoiner);

    // Down to four fighters: one row, the end element after it.
    War(EAllianceWarState::Battle, 4, {kSelf, kJoiner, kTwin, kApplicant}, {});
    CEventManager::FireEvent(EventSender{}, CEvent::AllianceWarMap());
    EXPECT_EQ(ShownRows(*d), 1u);
    EXPECT_EQ(d->Rows().size(), 1u);
    EXPECT_TRUE(MaxLast(*d));
}

TEST_F(UIAllianceWarBattleTest, AnotherStageDisposesTheScreen) {
    War(EAllianceWarState::Battle, 5, {kSelf, kJoiner}, {});
    ASSERT_NE(Open(), nullptr);
    War(EAllianceWarState::End, 5, {kSelf, kJoiner}, {});
    EXPECT_TRUE(Until([&] { return mgr->Get("UIAllianceWarBattle") == nullptr; }));
    // Opened outside the battle stage it goes at once.
    mgr->OpenUI("UIAllianceWarBattle", nullptr, false);
    Run(0.3);
    EXPECT_EQ(mgr->Get("UIAllianceWarBattle"), nullptr);
}

TEST_F(UIAllianceWarBattleTest, HomeClosesAShownWarChatFirst) {
    War(EAllianceWarState::Battle, 5, {kSelf, kJoiner}, {});
    UIAllianceWarBattle* d = Open();
    ASSERT_NE(d, nullptr);
    d->ShowChat();
    ASSERT_TRUE(Until([&] { return ShownDialog("UIChatGVG") != nullptr; }));
    auto* chat = dynamic_cast<UIChat*>(mgr->Get("UIChatGVG"));
    ASSERT_NE(chat, nullptr);
    EXPECT_EQ(chat->TabIdx(), 1) << "the alliance tab";
    Press(d->GetComponent<UILink>()->Get<eng::Button>("btnHome"));
    EXPECT_TRUE(
        Until([&] { return ShownDialog("UIChatGVG") == nullptr && ShownDialog("UIAllianceWarBattle") == nullptr; }));
}

}  // namespace
}  // namespace wendle::test
