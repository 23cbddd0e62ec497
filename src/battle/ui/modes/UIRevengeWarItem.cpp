// The revenge war ranking row: its layout fields and its score over the stage count.
#include "battle/ui/modes/UIRevengeWarItem.h"

#include <string>
#include <utility>

#include "battle/pve/BattlePlayerMgr.h"
#include "battle/ui/modes/UIArenaCellFields.h"
#include "config/tables/JCStageLevel.gen.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiTypeTable.h"
#include "net/records/HeroRecords.gen.h"
#include "ui/shared/WidgetShow.h"

namespace wendle {
namespace {

// Fills one ranking row with a player's name and a score over the number of stages in the listed
// mode. The scroll list hands over a player through SetFillParam, which redraws only on a change;
// the stage count comes from BattlePlayerMgr, so the listed mode must be set before rows are
// filled.
constexpr int32_t kPolishDefense = 20005;  // `EBattleGroupType.BattleGroupPolishDefense`

void RegisterType(eng::UiTypeTable& table) {
    using T = UIRevengeWarItem;
    table.Register<T>("UIRevengeWarItem", {arena_cell::Ref<T, eng::Text>("_txtName", "Text", &T::_txtName),
                                           arena_cell::Ref<T, eng::Text>("_txtNumber", "Text", &T::_txtNumber)});
}

[[maybe_unused]] const bool kShipped = [] {
    eng::UiTypeTable::Ship(&RegisterType);
    return true;
}();

}  // namespace

void UIRevengeWarItem::SetFillParam(const AnyRef& param, int32_t index) {
    if (!param) {
        return;
    }
    std::shared_ptr<CJsonPlayerBase> player = param.Shared<CJsonPlayerBase>();
    _index = index;
    // Compares pointers, not contents: a record changed in place is not redrawn, while a new
    // object with equal values is.
    if (player != _player) {
        _player = std::move(player);
        RefreshContent();
    }
}

void UIRevengeWarItem::RefreshContent() {
    if (!_player) {
        return;
    }
    const BattlePlayerMgr& battles = *BattlePlayerMgr::Instance();
    const int32_t mode = battles.RevengeTypeRank();
    size_t count = 0;
    // This mode keeps its levels in a separate table. In either branch a missing table counts as
    // 0, so a score of 12 reads "12/0".
    if (mode == kPolishDefense) {
        const auto* levels = battles.GetPVEDefenseConfigs(kPolishDefense);
        count = levels ? levels->size() : 0;
    } else {
        const auto* stages = battles.GetPVEStageConfigs(mode);
        count = stages ? stages->size() : 0;
    }
    widget_show::SetText(_txtName.get(), _player->name);
    widget_show::SetText(_txtNumber.get(), std::to_string(_player->score) + "/" + std::to_string(count));
}

}  // namespace wendle
