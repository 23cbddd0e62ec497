// The alliance boss's card: its fill and its buttons.
#include "alliance/ui/boss/UIAllianceBossInfo.h"

#include <any>
#include <memory>
#include <string>

#include "alliance/AllianceMgr.h"
#include "alliance/ui/boss/UIAllianceVictoryAwardList.h"
#include "app/HallState.h"
#include "app/ports/RankMgrPort.h"
#include "battle/session/BattleMgr.h"
#include "battle/world/BattleTypes.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiFields.h"
#include "engine/ui/UiTypeTable.h"
#include "player/PlayerInfo.h"
#include "player/RankMgr.h"
#include "player/SelfPlayerInfo.h"
#include "ui/common/localization/Localization.h"
#include "ui/common/widgets/GrayGraphics.h"
#include "ui/framework/CUIManager.h"
#include "ui/framework/EButtonType.h"
#include "ui/framework/EMessageTipsStyle.h"
#include "ui/framework/ImageRefHelperExt.h"
#include "ui/framework/UIContex.h"
#include "ui/framework/UINoticeDialog.h"
#include "ui/framework/UIPopupDialog.h"
#include "ui/framework/UIPopupMessage.h"
#include "ui/shared/WidgetShow.h"
#include "util/time/UtilityTime.h"

