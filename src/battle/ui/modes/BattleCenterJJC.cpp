// The hero arena card: the season rank, the battles left and the line-up button.
#include "battle/ui/modes/BattleCenterJJC.h"

#include <algorithm>

#include "battle/session/EHeroBattleGroundType.h"
#include "config/tables/JCNormal.gen.h"
#include "config/tables/JCShop.gen.h"
#include "engine/ui/Button.h"
#include "events/catalog/CEvent.h"
#include "events/CEventManager.h"
#include "heroes/HeroBattleMgr.h"
#include "player/PlayerInfo.h"
#include "player/RankRewardMgr.h"
#include "player/SelfPlayerInfo.h"
#include "ui/common/localization/Localization.h"

namespace wendle {

namespace {

// Builds the hero arena card from data already held by the managers, without a request of its own.
// Show empties the first line and then fills the two lines independently: the rank from the season
// score and its reward band, the battles left from a player variable and a constant. The button
// only fires the event that opens the deployment map.
constexpr int32_t kHeroArena = 9;              ///< `BattleGroupHeroArena`
constexpr int32_t kHeroArenaRewardGroup = 10;  ///< the rank-reward group of the hero arena

}  // namespace

void BattleCenterJJC::InitBase() {
    BattleCenterBase::InitBase();
    _btnSet = WidgetOf<eng::Button>("btnDef");
    if (eng::Button* btn = _btnSet.get()) {
        // Clearing first keeps one listener if InitBase runs again; otherwise one click would fire
        // the event several times. It also drops listeners added to this button elsewhere.
        btn->onClick.RemoveAllListeners();
        btn->onClick.AddListener([this] { OnClickSet(); });
    }
}

void BattleCenterJJC::Show(int32_t funcID) {
    BattleCenterBase::Show(funcID);
    SetInfo1("");
    OnRankSuccess();
    SetBattleCount();
}

void BattleCenterJJC::OnRankSuccess() {
    HeroBattleMgr* arena = HeroBattleMgr::Instance();
    // Season id 0 counts as no season, and the line stays empty as Show left it.
    if (!arena || arena->GetAreaSeasonId() == 0) {
        return;
    }
    const int32_t score = arena->GetHeroBattleScore();
    std::string rank = "--";
    // A negative score keeps the "--" placeholder. A score of 0 is looked up as 1, so it falls in
    // the same band as a score of 1.
    if (score >= 0) {
        const JCRankRewardData* row =
            RankRewardMgr::Instance()->GetGroupConfig(kHeroArenaRewardGroup, std::max(score, 1));
        if (!row || !row->extraData) {
            SetInfo1("");  // no band to name the rank by: no rank line rather than an empty rank
            return;
        }
        rank = "<b><color=#EBFF6C>" + Localization::GetText(row->extraData->rankdesc) + "</color></b>";
    }
    SetInfo1(Localization::GetText("newheroarea_tips10", rank));
}

void BattleCenterJJC::SetBattleCount() {
    const PlayerInfo& player = SelfPlayerInfo::Instance()->GetPlayerInfo();
    const int32_t used = player.GetVarValue("hero_battle_" + std::to_string(kHeroArena), 0);
    const std::shared_ptr<JCNormal> constants = JCNormal::Instance();
    // The cap is the second entry of the rule; a missing table or a shorter list gives 0.
    const int32_t max =
        constants && constants->normal.heroBattleFlashRule.size() > 1 ? constants->normal.heroBattleFlashRule[1] : 0;
    const int32_t left = max - used;
    // Clamped so that a cap below the used count never shows a negative number: cap 5 with 7 used
    // gives -2, shown as 0.
    SetInfo2(CountText("ui_battle_center_jjc_count", std::max(left, 0)));
}

void BattleCenterJJC::OnClickSet() {
    CEventManager::FireEvent(EventSender(), CEvent::GoDeployHeroArenaMap{EHeroBattleGroundType::Deploy});
}

}  // namespace wendle
