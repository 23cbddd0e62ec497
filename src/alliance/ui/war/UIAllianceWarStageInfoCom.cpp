// The stage header: its keys by stage, its texts, its unclamped one-second countdown and its two buttons.
#include "alliance/ui/war/UIAllianceWarStageInfoCom.h"

#include <algorithm>
#include <limits>
#include <memory>
#include <span>

#include "alliance/AllianceWarMgr.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiFields.h"
#include "engine/ui/UiTypeTable.h"
#include "ui/common/localization/Localization.h"
#include "ui/framework/CUIManager.h"
#include "util/text/CompositeFormat.h"
#include "util/time/UtilityCountdown.h"

namespace wendle {
namespace {

using T = UIAllianceWarStageInfoCom;

// Drives the header that the stage panels share. Show reads the current stage from the manager,
// looks up its two text keys and starts a countdown from the remaining time; after that Tick runs
// on the repeating invoke and does not ask the manager again. The countdown ends when the
// component is disabled, and the next Show starts it afresh. The two buttons are wired once in
// Awake and open their screens through the UI manager.
void RegisterFields(eng::UiTypeTable& table) {
    using namespace eng::fields;
    table.Register<T>("UIAllianceWarStageInfoCom",
                      {
                          MemberComponentRef<eng::Text, &T::_txtStageName>("_txtStageName", "Text"),
                          MemberComponentRef<eng::Text, &T::_txtTime>("_txtTime", "Text"),
                          MemberComponentRef<eng::Text, &T::_txtTimeTip>("_txtTimeTip", "Text"),
                          MemberComponentRef<eng::Button, &T::_btnDesc>("_btnDesc", "Button"),
                          MemberComponentRef<eng::Button, &T::_btnShop>("_btnShop", "Button"),
                      });
}

// Initialising this constant hands RegisterFields to the type table during static initialisation,
// so no other code in this file has to call it.
[[maybe_unused]] const bool kShipped = [] {
    eng::UiTypeTable::Ship(&RegisterFields);
    return true;
}();

// With no current UI manager the click does nothing.
void Open(const char* name, bool wait) {
    if (CUIManager* mgr = CUIManager::Current()) {
        mgr->OpenUI(name, nullptr, wait);
    }
}

}  // namespace

UIAllianceWarStageInfoCom::UIAllianceWarStageInfoCom()
    : _stageInfo{{EAllianceWarState::Join, {"ui_alliance_war_13", "ui_alliance_war_19"}},
                 {EAllianceWarState::Prepare, {"ui_alliance_war_14", "ui_alliance_war_20"}},
                 {EAllianceWarState::Match, {"ui_alliance_war_15", "ui_alliance_war_21"}},
                 {EAllianceWarState::BattlePrepare, {"ui_alliance_war_16", "ui_alliance_war_22"}},
                 {EAllianceWarState::Battle, {"ui_alliance_war_17", "ui_alliance_war_23"}},
                 {EAllianceWarState::End, {"ui_alliance_war_18", "ui_alliance_war_24"}},
                 {EAllianceWarState::ActivityEnd, {"ui_alliance_war_100", "ui_alliance_war_101"}}} {}

void UIAllianceWarStageInfoCom::Awake() {
    if (_btnDesc) {
        // Clearing first leaves exactly one listener, so one click opens the screen once.
        _btnDesc->onClick.RemoveAllListeners();
        _btnDesc->onClick.AddListener([] { Open("UIAllianceWarDesc", true); });
    }
    if (_btnShop) {
        _btnShop->onClick.RemoveAllListeners();
        _btnShop->onClick.AddListener([] { Open("UIAllianceWarStorage", false); });
    }
    _allianceWarMgr = AllianceWarMgr::Instance();
}

void UIAllianceWarStageInfoCom::OnDisable() { CancelInvoke(&UIAllianceWarStageInfoCom::Tick); }

void UIAllianceWarStageInfoCom::Show() {
    // Fetched again here, so Show does not depend on Awake having run first.
    _allianceWarMgr = AllianceWarMgr::Instance();
    _curState = _allianceWarMgr->AllianceWarState();
    SetStageInfo();
    SetTime();
}

void UIAllianceWarStageInfoCom::SetStageInfo() {
    const auto it = _stageInfo.find(_curState);
    // A stage without an entry, such as Close, gets empty keys, so the previous stage's name and
    // tip are not looked up again. Using find also keeps the map from gaining entries.
    _curStageInfo = it == _stageInfo.end() ? StageData{} : it->second;
    if (_txtStageName) {
        _txtStageName->SetText(Localization::GetText(_curStageInfo.name));
    }
    if (_txtTimeTip) {
        _txtTimeTip->SetText(Localization::GetText(_curStageInfo.timeTip));
    }
}

void UIAllianceWarStageInfoCom::SetTime() {
    if (_txtTime) {
        _txtTime->SetText("");
    }
    // The manager's count is 64-bit; a countdown beyond 68 years is shown as the longest one.
    const int64_t left = AllianceWarMgr::Instance()->GetStageRemainingTime();
    // Limiting before the cast avoids a wrapped value: 3,000,000,000 seconds becomes 2,147,483,647
    // and not a negative number.
    SetTime(static_cast<int32_t>(std::min<int64_t>(left, std::numeric_limits<int32_t>::max())));
}

void UIAllianceWarStageInfoCom::SetTime(int32_t time) {
    _remainTime = time;
    // The direct call shows the full time without a one-second wait. From 90, this tick shows 90
    // and stores 89, and the first repeated tick shows 89 a second later.
    Tick();
    // Without the cancel, a second Show would leave two schedules running and the time would fall
    // by two each second.
    CancelInvoke(&UIAllianceWarStageInfoCom::Tick);
    InvokeRepeating(&UIAllianceWarStageInfoCom::Tick, 1, 1);
}

void UIAllianceWarStageInfoCom::Tick() {
    if (_txtTime) {
        const std::string left = Utility::ToDHM(_remainTime);
        const text::FormatArg args[] = {text::FormatArg(left)};
        _txtTime->SetText(Localization::GetText("ui_alliance_war_8", std::span<const text::FormatArg>(args)));
    }
    // Not clamped: past the end the duration text is empty until the next stage arrives.
    if (_remainTime > std::numeric_limits<int32_t>::min()) {
        --_remainTime;
    }
}

}  // namespace wendle