namespace wendle {
namespace {

using T = UIAllianceBossInfo;
using widget_show::SetShown;
using widget_show::SetText;

// Fills the boss card and answers its buttons. RefreshInfo paints the widgets from one BossInfo
// and keeps a copy, and the click handlers work from that copy instead of reading the widgets
// back. A challenge passes the player level, the time in the alliance and the own boss score in
// turn before StartBattle sends the request. The static initializer hands the field registration
// to the type table, which ties the layout's names to the members.
void RegisterFields(eng::UiTypeTable& table) {
    using namespace eng::fields;
    table.Register<T>("UIAllianceBossInfo",
                      {MemberComponentRef<eng::Image, &T::_imgBossIcon>("_imgBossIcon", "Image"),
                       MemberComponentRef<eng::Image, &T::_imgHpBar>("_imgHpBar", "Image"),
                       MemberComponentRef<eng::Text, &T::_txtHpValue>("_txtHpValue", "Text"),
                       MemberComponentRef<eng::Button, &T::_btnChallenge>("_btnChallenge", "Button"),
                       MemberComponentRef<eng::Button, &T::_btnChallengeOver>("_btnChallengeOver", "Button"),
                       MemberComponentRef<eng::Button, &T::_btnDetail>("_btnDetail", "Button"),
                       MemberComponentRef<eng::Button, &T::_btnCheckAward>("_btnCheckAward", "Button"),
                       MemberComponentRef<eng::Text, &T::_txtBossName>("_txtBossName", "Text"),
                       MemberComponentRef<eng::Text, &T::_txtTip>("_txtTip", "Text"),
                       MemberComponentRef<UIAllianceBossAttributeList, &T::_attributeList>(
                           "_attributeList", "UIAllianceBossAttributeList"),
                       MemberComponentRef<UIAllianceVictoryAwardList, &T::_victoryAwardList>(
                           "_victoryAwardList", "UIAllianceVictoryAwardList"),
                       MemberComponentRef<GrayGraphics, &T::_bossIconGray>("_bossIconGray", "GrayGraphics"),
                       MemberObjectRef<&T::_goHpBar>("_goHpBar")});
}

// Nothing reads the value; initializing it at program start is what hands RegisterFields over,
// hence the maybe_unused.
[[maybe_unused]] const bool kShipped = [] {
    eng::UiTypeTable::Ship(&RegisterFields);
    return true;
}();

// Null when the port holds nothing or holds another kind of object, so callers must check it.
RankMgr* Ranks() { return dynamic_cast<RankMgr*>(RankMgrPort::Current().get()); }

void ShowError(const std::string& text) { UIPopupMessage::Show(text, EMessageTipsStyle::ERROR); }

}  // namespace

void UIAllianceBossInfo::Awake() {
    if (_btnChallenge) {
        _btnChallenge->onClick.AddListener([this] { OnChallengeClick(); });
    }
    if (_btnChallengeOver) {
        _btnChallengeOver->onClick.AddListener([this] { OnChallengeOverClick(); });
    }
    if (_btnDetail) {
        _btnDetail->onClick.AddListener([this] { OnDetailClick(); });
    }
    if (_btnCheckAward) {
        _btnCheckAward->onClick.AddListener([this] { OnCheckAwardClick(); });
    }
}

// A null widget among the gray effect, the bar fill and the two lists is skipped, so a layout may
// leave those out. Each call sets the open and the closed state in full, so nothing carries over
// from an earlier boss.
void UIAllianceBossInfo::RefreshInfo(const BossInfo& info) {
    ImageRefHelperExt::SetSpriteDynamic(_imgBossIcon.get(), info.bossIcon, kIconRoot);
    bool barShown = true;
    if (_bossIconGray) {
        _bossIconGray->SetGray(!info.activityOpen);
    }
    SetShown(_btnChallenge.get(), info.activityOpen);
    SetShown(_txtTip.get(), !info.activityOpen);
    // While the window is open the bar stays, even at 0 hit points. Once it is closed, 1 hit point
    // left still shows the bar, while 0 hides it and shows the challenge-over button instead.
    if (info.activityOpen) {
        SetShown(_btnChallengeOver.get(), false);
    } else {
        barShown = info.curHp >= 1;
        SetShown(_btnChallengeOver.get(), !barShown);
    }
    SetShown(_goHpBar.get(), barShown);
    if (barShown) {
        if (_imgHpBar) {
            // A config without full hit points reads as an empty bar rather than a division by zero.
            _imgHpBar->SetFillAmount(info.maxHp > 0 ? static_cast<float>(info.curHp) / static_cast<float>(info.maxHp)
                                                    : 0.0F);
        }
        // With 250 of 1000 hit points the fill is 0.25 and the text reads "250/1000".
        SetText(_txtHpValue.get(), std::to_string(info.curHp) + "/" + std::to_string(info.maxHp));
    }
    SetText(_txtBossName.get(), info.bossName);
    if (_attributeList) {
        _attributeList->UpdateList(info.attributeInfo);
    }
    if (_victoryAwardList) {
        _victoryAwardList->UpdateList(info.rewards);
    }
    // The challenge reads its level and score limits from this copy, and the damage rewards
    // receive it, so it must follow every refresh.
    _bossInfo = info;
}

// The checks run in order and the first that fails ends the click with its own message. A level
// equal to the limit passes.
void UIAllianceBossInfo::OnChallengeClick() {
    if (SelfPlayerInfo::Instance()->GetPlayerInfo().UserLv() < _bossInfo.playerLevelLimit) {
        ShowError(Localization::GetText("medal_text_11", _bossInfo.playerLevelLimit));
        return;
    }
    // Both times are in seconds. Someone who joined at 1000000 is refused at 1086399 and let
    // through at 1086400.
    if (Utility::GetServerTime() - AllianceMgr::Instance()->GetJoinTime() < kJoinWait) {
        ShowError(Localization::GetText("union_24_limit"));
        return;
    }
    const RankMgr* ranks = Ranks();
    // Without a rank manager the score counts as 0, so a positive battleHp starts the fight
    // without asking.
    const int64_t score = ranks ? ranks->GetOwnScore(ERankType::RANK_TYPE_UNION_BOSS) : 0;
    if (score < _bossInfo.battleHp) {
        StartBattle();
        return;
    }
    // Only the second button starts the fight. The callback captures nothing and StartBattle is
    // static, so the answer does not depend on this card still existing.
    UIPopupDialog::Open2(Localization::GetText("tip"), Localization::GetText("union_boss_tips17"),
                         Localization::GetText("btn_cancel"), Localization::GetText("btn_ok"), [](EButtonType button) {
                             if (button == EButtonType::Button2) {
                                 StartBattle();
                             }
                         });
}

void UIAllianceBossInfo::StartBattle() {
    BattleMgr::Instance()->ReqEnterBattle(0, EBattleGroupType::BattleGroupBoss, false, "", 0, 0);
    // Set even when the battle manager refuses (no units), as the hall expects the boss window back.
    if (HallState* hall = HallState::Instance()) {
        hall->SetOpenWindow(kBossWindow);
    }
}

void UIAllianceBossInfo::OnDetailClick() {
    if (CUIManager* mgr = CUIManager::Current()) {
        mgr->OpenUI("UINoticeDialog",
                    std::make_shared<UIContex>(std::any(NoticeDialogData(Localization::GetText("wc_help_t"),
                                                                         Localization::GetText("union_boss_tips1")))),
                    false);
    }
}

void UIAllianceBossInfo::OnCheckAwardClick() {
    if (CUIManager* mgr = CUIManager::Current()) {
        // The any holds its own copy of the BossInfo, so a later refresh of the card does not
        // change what the dialog was given.
        mgr->OpenUI("BossDamageAwardDialog", std::make_shared<UIContex>(std::any(_bossInfo)), true);
    }
}

}  // namespace wendle
