// Test support for the season's ranking screens against the local server: the player of "syscity-ranking.json"
// logged in, the ranking manager following the ranking replies, the requests the season pages make, and the rows of
// a recycling list, and a press on one of them.
#pragma once

#include <algorithm>
#include <cstddef>
#include <functional>
#include <vector>

#include <gtest/gtest.h>

#include "app/ports/RankMgrPort.h"
#include "engine/scene/RectTransform.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/UiPresser.h"
#include "net/GameConnector.h"
#include "net/TcpNetwork.h"
#include "player/RankMgr.h"
#include "support/EngineHarness.h"
#include "support/LocalServerLogin.h"
#include "support/UiDriver.h"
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

/// Presses the button `button` picks of the row of `svf` that `wanted` picks, as a player would: the list first given
/// back the viewport its layout gave it (`ListRow` grows it), dragged on towards its end and then back until the row
/// shows, and the button scrolled into view. False (with a failure) when no press could be made.
template <class T>
bool PressListRow(eng::test::EngineHarness& h, eng::test::UiDriver& ui, ScrollViewFiller* svf,
                  const std::function<bool(T&)>& wanted, const std::function<eng::Button*(T&)>& button) {
    eng::ScrollRect* sv = svf ? svf->ScrollView.get() : nullptr;
    eng::RectTransform* vp = sv ? sv->Viewport() : nullptr;
    if (!vp) {
        ADD_FAILURE() << "no list";
        return false;
    }
    if (vp->sizeDelta().y >= 100000) {
        vp->SetSizeDelta({vp->sizeDelta().x, vp->sizeDelta().y - 100000});
        svf->RefreshItems(true);
        h.Frame(1.0 / 64);
    }
    const int way = 2 * std::max(1, svf->ItemsParams().Count());
    for (int drag = 0; drag < 3 * way; ++drag) {
        for (const ScrollFillView& v : svf->ActiveItems) {
            T* row = v.As<T>();
            eng::Button* b = row && v.GameObject()->ActiveSelf() && wanted(*row) ? button(*row) : nullptr;
            if (!b) {
                continue;
            }
            const eng::SceneObject& target = b->GameObject();
            if (!eng::UiPresser::ReachPoint(target, "") && !ui.ScrollTo(target, "")) {
                return false;
            }
            return ui.Click(target, "");
        }
        if (!ui.Drag(sv->GameObject().Path(), {0, drag < way ? 80.0f : -80.0f})) {
            return false;
        }
        h.RunFrames(2, 1.0 / 64);
    }
    ADD_FAILURE() << "no shown row of the list is the one wanted";
    return false;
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
