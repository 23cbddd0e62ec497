// The alliance boss's damage rewards: the own damage, the offered tiers and the collection countdown.
#include "alliance/ui/boss/BossDamageAwardDialog.h"

#include <algorithm>
#include <climits>
#include <string>
#include <utility>

#include "alliance/AllianceMgr.h"
#include "alliance/ui/boss/BossDamageAwardList.h"
#include "app/ports/RankMgrPort.h"
#include "config/JCManager.h"
#include "config/tables/JCAlliance.gen.h"
#include "config/tables/JCShop.gen.h"
#include "engine/ui/LayoutSynthesizer.h"
#include "engine/ui/Text.h"
#include "foundation/schedule/Scheduler.h"
#include "player/RankMgr.h"
#include "ui/common/localization/Localization.h"
#include "ui/framework/DialogRegistry.h"
#include "ui/framework/LayoutHints.h"
#include "ui/framework/WidgetBinding.h"
#include "ui/shared/WidgetShow.h"
#include "util/time/UtilityCountdown.h"
#include "util/time/UtilityTime.h"

namespace wendle {
namespace {

// Fills the dialog from the boss data it was opened with: the player's own score becomes the
// damage line, the filtered tiers go to the list, and the end time becomes a countdown. Enabling
// the dialog starts a scheduler task that rewrites the countdown text, and disabling it removes
// that task. The widget bindings and the layout hints share this list name, so both address the
// same widget.
constexpr const char* kList = "goList";  ///< the tier list

// The cast gives null when the port holds nothing or another kind of object, so callers need a
// null check.
RankMgr* Ranks() { return dynamic_cast<RankMgr*>(RankMgrPort::Current().get()); }

}  // namespace

// The dialog's widgets, each named once: the close button, the own damage, the countdown and the tiers' list.
const BindTable<BossDamageAwardDialog>& BossDamageAwardDialog::Bindings() {
    using D = BossDamageAwardDialog;
    static const BindTable<D> table{
        Bind::OnClick("btnClose", &D::OnClickClose),
        Bind::Text("txtDamage", &D::_txtDamage),
        Bind::Text("txtTime", &D::_txtAwardTime),
        Bind::Part(kList, &D::_awardList),
    };
    return table;
}

// How the tier list is laid out: its content, the hidden tier row it copies and, in each tier, the rewards' row with
// its hidden cell.
const LayoutHintTable& BossDamageAwardDialog::LayoutHints() {
    static const LayoutHintTable hints = [] {
        using K = eng::WidgetKind;
        using V = eng::LayoutValue;
        // The nested paths build on one another, ending in
        // "goList/goContent/goItem/goAwards/goCell"; renaming one level moves everything below it.
        const std::string content = std::string(kList) + "/goContent";
        const std::string tierPath = content + "/goItem";
        const std::string awards = tierPath + "/goAwards";
        const std::string cellPath = awards + "/goCell";
        eng::WidgetRow list = HintFor(kList);
        list.values = {{"_goItemPrefab", V::String(tierPath)}, {"_goContent", V::String(content)}};
        eng::WidgetRow tier{tierPath, K::Registered, "BossDamageAwardItem"};
        tier.inactive = true;
        tier.values = {{"_awardItem", V::String(cellPath)}, {"_awardList", V::String(awards)}};
        eng::WidgetRow cell{cellPath, K::Registered, "UIBPAwardItem"};
        cell.inactive = true;
        return LayoutHintTable{
            std::move(list), eng::WidgetRow{content, K::Go, {}}, std::move(tier), eng::WidgetRow{awards, K::Go, {}},
            std::move(cell),
        };
    }();
    return hints;
}

void BossDamageAwardDialog::RegisterClass() {
    RegisterBoundWithHints<BossDamageAwardDialog, CGameUI>(kResKey, true, Bindings(), LayoutHints());
}

// A null `hp` skips the filter, and a missing config table gives an empty list. The upper bound
// decides: with `hp` 5000 the tier {1000, 5000} stays, while {4000, 6000} goes although it starts
// below the limit. Tiers with fewer than two bounds are kept.
std::vector<JCRankRewardData> BossDamageAwardDialog::OfferedTiers(int32_t group, const int32_t* hp) {
    std::vector<JCRankRewardData> tiers;
    if (const auto config = JCManager::Instance()->GetConfig<JCRankReward>()) {
        const auto rows = config->GetRewardCfg(group);
        tiers.assign(rows.begin(), rows.end());
    }
    if (hp) {
        // The dialog's own copy: the config table keeps every tier.
        std::erase_if(tiers, [hp](const JCRankRewardData& t) { return t.rank.size() >= 2 && t.rank[1] > *hp; });
    }
    return tiers;
}

void BossDamageAwardDialog::OnUIEnable() {
    // Without a payload the method leaves before any text is set or any task is started.
    const auto* info = Payload<UIAllianceBossInfo::BossInfo>();
    if (!info) {
        return;
    }
    const RankMgr* ranks = Ranks();
    const int64_t damage = ranks ? ranks->GetOwnScore(ERankType::RANK_TYPE_UNION_BOSS) : 0;
    widget_show::SetText(_txtDamage.get(), Localization::GetText("union_boss_tips4", damage));
    const JCUnionBossData* boss = AllianceMgr::Instance()->GetCurUnionBossCfg();
    if (_awardList) {
        _awardList->UpdateList(OfferedTiers(info->group, boss ? &boss->hp : nullptr), damage);
    }
    // For example, an end time of 10000 gives 11800 as the end of collection; at server time 11000
    // the countdown starts at 800.
    const int64_t end = static_cast<int64_t>(info->endTime) + kCollectSeconds;
    const int64_t remain = end - Utility::GetServerTime();
    // The clamp comes before the cast, so a far-off end time saturates instead of wrapping to a
    // wrong sign.
    _remainAwardTime = static_cast<int32_t>(std::clamp<int64_t>(remain, INT32_MIN, INT32_MAX));
    // Removing first keeps a repeated enable from leaving two tasks that would both count down. It
    // stands before the early return so that an expired period drops an earlier task too.
    Scheduler::Instance()->RemoveTask(Action(this, &BossDamageAwardDialog::UpdateAwardTime));
    if (_remainAwardTime < 1) {
        widget_show::SetText(_txtAwardTime.get(), Localization::GetText("union_boss_tips15"));
        return;
    }
    Scheduler::Instance()->AddLoopTask(Action(this, &BossDamageAwardDialog::UpdateAwardTime), -1, 1, 0);
}

void BossDamageAwardDialog::OnUIDisable() {
    // The scheduler may already be gone at this point, so it is looked up only while an instance
    // exists.
    if (Scheduler::HasInstance()) {
        Scheduler::Instance()->RemoveTask(Action(this, &BossDamageAwardDialog::UpdateAwardTime));
    }
}

void BossDamageAwardDialog::UpdateAwardTime() {
    widget_show::SetText(_txtAwardTime.get(),
                         Localization::GetText("union_boss_tips14", Utility::ToDHM(_remainAwardTime)));
    // The text shows the value before the decrement: a tick at 800 displays 800 and leaves 799.
    --_remainAwardTime;
}

}  // namespace wendle
