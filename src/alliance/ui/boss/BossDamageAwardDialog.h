// The alliance boss's damage rewards: the own damage, the tiers of the boss's group and the time left to collect.
#pragma once

#include <cstdint>
#include <vector>

#include "alliance/ui/boss/UIAllianceBossInfo.h"
#include "engine/core/Life.h"
#include "engine/ui/LayoutSynthesizer.h"
#include "ui/framework/CGameUI.h"

namespace eng {
class Text;
}  // namespace eng

namespace wendle {

class BossDamageAwardList;
struct JCRankRewardData;
template <class Owner>
struct BoundWidget;

/// Opened by the boss card with a `UIAllianceBossInfo::BossInfo` as the context's payload; without one it shows
/// nothing. It keeps nothing between openings; the close button disposes it.
class BossDamageAwardDialog : public CGameUI {
public:
    static constexpr const char* kResKey = "Assets/ArtResources/Prefabs/UI/Alliance/BossDamageAwardDialog";  ///< layout
    static constexpr int32_t kCollectSeconds = 1800;  ///< the rewards can be collected this long after the window

    [[nodiscard]] const CUILayer* GetLayer() const override { return &CUILayer::DIALOGUE_WINDOW; }
    /// Registers the class with the dialog registry (once).
    static void RegisterClass();

    void OnUIEnable() override;
    void OnUIDisable() override;
    /// One tick of the countdown: the time left, then one second less.
    void UpdateAwardTime();

    /// The tiers of `group` without those whose highest damage lies above `hp` (all of them when `hp` is empty).
    [[nodiscard]] static std::vector<JCRankRewardData> OfferedTiers(int32_t group, const int32_t* hp);

    [[nodiscard]] int32_t RemainAwardTime() const { return _remainAwardTime; }

    /// The own damage line, the countdown and the tiers' list; null without them.
    [[nodiscard]] eng::Text* DamageText() const { return _txtDamage.get(); }
    [[nodiscard]] eng::Text* AwardTimeText() const { return _txtAwardTime.get(); }
    [[nodiscard]] BossDamageAwardList* AwardList() const { return _awardList.get(); }

private:
    /// The dialog's widgets and what it binds to them.
    static const std::vector<BoundWidget<BossDamageAwardDialog>>& Bindings();
    /// How a synthesised layout lays the widgets out (see "ui/framework/LayoutHints.h").
    static const std::vector<eng::WidgetRow>& LayoutHints();
    void OnClickClose() { Dispose(); }

    eng::Ref<eng::Text> _txtDamage;
    eng::Ref<eng::Text> _txtAwardTime;
    eng::Ref<BossDamageAwardList> _awardList;
    int32_t _remainAwardTime = 0;
};

}  // namespace wendle
