// One battle of the alliance-war battle lists.
#include "alliance/ui/war/UIAllianceWarLogBattleItem.h"

#include <span>
#include <string>
#include <utility>

#include "battle/session/BattleMgr.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiFields.h"
#include "engine/ui/UiTypeTable.h"
#include "net/records/BattleLogRecords.gen.h"
#include "ui/common/localization/Localization.h"
#include "ui/common/widgets/GrayGraphics.h"
#include "ui/framework/CGameUI.h"
#include "ui/framework/CUIManager.h"
#include "util/text/CompositeFormat.h"

namespace wendle {
namespace {

using T = UIAllianceWarLogBattleItem;

// Shows one battle with a chosen alliance on the left and offers its replay. ShowLog keeps the
// record, works out from the attacker's id which side attacked, and derives names and attack or
// defence marks from that one answer. Awake wires the replay button to OnClickRePlay, which uses
// the record kept by the last ShowLog, so a reused row replays the battle it currently shows.
void RegisterFields(eng::UiTypeTable& table) {
    using namespace eng::fields;
    table.Register<T>("UIAllianceWarLogBattleItem",
                      {
                          MemberComponentRef<eng::Text, &T::_txtLeftName>("_txtLeftName", "Text"),
                          MemberObjectRef<&T::_goLeftAttack>("_goLeftAttack"),
                          MemberObjectRef<&T::_goLeftDefend>("_goLeftDefend"),
                          MemberComponentRef<eng::Text, &T::_txtRightName>("_txtRightName", "Text"),
                          MemberObjectRef<&T::_goRightAttack>("_goRightAttack"),
                          MemberObjectRef<&T::_goRightDefend>("_goRightDefend"),
                          MemberComponentRef<eng::Text, &T::_txtDamage>("_txtDamage", "Text"),
                          MemberRefList<GrayGraphics, &T::_listStar>("_listStar"),
                          MemberComponentRef<eng::Button, &T::_goRePlay>("_goRePlay", "Button"),
                      });
}

[[maybe_unused]] const bool kShipped = [] {
    eng::UiTypeTable::Ship(&RegisterFields);
    return true;
}();

void Shown(const eng::Ref<eng::SceneObject>& o, bool on) {
    if (o) {
        o->SetActive(on);
    }
}

}  // namespace

void UIAllianceWarLogBattleItem::Awake() {
    if (_goRePlay) {
        // Clearing first leaves one listener, so a press asks for the replay once; listeners set
        // on this button earlier are dropped too.
        _goRePlay->onClick.RemoveAllListeners();
        _goRePlay->onClick.AddListener([this] { OnClickRePlay(); });
    }
}

void UIAllianceWarLogBattleItem::ShowLog(std::shared_ptr<CJsonBattleLog> battleLog, int64_t leftUnion) {
    // Stored before the null test, so after an absent battle OnClickRePlay finds no record and
    // does nothing.
    _battleLog = std::move(battleLog);
    if (!_battleLog) {
        return;
    }
    const CJsonBattleLog& log = *_battleLog;
    // With attacker 7, defender 9 and leftUnion 9 this is false: the left side gets the defender's
    // name and mark, the right side the attacker's. An id matching neither alliance also puts the
    // defender on the left.
    const bool leftAttacked = leftUnion == log.attacker_union_id;
    Shown(_goLeftAttack, leftAttacked);
    Shown(_goLeftDefend, !leftAttacked);
    Shown(_goRightAttack, !leftAttacked);
    Shown(_goRightDefend, leftAttacked);
    if (_txtLeftName) {
        _txtLeftName->SetText(leftAttacked ? log.attacker_name : log.defender_name);
    }
    if (_txtRightName) {
        _txtRightName->SetText(leftAttacked ? log.defender_name : log.attacker_name);
    }
    if (_txtDamage) {
        const text::FormatArg args[] = {text::FormatArg(log.damage)};
        _txtDamage->SetText(Localization::GetText("ui_alliance_war_98", std::span<const text::FormatArg>(args)));
    }
    for (size_t i = 0; i < _listStar.size(); ++i) {
        if (GrayGraphics* star = _listStar[i].get()) {
            // Indices start at 0, so a battle with 2 stars in a row of three leaves 0 and 1
            // coloured and greys 2. Each star is set both ways, which clears what the row's
            // previous battle left.
            star->SetGray(static_cast<int64_t>(i) >= log.star);
        }
    }
    if (_goRePlay) {
        // Hiding the button is what keeps a battle without a replay from being requested, as
        // OnClickRePlay does not test for an empty address.
        _goRePlay->GameObject().SetActive(!log.replayUrl.empty());
    }
}

void UIAllianceWarLogBattleItem::OnClickRePlay() {
    if (!_battleLog) {
        return;
    }
    if (CUIManager* mgr = CUIManager::Current()) {
        // The dialog is found by its name as a string, which must follow any renaming of the
        // class. Without a manager, or with the log not shown, the close is skipped and the replay
        // is still requested.
        if (CGameUI* log = mgr->Get("UIAllianceWarLog"); log && log->IsShow()) {
            log->Close();
        }
    }
    BattleMgr::Instance()->ReqEnterPlayback(_battleLog->replayUrl);
}

}  // namespace wendle
