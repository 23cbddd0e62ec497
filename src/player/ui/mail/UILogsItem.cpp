// One battle report row of the mail dialog: its layout fields, its fill from the report and its replay.
#include "player/ui/mail/UILogsItem.h"

#include <algorithm>
#include <any>
#include <charconv>
#include <climits>
#include <cstddef>
#include <memory>
#include <string>
#include <system_error>
#include <utility>

#include "base/dialogs/CheckProtection.h"
#include "battle/session/BattleMgr.h"
#include "battle/world/BattleTypes.h"
#include "config/items/JCItemData.gen.h"
#include "engine/app/LocalSettings.h"
#include "engine/core/GlobalState.h"
#include "engine/core/Log.h"
#include "engine/math/Color.h"
#include "engine/scene/Instantiate.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiFields.h"
#include "engine/ui/UiTypeTable.h"
#include "events/catalog/CEvent.h"
#include "events/CEventManager.h"
#include "net/records/BattleLogRecords.gen.h"
#include "player/PlayerInfo.h"
#include "player/SelfPlayerInfo.h"
#include "player/ui/mail/UILogsItemUnit.h"
#include "player/ui/mail/UIShareLogDialog.h"
#include "ui/common/localization/Localization.h"
#include "ui/common/widgets/UIUtils.h"
#include "ui/framework/CUIManager.h"
#include "ui/framework/ImageRefHelperExt.h"
#include "ui/framework/UIContex.h"
#include "ui/framework/UIPopupTips.h"
#include "ui/shared/WidgetShow.h"
#include "util/time/OperateCD.h"
#include "util/time/UtilityCountdown.h"
#include "util/time/UtilityTime.h"

