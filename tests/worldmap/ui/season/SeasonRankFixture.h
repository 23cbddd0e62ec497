// Test support for the season's ranking screens against the local server: the player of "syscity-ranking.json"
// logged in, the ranking manager following the ranking replies, the requests the season pages make, and the rows of
// a recycling list, and a press on one of them.
#pragma once

#include <cstddef>
#include <functional>
#include <vector>

#include <gtest/gtest.h>

#include "app/ports/RankMgrPort.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/Button.h"
#include "net/GameConnector.h"
#include "net/TcpNetwork.h"
#include "player/RankMgr.h"
#include "support/ListRows.h"
#include "support/LocalServerLogin.h"
#include "support/UiDriver.h"
#include "ui/common/widgets/ScrollViewFiller.h"
#include "worldmap/ui/WorldMapUiFixture.h"

namespace wendle::test {

inline constexpr const char* kUnionRankCommand = "union.getRank";
inline constexpr const char* kRankCommand = "game.getRank";

/// Presses the button `button` picks of the row of `svf` that `wanted` picks, as a player would: the list dragged
/// until the row shows, and the button scrolled into view. False (with a failure) when no press could be made.
template <class T>
bool PressListRow(eng::test::UiDriver& ui, ScrollViewFiller* svf, const std::function<bool(T&)>& wanted,
                  const std::function<eng::Button*(T&)>& button) {
    T* row = ScrollToRow<T>(ui, svf, [&](T& r) { return wanted(r) && button(r) != nullptr; });
    return row && PressShown(ui, button(*row)->GameObject());
}

/// Logged in on "syscity-ranking.json" with the ranking manager following the replies.
class SeasonRankTest : public WorldMapUiTest {
protected:
    void SetUp() override {
        RankMgr::InstallPort();
        ASSERT_TRUE(net.Start("syscity-ranking.json"));
        ASSERT_TRUE(net.LogIn());
        // The hall's rankings make the manager follow the ranking replies; here it follows them without asking.
        RankMgr* ranks = Ranks();
        ranks->ListenToReplies();
    }
    void TearDown() override { RankMgrPort::Install(nullptr); }

    static RankMgr* Ranks() { return dynamic_cast<RankMgr*>(RankMgrPort::Current().get()); }
    static bool Idle(const char* command) { return !GameConnector::Instance()->Network().IsWaittingMsg(command); }

    /// Asks for the alliance ranking as the season's info page does and waits for the `n`th answer.
    bool AskUnions(size_t n) {
        Ranks()->ReqUnionRankData(ERankType::RANK_TYPE_SLG_GLOBAL_UNION, nullptr);
        return net.Pump([&] { return net.Sent(kUnionRankCommand) == n && Idle(kUnionRankCommand); });
    }
    /// Asks for the top fifty players as the season's info page does and waits for the `n`th answer.
    bool AskPlayers(size_t n) {
        Ranks()->_ReqRankDataWithNumber(ERankType::RANK_TYPE_SLG_GLOBAL, 50, nullptr);
        return net.Pump([&] { return net.Sent(kRankCommand) == n && Idle(kRankCommand); });
    }

    template <class T>
    T* Row(ScrollViewFiller* svf, int32_t idx) {
        return ScrollToIndex<T>(ui, svf, idx);
    }

    LocalServerLogin net{h};
};

}  // namespace wendle::test
