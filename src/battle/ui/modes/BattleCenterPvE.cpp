// The PvE chapters card: the first chapter not yet complete, or that all are passed.
#include "battle/ui/modes/BattleCenterPvE.h"

#include "battle/pve/BattlePlayerListMgr.h"
#include "battle/pve/ChapterData.h"
#include "config/tables/JCStageLevel.gen.h"
#include "events/catalog/CEvent.h"
#include "events/CEventManager.h"
#include "guide/FunctionData.h"
#include "guide/tutorial/GuideMgr.h"
#include "ui/common/localization/Localization.h"

namespace wendle {

namespace {

/// The fight guide's step that waits for the PvE card.
constexpr int32_t kGuideStepPvE = 8;

}  // namespace

// Asks for the group's first uncompleted chapter and shows its index and level. If the function,
// the manager or the chapter is missing, the lines keep what they held after the base Show.
void BattleCenterPvE::Show(int32_t funcID) {
    BattleCenterBase::Show(funcID);
    FunctionData* function = FuncCfg();
    BattlePlayerListMgr* pve = BattlePlayerListMgr::Instance();
    if (!function || !pve) {
        return;
    }
    const int32_t group = OpenParamNumber();
    const std::shared_ptr<ChapterData> chapter = pve->GetChapter(group, pve->GetUnCompleteChapter(group));
    if (!chapter) {
        return;
    }
    // Strictly less, so the last level still counts as open: with a maximum of 30, current level
    // 30 shows the chapter and 31 shows the passed text.
    if (pve->GetMaxLevelsCount(group) < pve->GetCurLevels(chapter->StageGroup)) {
        SetInfo1(Localization::GetText("world_boss_over"));
        SetInfo2("");
        return;
    }
    // Process is shown one higher, so a value of 0 reads as level 1.
    SetInfo1(Localization::GetText("ui_battle_center_desc_10005_1", chapter->chapterIndex(), chapter->Process + 1));
}

void BattleCenterPvE::OnClickJump() {
    GuideMgr* guide = GuideMgr::Instance();
    if (guide && guide->IsGuideFight() && guide->GuideFightIndex() == kGuideStepPvE) {
        // The guide is moved on before the jump; the jump itself runs whether or not the guide
        // waits for this card.
        CEventManager::FireEvent(EventSender(this), CEvent::GuideTriggerNext{""});
    }
    BattleCenterBase::OnClickJump();
}

}  // namespace wendle
