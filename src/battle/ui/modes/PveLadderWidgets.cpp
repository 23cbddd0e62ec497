// What the revenge war and PvE defence screens share: their common widgets, the ranking list and the quick clear's
// checks.
#include "battle/ui/modes/PveLadderWidgets.h"

#include "activities/MonthlyMgr.h"
#include "app/ports/RankMgrPort.h"
#include "battle/ui/modes/UIRevengeWarItem.h"
#include "player/RankMgr.h"
#include "ui/common/localization/Localization.h"
#include "ui/common/widgets/ScrollItemList.h"
#include "ui/common/widgets/ScrollViewFiller.h"
#include "ui/framework/EMessageTipsStyle.h"
#include "ui/framework/LayoutHints.h"
#include "ui/framework/UIPopupDialog.h"
#include "ui/framework/UIPopupMessage.h"
#include "util/time/OperateCD.h"

namespace wendle {

namespace {

// Serves the two PvE ladder screens with layout hints, a ranking list fed from the rank manager's
// cache and the gate in front of a quick clear. No state is kept here: the caller owns the list on
// show and passes in the cool-down key. The ranking shown is whatever is cached at the time of the
// call, because nothing here requests it.
constexpr int64_t kQuickCleanCD = 2000;  // ms between two accepted quick clears

}  // namespace

std::vector<eng::WidgetRow> PveLadderWidgets::LayoutHints() {
    LayoutHintTable hints{HintWithParts(kRewards, {"HorizontalLayoutGroup"}),
                          HintWithParts(kUnits, {"HorizontalLayoutGroup"})};
    Append(hints, ListOfSmallRows(kList, kRow, 10));
    return hints;
}

void PveLadderWidgets::ShowRanking(ScrollViewFiller* svf, UIRevengeWarItem* row, int32_t rankType, PlayerList& shown) {
    auto* ranks = dynamic_cast<RankMgr*>(RankMgrPort::Current().get());
    const RankMgr::PlayerList* list = ranks ? ranks->GetRankDatas(static_cast<ERankType>(rankType)) : nullptr;
    // The caller gets a new list object even when there is no rank manager or no cached ranking,
    // so `shown` is then empty and not null. It is filled before the `svf` check and thus also
    // without a scroll view.
    shown = std::make_shared<std::vector<std::shared_ptr<CJsonPlayerBase>>>(
        list ? *list : std::vector<std::shared_ptr<CJsonPlayerBase>>{});
    if (svf) {
        svf->SetTemplate(row ? &row->GameObject() : nullptr);
        svf->SetItemsParams(ScrollItemList(shown));
        svf->RefreshItems(false);
    }
}

bool PveLadderWidgets::QuickCleanAllowed(const char* key, int32_t mode, int32_t level) {
    // The cool-down comes first, so a second tap within 2000 ms ends here and does not open the
    // offer or the message again.
    if (!OperateCD::IsOperate(key, kQuickCleanCD)) {
        return false;
    }
    if (!MonthlyMgr::Instance()->IsMonthCardValid(MonthlyMgr::kMonthH)) {
        UIPopupDialog::ShowBuyMonthCard(nullptr);
        return false;
    }
    // Asked only with a valid month card, so a player without one sees the offer and not this
    // message.
    if (!MonthlyMgr::Instance()->CheckCanQuickClean(mode, level)) {
        UIPopupMessage::Show(Localization::GetText("monthcardtips3"), EMessageTipsStyle::AWARD);
        return false;
    }
    return true;
}

}  // namespace wendle
