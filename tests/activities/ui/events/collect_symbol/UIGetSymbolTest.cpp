// The collect-symbol receiving dialog against the local server, opened by name: no members request without gifts,
// the senders by level, the receive button at and below the limit, the refresh after a receipt, and a layout
// index that names no symbol.
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "activities/ui/events/collect_symbol/CollectSymbolFixture.h"
#include "activities/ui/events/collect_symbol/UIGetSymbol.h"
#include "activities/ui/events/collect_symbol/UIGetSymbolList.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "net/records/HeroRecords.gen.h"
#include "net/records/PlayerRecords.gen.h"
#include "player/PlayerInfo.h"
#include "player/SelfPlayerInfo.h"
#include "support/ButtonPress.h"
#include "support/UiDriver.h"
#include "ui/common/widgets/GrayGraphics.h"

namespace wendle::test::collect_symbol {
namespace {

class UIGetSymbolTest : public CollectSymbolTest {
protected:
    UIGetSymbol* Open() {
        UIGetSymbol* d = OpenByName<UIGetSymbol>("UIGetSymbol");
        h.Frame();
        return d;
    }
    static std::vector<std::string> Names(const UIGetSymbolList& list) {
        std::vector<std::string> out;
        for (const auto& p : list.Rows()) {
            out.push_back(p->name);
        }
        return out;
    }
};

TEST_F(UIGetSymbolTest, WithoutGiftsNoMembersRequestGoesAndTheFourListsAreGreyAtZero) {
    for (int32_t id = 32210; id <= 32213; ++id) {
        SelfPlayerInfo::Instance()->GetPlayerInfo().PlayerData->time_vars.Remove(CollectSymbolMgr::kReceivePrefix +
                                                                                 std::to_string(id));
    }
    UIGetSymbol* d = Open();
    ASSERT_NE(d, nullptr);
    EXPECT_EQ(d->GetLayer(), &CUILayer::SUB_WINDOW);
    EXPECT_EQ(d->TodayGotCnt()->text(), "T:symbol_text_19<color=#ffffff>2/3</color>");
    Run(0.5);
    EXPECT_EQ(net.Sent("game.characterMembers"), 0u);
    for (int i = 0; i < 4; ++i) {
        UIGetSymbolList* list = d->List(i);
        ASSERT_NE(list, nullptr);
        EXPECT_EQ(list->_symbolType, i);
        EXPECT_TRUE(list->_grayGraphics->IsGray()) << i;
        EXPECT_EQ(list->_txtCnt->text(), "x0") << i;
        EXPECT_TRUE(list->Rows().empty());
    }
    // A press with nothing waiting does nothing, without a message.
    eng::test::UiDriver ui(h);
    ASSERT_TRUE(ui.Click(d->List(0)->_btnGet->GameObject(), ""));
    EXPECT_TRUE(Errors().empty());
    EXPECT_EQ(net.Sent("game.characterReceive"), 0u);
}

TEST_F(UIGetSymbolTest, TheSendersShowByLevelAndTheReceiveButtonRespectsTheLimit) {
    UIGetSymbol* d = Open();
    ASSERT_NE(d, nullptr);
    ASSERT_TRUE(net.Pump([d] { return !d->List(0)->Rows().empty(); }));
    ASSERT_EQ(net.Sent("game.characterMembers"), 1u);
    EXPECT_NE(net.Body("game.characterMembers").find(R"({"ids":[7001,7002,7003]})"), std::string::npos)
        << net.Body("game.characterMembers");
    EXPECT_EQ(Names(*d->List(0)), (std::vector<std::string>{"Birch", "Ash"})) << "level 30 before level 12";
    EXPECT_EQ(Names(*d->List(2)), (std::vector<std::string>{"<b>Cedar</b>"}));
    EXPECT_EQ(d->List(0)->_txtCnt->text(), "x2");
    EXPECT_FALSE(d->List(0)->_grayGraphics->IsGray());
    EXPECT_TRUE(d->List(1)->_grayGraphics->IsGray());

    // At the limit: the message and no request.
    SetLimit(1, 3);
    ASSERT_TRUE(Press(ui, d->List(0)->_btnGet));
    EXPECT_EQ(Errors(), (std::vector<std::string>{"T:symbol_text_20"}));
    EXPECT_EQ(net.Sent("game.characterReceive"), 0u);

    // Below it: one gift of that symbol, then the whole dialog again with a new members request.
    SetLimit(1, 2);
    ASSERT_TRUE(Press(ui, d->List(0)->_btnGet));
    ASSERT_TRUE(net.Pump([this] { return net.Sent("game.characterMembers") == 2; }));
    EXPECT_EQ(net.Body("game.characterReceive"), R"({"gift_id":32210})");
    ASSERT_TRUE(Settled("game.characterMembers"));
    EXPECT_EQ(d->TodayGotCnt()->text(), "T:symbol_text_19<color=#ffffff>3/3</color>");
    // The scenario's second members reply is a success without data: handled as a failure, the lists stay.
    EXPECT_EQ(d->List(0)->_txtCnt->text(), "x2");
    EXPECT_EQ(Names(*d->List(0)), (std::vector<std::string>{"Birch", "Ash"}));
}

TEST_F(UIGetSymbolTest, ALayoutIndexOutsideTheFourSymbolsGreysItsListAndIsReportedOnce) {
    UIGetSymbol* d = Open();
    ASSERT_NE(d, nullptr);
    UIGetSymbolList* list = d->List(3);
    list->_symbolType = 7;
    eng::test::LogCapture log;
    list->UpdateInfo();
    list->UpdateInfo();
    EXPECT_TRUE(list->_grayGraphics->IsGray());
    EXPECT_EQ(list->_txtCnt->text(), "x0");
    EXPECT_EQ(log.Count(eng::LogType::Error), 1u);
}

}  // namespace
}  // namespace wendle::test::collect_symbol