namespace wendle {
namespace {

using T = UILogsItem;

// Draws one battle report from the shared record that the list hands to SetFillParam and answers
// the row's four buttons. A report other than the held one makes RefreshContent redraw everything,
// ending in UpdateDefender or UpdateAttacker according to which side the player was on. Rows are
// reused for different reports, so each fill must overwrite or hide whatever the last one left. A
// click on the row itself only fires an event with its index and position, and the mail dialog
// finds the report from that index. The share button's look and its click both depend on
// CheckShareTime, which reads a time kept in the local settings.
void RegisterFields(eng::UiTypeTable& table) {
    using namespace eng::fields;
    // The strings are the keys by which a layout fills the members. UIHallMail::LayoutHints writes
    // paths under four of them (_txtChangeScore, _goScrollView, _goContent and _unitItem), so a
    // rename has to be made in both places.
    table.Register<T>("UILogsItem",
                      {
                          MemberComponentRef<eng::Text, &T::_txtServerAndName>("_txtServerAndName", "Text"),
                          MemberComponentRef<eng::Image, &T::_imgUnionIcon>("_imgUnionIcon", "Image"),
                          MemberComponentRef<eng::Text, &T::_txtUnionName>("_txtUnionName", "Text"),
                          MemberComponentRef<eng::Text, &T::_txtHonor>("_txtHonor", "Text"),
                          MemberComponentRef<eng::Image, &T::_imgTitleBg>("_imgTitleBg", "Image"),
                          MemberComponentRef<eng::Text, &T::_txtResult>("_txtResult", "Text"),
                          MemberComponentRef<eng::Text, &T::_textProc>("_textProc", "Text"),
                          MemberComponentRef<eng::Image, &T::_imgStar1>("_imgStar1", "Image"),
                          MemberComponentRef<eng::Image, &T::_imgStar2>("_imgStar2", "Image"),
                          MemberComponentRef<eng::Image, &T::_imgStar3>("_imgStar3", "Image"),
                          MemberComponentRef<eng::Text, &T::_txtTips>("_txtTips", "Text"),
                          MemberComponentRef<eng::Button, &T::_btnReplay>("_btnReplay", "Button"),
                          MemberComponentRef<eng::Button, &T::_btnShare>("_btnShare", "Button"),
                          MemberComponentRef<eng::Text, &T::_txtChangeHonr>("_txtChangeHonr", "Text"),
                          MemberComponentRef<eng::Text, &T::_txtChangeScore>("_txtChangeScore", "Text"),
                          MemberComponentRef<eng::Button, &T::_btnFC>("_btnFC", "Button"),
                          MemberComponentRef<eng::Text, &T::_txtFC>("_txtFC", "Text"),
                          MemberComponentRef<eng::Text, &T::_txtR1>("_txtR1", "Text"),
                          MemberComponentRef<eng::Text, &T::_txtR2>("_txtR2", "Text"),
                          MemberComponentRef<eng::Text, &T::_txtR5>("_txtR5", "Text"),
                          MemberComponentRef<eng::Text, &T::_txtTime>("_txtTime", "Text"),
                          MemberComponentRef<eng::Text, &T::_txtEmptyTips>("_txtEmptyTips", "Text"),
                          MemberObjectRef<&T::_goContent>("_goContent"),
                          MemberComponentRef<UILogsItemUnit, &T::_unitItem>("_unitItem", "UILogsItemUnit"),
                          MemberObjectRef<&T::_goScrollView>("_goScrollView"),
                          MemberComponentRef<eng::Button, &T::_btnEmpty>("_btnEmpty", "Button"),
                      });
}

// Initialising this constant is what hands RegisterFields to the type table, during static
// initialisation and before any dialog needs the type; its value is never read.
[[maybe_unused]] const bool kShipped = [] {
    eng::UiTypeTable::Ship(&RegisterFields);
    return true;
}();

using widget_show::SetShown;
using widget_show::SetText;

constexpr int32_t kPointsType = 71;      ///< an event score among the report's resources
constexpr int32_t kPvpScoreId = 20009;   ///< the cross-server event's score
constexpr eng::Color kWin{0, 1, 0, 1};   ///< green
constexpr eng::Color kLoss{1, 0, 0, 1};  ///< red
// In seconds, the unit of the elapsed time passed to AgeText.
constexpr int64_t kMinute = 60;
constexpr int64_t kHour = 60 * kMinute;
constexpr int64_t kDay = 24 * kHour;

/// The stored share time last told as unreadable, so that each bad text is told once.
struct ShareTimeWarning {
    std::string text;
};

void SetColor(eng::Text* t, const eng::Color& c) {
    if (t) {
        t->SetColor(c);
    }
}

}  // namespace

void UILogsItem::Awake() {
    const std::pair<eng::Button*, void (UILogsItem::*)()> buttons[] = {
        {_btnReplay.get(), &UILogsItem::OnClickReplay},
        {_btnShare.get(), &UILogsItem::OnClickShare},
        {_btnFC.get(), &UILogsItem::OnClickFC},
        {_btnEmpty.get(), &UILogsItem::OnClickEmpty},
    };
    for (const auto& [button, click] : buttons) {
        if (button) {
            button->onClick.AddListener(eng::Delegate<void()>(this, click));
        }
    }
    // The cell in the layout serves only as a template; RefreshContent activates the copies it
    // makes.
    SetShown(_unitItem, false);
}

// The index is stored even when the report is the same, because merged reports can shift a row to
// another place and OnClickEmpty sends this index. Reports are compared by pointer, not by
// content, so a new reply's records redraw the row while a refresh with the same records costs
// nothing.
void UILogsItem::SetFillParam(const AnyRef& param, int32_t index) {
    if (!param) {
        return;
    }
    _index = index;
    std::shared_ptr<CJsonBattleLog> log = param.Shared<CJsonBattleLog>();
    if (log && log != _config) {
        _config = std::move(log);
        RefreshContent();
    }
}

std::string UILogsItem::AgeText(int64_t elapsed) {
    // Everything below 61 seconds reads as "now", including a negative age when the report's time
    // lies ahead of the server time. From 61 on at least one part below is above zero, so the text
    // cannot end up empty.
    if (elapsed < kMinute + 1) {
        return Localization::GetText("chatui_time_now");
    }
    // Each remainder drops the larger units: 90061 seconds give 1 day, 3661 / 3600 = 1 hour and 61
    // / 60 = 1 minute, and the last second is ignored. Parts of zero are left out, so exactly
    // 86400 shows the day alone.
    const int64_t days = elapsed / kDay;
    const int64_t hours = elapsed % kDay / kHour;
    const int64_t minutes = elapsed % kHour / kMinute;
    std::string text;
    if (days >= 1) {
        text += Localization::GetText("chatui_time_d", days);
    }
    if (hours > 0) {
        text += Localization::GetText("chatui_time_h", hours);
    }
    if (minutes > 0) {
        text += Localization::GetText("chatui_time_m", minutes);
    }
    return text;
}

void UILogsItem::RefreshContent() {
    if (!_config) {
        return;
    }
    const CJsonBattleLog& log = *_config;
    const int64_t me = SelfPlayerInfo::Instance()->GetPlayerInfo().PlayerId();
    // The cells of the previous report go first, otherwise the new report's units would be added
    // behind them.
    for (const eng::Ref<UILogsItemUnit>& cell : _unitList) {
        if (cell) {
            eng::Destroy(&cell->GameObject());
        }
    }
    _unitList.clear();
    // Stars, destruction, replay and share.
    const eng::Ref<eng::Image>* stars[] = {&_imgStar1, &_imgStar2, &_imgStar3};
    // Star i shows while i is below the count: 2 stars light the first two images and hide the
    // third.
    for (int32_t i = 0; i < 3; ++i) {
        SetShown(*stars[i], i < log.star);
    }
    SetText(_textProc.get(), std::to_string(log.damage) + "%");
    // Without a recorded battle there is nothing to replay or share, so the tip takes the place of
    // both buttons.
    const bool replay = log.HasLog();
    SetShown(_btnReplay, replay);
    SetShown(_btnShare, replay);
    SetShown(_txtTips, !replay);
    if (eng::Button* share = _btnShare.get()) {
        // Asked without a tip, as this only colours the button. The colour dates from the fill, so
        // OnClickShare checks the time again.
        UIUtils::SetUIGray(&share->GameObject(), !CheckShareTime(false));
    }
    // Plunder and the event score.
    SetText(_txtR1.get(), "0");
    SetText(_txtR2.get(), "0");
    SetText(_txtR5.get(), "0");
    int32_t score = 0;
    // Kinds missing from the report keep the zeros written above instead of the previous report's
    // numbers. A kind listed twice shows its last amount, not the sum.
    for (const JCItemData& item : log.resource) {
        const EType type = item.BigType();
        if (type == EType::TYPE_R1) {
            SetText(_txtR1.get(), std::to_string(item.number));
        } else if (type == EType::TYPE_R2) {
            SetText(_txtR2.get(), std::to_string(item.number));
        } else if (type == EType::TYPE_R5) {
            SetText(_txtR5.get(), std::to_string(item.number));
        } else if (static_cast<int32_t>(type) == kPointsType && item.id == kPvpScoreId) {
            score = item.number;
        }
    }
    // Lost units: the empty text stands for none.
    const bool lost = !log.attacker_lost.empty();
    // The text and the strip exclude each other; both are set on each fill because the last report
    // may have been the other case.
    SetShown(_txtEmptyTips, !lost);
    SetShown(_goScrollView.get(), lost);
    eng::SceneObject* content = _goContent.get();
    UILogsItemUnit* temp = _unitItem.get();
    // Zero when the strip or the template is missing, which lets the loop dereference both without
    // a test. The count also indexes attacker_lost, so it must not exceed that list's size.
    const size_t shown = lost && content && temp ? lostUnits_.Take(log.attacker_lost.size()) : 0;
    for (size_t i = 0; i < shown; ++i) {
        eng::SceneObject* copy = eng::Instantiate(temp->GameObject(), &content->transform());
        UILogsItemUnit* cell = copy ? copy->GetComponent<UILogsItemUnit>() : nullptr;
        if (cell) {
            copy->SetActive(true);
            cell->SetConfig(log.attacker_lost[i]);
            _unitList.emplace_back(cell);
        }
    }
    if (eng::Text* scoreText = _txtChangeScore.get()) {
        // Hides the container and not just the number, so its label goes too. The text itself is
        // written further down only for a score above 0.
        SetShown(scoreText->GameObject().parent(), score > 0);
    }
    // The result.
    const bool win = log.IsWin(me);
    ImageRefHelperExt::SetSpriteDynamic(_imgTitleBg.get(), win ? "lv" : "hongdi", kBannerFolder);
    SetText(_txtResult.get(), Localization::GetText(win ? "battle_attack_win" : "battle_attack_fail"));
    const eng::Color colour = win ? kWin : kLoss;
    // The sign comes from the result and not from the number: an honor of 12 reads "+12" after a
    // win and "-12" after a loss. The score below follows the same rule.
    SetText(_txtChangeHonr.get(), (win ? "+" : "-") + std::to_string(log.honor));
    SetColor(_txtChangeHonr.get(), colour);
    if (score > 0) {
        SetText(_txtChangeScore.get(), (win ? "+" : "-") + std::to_string(score));
        SetColor(_txtChangeScore.get(), colour);
    }
    // The row always describes the other side: the defender when the player attacked, the attacker
    // otherwise.
    if (log.attacker_id == me) {
        UpdateDefender();
    } else {
        UpdateAttacker();
    }
    // The age is worked out once per fill and does not advance while the row stays on screen.
    SetText(_txtTime.get(), AgeText(Utility::GetServerTime() - log.created_at));
}

// Called from RefreshContent, which has already tested _config; calling it on an unfilled row
// would dereference null.
void UILogsItem::UpdateAttacker() {
    const CJsonBattleLog& log = *_config;
    SetText(_txtServerAndName.get(), log.attacker_name);
    // Flag 0 means no icon. Any other flag names its sprite, so 3 loads "u_f3".
    SetShown(_imgUnionIcon, log.attacker_union_flag != 0);
    if (log.attacker_union_flag != 0) {
        ImageRefHelperExt::SetSpriteDynamic(_imgUnionIcon.get(), "u_f" + std::to_string(log.attacker_union_flag));
    }
    SetText(_txtUnionName.get(), log.attacker_union_name);
    SetText(_txtHonor.get(), std::to_string(log.attacker_honor));
    // Three states: hidden when no revenge is offered and none was taken, clickable when one is
    // offered, and shown but disabled with the second text once revengeState is not 0.
    const bool avenged = log.revengeState != 0;
    SetShown(_btnFC, log.revenge || avenged);
    if (eng::Button* fc = _btnFC.get()) {
        fc->SetInteractable(!avenged);
    }
    SetText(_txtFC.get(), Localization::GetText(avenged ? "btn_revenge2" : "btn_revenge"));
}

void UILogsItem::UpdateDefender() {
    const CJsonBattleLog& log = *_config;
    SetText(_txtServerAndName.get(), log.defender_name);
    SetShown(_imgUnionIcon, log.defender_union_flag != 0);
    if (log.defender_union_flag != 0) {
        ImageRefHelperExt::SetSpriteDynamic(_imgUnionIcon.get(), "u_f" + std::to_string(log.defender_union_flag));
    }
    SetText(_txtUnionName.get(), log.defender_union_name);
    SetText(_txtHonor.get(), std::to_string(log.defender_honor));
    // Has to be hidden explicitly, since the same row may have shown an attack on the player
    // before.
    SetShown(_btnFC, false);
}

// True when sharing is allowed now. Nothing is written here, so it may be called for every row on
// every fill.
bool UILogsItem::CheckShareTime(bool showTip) {
    const std::string stored = eng::LocalSettings::Get().GetString(kShareTimeKey, "0");
    int64_t last = 0;
    const char* end = stored.data() + stored.size();
    const auto [stop, ec] = std::from_chars(stored.data(), end, last);
    // The whole text has to be a number: for "12x" from_chars succeeds and stores 12, but stops
    // before the end. That is why `last` is set back to 0 below.
    if (ec != std::errc() || stop != end) {
        // A stored text that is not a number blocks nothing; it is told once, not on every row.
        ShareTimeWarning& warned = eng::Global<ShareTimeWarning>();
        // The remembered text is shared by all rows, so a list full of rows logs one warning, and
        // a different bad text is reported again.
        if (warned.text != stored) {
            warned.text = stored;
            eng::Logger::Write(eng::LogType::Warning,
                               std::string("report sharing: \"") + kShareTimeKey + "\" is not a number; read as 0");
        }
        last = 0;
    }
    // 0 stands for no share on record and skips the cooldown.
    if (last == 0) {
        return true;
    }
    const int64_t now = Utility::GetServerTime();
    const int64_t allowed = last + kShareCooldown;
    if (now >= allowed) {
        return true;
    }
    if (showTip) {
        // Limited to INT32_MAX before the cast, because a stored time far in the future would not
        // fit into 32 bits.
        const auto left = static_cast<int32_t>(std::min<int64_t>(allowed - now, INT32_MAX));
        UIPopupTips::Show(Localization::GetText("video_share_time", Utility::ToDHM(left)));
    }
    return false;
}

void UILogsItem::OnClickShare() {
    if (!_config) {
        return;
    }
    // Membership is tested before the cooldown, so a player without an alliance gets that tip and
    // not a waiting time that would not help.
    if (!SelfPlayerInfo::Instance()->GetPlayerInfo().IsInUnion()) {
        UIPopupTips::ShowLocalized("video_share");
        return;
    }
    if (!CheckShareTime(true)) {
        return;
    }
    if (CUIManager* dialogs = CUIManager::Current()) {
        dialogs->OpenUI<UIShareLogDialog>(std::make_shared<UIContex>(std::any(ShareLogDialogData(_config->id))));
    }
}

void UILogsItem::OnClickFC() {
    // _config is tested first, so an unfilled row does not use up the gate. The key is a fixed
    // string, which makes all rows share one gate: quick clicks on two rows count as repeats.
    if (!_config || !OperateCD::IsOperate("__OnClickFC__", 500)) {
        return;
    }
    // Id and report are copied because the callback may run after a confirmation, when this row
    // could already show another report or be gone.
    const int64_t attacker = _config->attacker_id;
    const std::string reportId = _config->id;
    CheckProtection([attacker, reportId] {
        BattleMgr::Instance()->ReqEnterBattle(attacker, EBattleGroupType::BattleGroupHonor, false, reportId, 0, 0);
    });
}

void UILogsItem::OnClickEmpty() {
    CEvent::LogShowPopMenu e;
    e.index = _index;
    // The mail dialog places its menu relative to this position.
    e.position = GameObject().transform().position();
    CEventManager::FireEvent(EventSender(this), e);
}

void UILogsItem::OnClickReplay() {
    if (_config && OperateCD::IsOperate("__OnClickReplay__", 500)) {
        BattleMgr::Instance()->ReqEnterPlayback(_config->replayUrl);
    }
}

}  // namespace wendle
