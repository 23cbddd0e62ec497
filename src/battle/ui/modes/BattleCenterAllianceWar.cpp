// The alliance boss card: the lock outside an alliance, the level the boss needs, or the boss itself.
#include "battle/ui/modes/BattleCenterAllianceWar.h"

#include "alliance/AllianceMgr.h"
#include "config/JCManager.h"
#include "config/tables/JCAlliance.gen.h"
#include "net/records/AllianceRecords.gen.h"
#include "player/PlayerInfo.h"
#include "player/SelfPlayerInfo.h"
#include "ui/common/localization/Localization.h"
#include "ui/framework/CUIManager.h"
#include "ui/framework/EButtonType.h"
#include "ui/framework/UIPopupDialog.h"
#include "util/log/DebugLogger.h"
#include "util/text/CompositeFormat.h"

namespace wendle {

namespace {

/// The alliance level from which the boss can be unlocked at all.
constexpr int32_t kBossAllianceLevel = 15;

}  // namespace

void BattleCenterAllianceWar::Show(int32_t funcID) {
    BattleCenterBase::Show(funcID);
    SetInfo1(Localization::GetText("error_tips_4026"));
    _isInUnion = SelfPlayerInfo::Instance()->GetPlayerInfo().IsInUnion();
    SetLock(!_isInUnion);
    if (!_isInUnion) {
        return;
    }
    const std::shared_ptr<CJsonAllianceInfo> info = AllianceMgr::Instance()->GetAllianceInfo();
    if (!info || !info->clan) {
        return;
    }
    if (info->clan->level < kBossAllianceLevel) {
        SetInfo1(Localization::GetText("ui_battle_center_unlegion_open"));
        return;
    }
    // The unlock level is the second value; a list of fewer values names none, read as no unlock level instead of
    // past its end.
    const std::shared_ptr<CJsonAllianceBossState>& boss = info->boss_state;
    if (!boss || boss->un_lock_args.size() < 2) {
        SetInfo1(Localization::GetText("union_boss_tips11"));
        return;
    }
    const int32_t need = boss->un_lock_args[1];
    if (info->clan->level >= need) {
        SetBossInfo(*boss);
    } else {
        SetInfo1(Localization::GetText("union_boss_tips12", need));
    }
}

void BattleCenterAllianceWar::SetBossInfo(const CJsonAllianceBossState& state) {
    const int32_t* lev = state.lev.Find(state.group);
    const int32_t level = lev ? *lev : 0;
    const std::shared_ptr<JCUnionBoss> table = JCManager::Instance()->GetConfig<JCUnionBoss>();
    const auto* group = table ? table->union_boss.Find(state.group) : nullptr;
    const JCUnionBossData* row = group ? group->Find(level) : nullptr;
    if (!row) {
        DebugLogger::LogError(
            text::Format("获取本地配置表失败:JCUnionBoss:bossLevel:{0}, bossGroup:{1}", level, state.group));
        return;
    }
    SetInfo1(text::Format("Lv {0} {1}", level, Localization::GetText("unit" + std::to_string(row->bossId) + "_name")));
}

void BattleCenterAllianceWar::OnClickJump() {
    if (_isInUnion) {
        BattleCenterBase::OnClickJump();
        return;
    }
    // Outside an alliance the mode is offered through the alliance dialog.
    UIPopupDialog::Open1(Localization::GetText("tip"), Localization::GetText("oreswar_no_union"),
                         Localization::GetText("btn_open"), [](EButtonType button) {
                             if (button == EButtonType::Button1) {
                                 if (CUIManager* ui = CUIManager::Current()) {
                                     ui->OpenUI("UIAlliance", nullptr, true);
                                 }
                             }
                         });
}

}  // namespace wendle
