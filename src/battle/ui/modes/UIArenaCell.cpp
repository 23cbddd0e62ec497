// The arena cells' shared part: which button a cell offers, the look at a base and the attack.
#include "battle/ui/modes/UIArenaCell.h"

#include "activities/ActivityMgr.h"
#include "battle/world/BattleTypes.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "events/catalog/CEvent.h"
#include "events/CEventManager.h"
#include "net/records/HeroRecords.gen.h"
#include "net/records/PlayerRecords.gen.h"
#include "player/PlayerInfo.h"
#include "player/PlayerManager.h"
#include "player/SelfPlayerInfo.h"
#include "ui/common/localization/Localization.h"
#include "ui/framework/ImageRefHelperExt.h"
#include "ui/framework/UIPopupMessage.h"
#include "ui/shared/WidgetShow.h"

namespace wendle {
namespace {

// Drives one arena cell in either of two roles, set by which `SetConfig` is called: opponent with
// attack, or top-three entry with a look at the base. Both roles copy their record into the same
// `ArenaCellEntry`, let the edition's `Fill` write the labels and then settle the buttons in
// `SetAttack`. The stored record stays behind for the button handlers, which take the player id
// from it.
constexpr const char* kFlagRoot = "Assets/ArtResources/Textures/Icons/Common/";

// A template because the two record types are read through the same field names; `rank` is passed
// on still counted from 0.
template <class Entry>
ArenaCellEntry EntryOf(const Entry& e) {
    ArenaCellEntry out;
    out.playerId = e.playerId;
    out.serverId = e.serverId;
    out.lev = e.lev;
    out.rank = e.rank;
    out.unionIcon = e.unionIcon;
    out.name = e.name;
    out.unionName = e.unionName;
    return out;
}

}  // namespace

// A layout may lack either button, so each is wired only if present.
void UIArenaCell::Awake() {
    if (eng::Button* b = _btnEye.get()) {
        b->onClick.AddListener(eng::Delegate<void()>(this, &UIArenaCell::OnBtnEye));
    }
    if (eng::Button* b = _btnAttack.get()) {
        b->onClick.AddListener(eng::Delegate<void()>(this, &UIArenaCell::OnBtnAttack));
    }
}

void UIArenaCell::SetConfig(std::shared_ptr<CJsonPlayerBattle> entry) {
    _configBattle = std::move(entry);
    InitUIBattle();
}

void UIArenaCell::SetConfig(std::shared_ptr<CJsonPlayerBase> entry) {
    _configBase = std::move(entry);
    InitUIBase();
}

void UIArenaCell::InitUIBattle() {
    // A null entry skips `Fill`, so the labels keep their earlier text while the buttons are still
    // set.
    if (_configBattle) {
        Fill(EntryOf(*_configBattle));
    }
    SetAttack(true);
}

void UIArenaCell::InitUIBase() {
    if (_configBase) {
        Fill(EntryOf(*_configBase));
    }
    SetAttack(false);
}

void UIArenaCell::FillFlag(int32_t unionIcon) {
    // 0 means no alliance flag and hides the image; 7, for example, loads the sprite "u_f7" from
    // `kFlagRoot`.
    if (unionIcon != 0) {
        widget_show::SetShown(_imgFlag.get(), true);
        ImageRefHelperExt::SetSpriteDynamic(_imgFlag.get(), "u_f" + std::to_string(unionIcon), kFlagRoot, true);
    } else {
        widget_show::SetShown(_imgFlag.get(), false);
    }
}

void UIArenaCell::SetAttack(bool isAttack) {
    if (isAttack) {
        widget_show::SetShown(_btnEye.get(), false);
    } else {
        const int64_t own = SelfPlayerInfo::Instance()->GetPlayerInfo().PlayerId();
        // The eye is hidden on the player's own entry. With no entry it stays shown, and
        // `OnBtnEye` returns early.
        widget_show::SetShown(_btnEye.get(), !_configBase || _configBase->playerId != own);
    }
    widget_show::SetShown(_btnAttack.get(), isAttack);
}

void UIArenaCell::OnBtnEye() {
    if (!_configBase) {
        return;
    }
    // The callback is a static method, so the reply needs nothing from this cell, which may be
    // destroyed by then.
    PlayerManager::Instance()->ReqPlayerData(static_cast<EPlayerDataType>(PlayerDataType()), _configBase->playerId,
                                             &UIArenaCell::VisitPlayer, true);
}

void UIArenaCell::VisitPlayer(const std::shared_ptr<CJsonPlayer>& player) {
    if (player) {
        CEventManager::FireEvent(EventSender(), CEvent::VisitPlayerEvent(player, EBattleGroupType::None));
    }
}

void UIArenaCell::OnBtnAttack() {
    // Checked before the entry, so a player without battle units gets the message and no battle is
    // started.
    if (SelfPlayerInfo::Instance()->PlayerInfoCache().GetBattleUnitsCount() == 0) {
        UIPopupMessage::Show(Localization::GetText("no_available_units_to_attack"), EMessageTipsStyle::ERROR);
        return;
    }
    if (_configBattle) {
        ActivityMgr::Instance()->OnArenaBattle(BattleGroup(), BattleGroup(), _configBattle->playerId);
    }
}

}  // namespace wendle
