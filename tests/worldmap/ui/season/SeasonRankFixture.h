// Test support for the season's ranking screens against the local server: the player of "syscity-ranking.json"
// logged in, the ranking manager following the ranking replies, the requests the season pages make, and the rows of
// a recycling list.
#pragma once

#include <cstddef>
#include <vector>

#include <gtest/gtest.h>

#include "app/ports/RankMgrPort.h"
#include "engine/scene/RectTransform.h"
#include "engine/ui/ScrollRect.h"
#include "net/GameConnector.h"
#include "net/TcpNetwork.h"
#include "player/RankMgr.h"
#include "support/LocalServerLogin.h"
#include "ui/common/widgets/ScrollViewFiller.h"
#include "worldmap/ui/WorldMapUiFixture.h"

namespace wendle::test {

inline constexpr const char* kUnionRankCommand = "union.getRank";
inline constexpr const char* kRankCommand = "game.getRank";

/// The view of `svf` showing row `idx` as `T`, the list's viewport first grown so every row shows; null when none
/// does.
template <class T>
T* ListRow(eng::test::EngineHarness& h, ScrollViewFiller* svf, int32_t idx) {
    eng::ScrollRect* sv = svf ? svf->ScrollView.get() : nullptr;
    eng::RectTransform* vp = sv ? sv->Viewport() : nullptr;
    if (vp && vp->sizeDelta().y < 100000) {
        vp->SetSizeDelta({vp->sizeDelta().x, vp->sizeDelta().y + 100000});
        svf->RefreshItems(true);
        h.Frame(1.0 / 64);
    }
    if (!svf) {
        return nullptr;
    }
    const std::vector<ScrollFillView>& views = svf->AllItems();
    const auto at = static_cast<size_t>(idx - svf->_startIdx());
    if (idx < svf->_startIdx() || at >= views.size() || !views[at].GameObject()->ActiveSelf()) {
        return nullptr;
    }
    return views[at].As<T>();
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
        return ListRow<T>(h, svf, idx);
    }

    LocalServerLogin net{h};
};

}  // namespace wendle::test
