// The boss tab of the alliance dialog: the unlock check, the boss card, the members' damage ranking and the check for
// the fighting window's end.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "alliance/ui/IUIAllianceInfo.h"
#include "engine/core/Life.h"
#include "engine/scene/Component.h"
#include "engine/ui/LayoutSynthesizer.h"
#include "events/CEventOwner.h"

namespace eng {
class Text;
}  // namespace eng

namespace wendle {

struct CJsonAllianceBossState;
class UIAllianceBossInfo;
class UIAllianceBossRankList;

/// A panel of the alliance information tabs. It listens to the rankings and the boss pushes from its creation to its
/// `Dispose`, so it follows them while another tab shows; `Hide` only hides it.
class UIAllianceBoss : public eng::Component, public IUIAllianceInfo, public CEventOwner {
public:
    static constexpr int32_t kRedDot = 10018;          ///< the boss's red dot
    static constexpr int32_t kDefaultLimitLevel = 15;  ///< the needed alliance level until the first showing

    /// The panel's widgets placed at `path` of a dialog: the panel, the card with its lists, and the ranking.
    [[nodiscard]] static std::vector<eng::WidgetRow> Widgets(const std::string& path);

    void Show(const std::shared_ptr<UIAllianceOpenParam>& param) override;
    void Hide() override;
    void Dispose() override;

    /// Asks for the ranking and refreshes the card from `bossState` and its config row.
    void UpdateUI(const std::shared_ptr<CJsonAllianceBossState>& bossState);
    /// `_OnRankSuccess`: a stored ranking fills the rows, for the boss's type only.
    void OnRankSuccess(int32_t rankType);
    /// A pushed boss state: stored and shown while the own alliance's level reaches the needed one.
    void OnUpdateBossState(const std::shared_ptr<CJsonAllianceBossState>& state);
    /// The 1 s check: an open window seen at the last refresh that has closed refreshes the card.
    void TimeEndCheck();

    [[nodiscard]] int32_t AllianceLimitLevel() const { return _allianceLimitLevel; }
    [[nodiscard]] bool IsActivityOpen() const { return _isActivityOpen; }

    // ---- layout fields ----
    eng::Ref<eng::Text> _tip;  ///< the locked notice
    eng::Ref<UIAllianceBossRankList> _bossRankList;
    eng::Ref<UIAllianceBossInfo> _bossInfo;

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    /// Shows the locked notice in place of the card and the ranking, or the other way round.
    void ShowLocked(bool locked);
    /// The needed alliance level of `state`, its second unlock number (0, logged, when there is none).
    [[nodiscard]] static int32_t NeededLevel(const CJsonAllianceBossState& state);
    /// The level of the shown alliance's record; 0 without one.
    [[nodiscard]] int32_t AllianceLevel() const;

    int32_t _allianceLimitLevel = kDefaultLimitLevel;
    std::shared_ptr<UIAllianceOpenParam> _param;
    bool _isActivityOpen = false;
};

}  // namespace wendle
