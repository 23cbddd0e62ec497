// One row of the ore-war battle log.
#include "battle/ui/modes/UIOresWarLogItem.h"

#include <string>
#include <utility>

#include "activities/OresWarMgr.h"
#include "battle/session/BattleMgr.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiFields.h"
#include "engine/ui/UiTypeTable.h"
#include "player/PlayerInfo.h"
#include "player/SelfPlayerInfo.h"
#include "ui/common/localization/Localization.h"
#include "ui/shared/WidgetShow.h"
#include "util/text/StringUtil.h"

namespace wendle {
namespace {

// A row keeps one battle record and draws itself from it. The field table links the layout's
// widget names to the members, Awake hooks up the buttons, and SetConfig stores a record and
// redraws at once. The replay button reads the stored record when tapped, so it follows whichever
// record was set last.
void RegisterFields(eng::UiTypeTable& table) {
    using T = UIOresWarLogItem;
    using namespace eng::fields;
    // Each quoted name is the field's key in the table and is independent of the C++ member name,
    // so renaming a member does not change the key.
    table.Register<T>("UIOresWarLogItem", {ComponentRef<T, eng::Button>(
                                               "_btnVideo", "Button", [](const T& t) { return t._btnVideo.get(); },
                                               [](T& t, eng::Button* b) { t._btnVideo = b; }),
                                           ComponentRef<T, eng::Button>(
                                               "_btnRevenge", "Button", [](const T& t) { return t._btnRevenge.get(); },
                                               [](T& t, eng::Button* b) { t._btnRevenge = b; }),
                                           ComponentRef<T, eng::Text>(
                                               "_txtDesc", "Text", [](const T& t) { return t._txtDesc.get(); },
                                               [](T& t, eng::Text* x) { t._txtDesc = x; })});
}

[[maybe_unused]] const bool kShipped = [] {
    eng::UiTypeTable::Ship(&RegisterFields);
    return true;
}();

using widget_show::SetShown;
using widget_show::SetText;

}  // namespace

void UIOresWarLogItem::Awake() {
    // Each button is optional: one that the layout leaves unset is skipped and the other still
    // gets its listener.
    if (eng::Button* b = _btnVideo.get()) {
        b->onClick.AddListener(eng::Delegate<void()>(this, &UIOresWarLogItem::OnBtnVideo));
    }
    if (eng::Button* b = _btnRevenge.get()) {
        b->onClick.AddListener(eng::Delegate<void()>(this, &UIOresWarLogItem::OnBtnRevenge));
    }
}

void UIOresWarLogItem::SetConfig(std::shared_ptr<const CJsonBattleLog> record) {
    _config = std::move(record);
    OnUpdateUI();
}

void UIOresWarLogItem::OnUpdateUI() {
    // Setting a null record ends here, with the widgets left as last drawn.
    if (!_config) {
        return;
    }
    const CJsonBattleLog& log = *_config;
    const int32_t level = OresWarMgr::Instance()->GetLevelFromArr(log.Page(), log.Stronghold());
    // The outcome is judged from the player's own id. Both texts name the attacker's alliance and
    // the attacker; only the second also names the stronghold, through a nested lookup: level 3
    // gives the key "oreswar_name_3", whose text becomes the third argument.
    if (log.IsWin(SelfPlayerInfo::Instance()->GetPlayerInfo().PlayerId())) {
        SetText(_txtDesc.get(), Localization::GetText("oreswar_log_1", log.attacker_union_name, log.attacker_name));
    } else {
        SetText(_txtDesc.get(),
                Localization::GetText("oreswar_log_0", log.attacker_union_name, log.attacker_name,
                                      Localization::GetText(StringUtil::Format("oreswar_name_{0}", level))));
    }
    // Both buttons are set either way on each draw, so a row given another record keeps no button
    // from the previous one.
    SetShown(_btnRevenge.get(), log.revenge);
    SetShown(_btnVideo.get(), log.HasLog());
}

void UIOresWarLogItem::OnBtnVideo() {
    // A tap before any record is set does nothing.
    if (_config) {
        BattleMgr::Instance()->ReqEnterPlayback(_config->replayUrl);
    }
}

}  // namespace wendle
