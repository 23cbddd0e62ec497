// The arena log row: its layout fields, its text by side and result, and the replay.
#include "battle/ui/modes/UIArenaLogItem.h"

#include <string>
#include <utility>

#include "battle/session/BattleMgr.h"
#include "battle/ui/modes/UIArenaCellFields.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiTypeTable.h"
#include "net/records/BattleLogRecords.gen.h"
#include "player/PlayerInfo.h"
#include "player/SelfPlayerInfo.h"
#include "ui/common/localization/Localization.h"
#include "ui/shared/WidgetShow.h"

namespace wendle {
namespace {

// Turns one battle record into a row of text with a replay button. RegisterType names the two
// layout fields, and Awake connects the button to OnBtnVideo. SetFillParam receives a record from
// the scroll list and calls RefreshContent only when it differs from the one held. The record is
// kept in _config, since the button needs its replay address when it is clicked later.
void RegisterType(eng::UiTypeTable& table) {
    using T = UIArenaLogItem;
    table.Register<T>("UIArenaLogItem", {arena_cell::Ref<T, eng::Button>("_btnVideo", "Button", &T::_btnVideo),
                                         arena_cell::Ref<T, eng::Text>("_txtDesc", "Text", &T::_txtDesc)});
}

[[maybe_unused]] const bool kShipped = [] {
    eng::UiTypeTable::Ship(&RegisterType);
    return true;
}();

}  // namespace

void UIArenaLogItem::Awake() {
    // A layout without the button is allowed; the row then shows text only.
    if (eng::Button* b = _btnVideo.get()) {
        b->onClick.AddListener(eng::Delegate<void()>(this, &UIArenaLogItem::OnBtnVideo));
    }
}

void UIArenaLogItem::SetFillParam(const AnyRef& value, int32_t index) {
    if (!value) {
        return;
    }
    // The index is stored before the comparison, because the same record can move to another
    // position.
    _index = index;
    std::shared_ptr<CJsonBattleLog> log = value.Shared<CJsonBattleLog>();
    // This compares pointers, not contents: a new object with equal values redraws the row, while
    // a record changed in place does not.
    if (log != _config) {
        _config = std::move(log);
        RefreshContent();
    }
}

void UIArenaLogItem::RefreshContent() {
    if (!_config) {
        return;
    }
    const CJsonBattleLog& log = *_config;
    // The record names an attacker and a defender, so the own player id decides which side is told
    // and whether it won.
    const int64_t own = SelfPlayerInfo::Instance()->GetPlayerInfo().PlayerId();
    const bool attack = log.IsAttack(own);
    const bool won = log.IsWin(own);
    std::string text;
    if (attack) {
        // A won attack names the defender and the rank, counted from one: attacker_rank 4 is shown
        // as 5. A lost attack gives the name only.
        text = won ? Localization::GetText("pk_t15", log.defender_name, log.attacker_rank + 1)
                   : Localization::GetText("pk_t13", log.defender_name);
    } else {
        // In defence it is the other way round: the rank goes with the loss, so defender_rank 9 is
        // shown as 10, and a successful defence gives only the attacker's name.
        text = won ? Localization::GetText("pk_t12", log.attacker_name)
                   : Localization::GetText("pk_t10", log.attacker_name, log.defender_rank + 1);
    }
    widget_show::SetText(_txtDesc.get(), std::move(text));
    // Set on every refresh, both ways, because a reused row may have hidden or shown the button
    // for its previous record.
    widget_show::SetShown(_btnVideo.get(), log.HasLog());
}

void UIArenaLogItem::OnBtnVideo() {
    if (_config) {
        BattleMgr::Instance()->ReqEnterPlayback(_config->replayUrl);
    }
}

}  // namespace wendle
