// The collect-symbol dialog's centre page: its layout fields, its texts, the draw checks and its buttons.
#include "activities/ui/events/collect_symbol/UICollectSymbolCenter.h"

#include <string>

#include "activities/CollectSymbolMgr.h"
#include "app/ports/DialogsPort.h"
#include "config/ConfigHelper.h"
#include "config/tables/JCNormal.gen.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiFields.h"
#include "engine/ui/UiTypeTable.h"
#include "ui/common/localization/Localization.h"
#include "ui/common/widgets/GrayGraphics.h"
#include "ui/framework/EMessageTipsStyle.h"
#include "ui/framework/UIPopupMessage.h"
#include "util/time/UtilityTime.h"

namespace wendle {
namespace {

using T = UICollectSymbolCenter;

// Shows the symbol counts and today's totals, and guards the draw request with two checks. Awake
// wires the buttons and reads the daily limits, so it has to run before UpdateUI for the totals to
// carry them. UpdateUI keeps copies of the counts and the activity; both checks read those copies,
// first to set the grey state and again when the draw button is clicked. The draw request and the
// badge state go through CollectSymbolMgr, while the other two buttons open dialogs through
// DialogsPort.
void RegisterFields(eng::UiTypeTable& table) {
    using namespace eng::fields;
    table.Register<T>("UICollectSymbolCenter",
                      {MemberComponentRef<eng::Button, &T::_btnReward>("_btnReward", "Button"),
                       MemberComponentRef<GrayGraphics, &T::_grayGraphics>("_grayGraphics", "GrayGraphics"),
                       MemberComponentRef<eng::Text, &T::_txtReward>("_txtReward", "Text"),
                       MemberComponentRef<eng::Button, &T::_btnSend>("_btnSend", "Button"),
                       MemberComponentRef<eng::Button, &T::_btnGot>("_btnGot", "Button"),
                       MemberComponentRef<eng::Text, &T::_txtRemainGetCnt>("_txtRemainGetCnt", "Text"),
                       MemberComponentRef<eng::Text, &T::_txtSymbol1Cnt>("_txtSymbol1Cnt", "Text"),
                       MemberComponentRef<eng::Text, &T::_txtSymbol2Cnt>("_txtSymbol2Cnt", "Text"),
                       MemberComponentRef<eng::Text, &T::_txtSymbol3Cnt>("_txtSymbol3Cnt", "Text"),
                       MemberComponentRef<eng::Text, &T::_txtSymbol4Cnt>("_txtSymbol4Cnt", "Text"),
                       MemberComponentRef<eng::Text, &T::_txtSendCnt>("_txtSendCnt", "Text"),
                       MemberComponentRef<eng::Text, &T::_txtGotCnt>("_txtGotCnt", "Text"),
                       MemberComponentRef<eng::Image, &T::_imgRedDot>("_imgRedDot", "Image")});
}

[[maybe_unused]] const bool kShipped = [] {
    eng::UiTypeTable::Ship(&RegisterFields);
    return true;
}();

void SetText(eng::Text* t, const std::string& s) {
    if (t) {
        t->SetText(s);
    }
}

void Error(const char* key) { UIPopupMessage::Show(Localization::GetText(key), EMessageTipsStyle::ERROR); }

}  // namespace

UICollectSymbolCenter::~UICollectSymbolCenter() = default;

void UICollectSymbolCenter::Awake() {
    if (eng::Button* b = _btnGot.get()) {
        b->onClick.AddListener([this] { OnGotClick(); });
    }
    if (eng::Button* b = _btnReward.get()) {
        b->onClick.AddListener([this] { OnRewardClick(); });
    }
    if (eng::Button* b = _btnSend.get()) {
        b->onClick.AddListener([this] { OnSendClick(); });
    }
    if (const std::shared_ptr<JCNormalData> normal = ConfigHelper::CfgNormalData()) {
        const std::vector<int32_t>& limits = normal->newYearCharacterGiveLimit;
        // The first entry is the sending limit and the second the receiving limit. A list that is
        // too short gives 0 for the missing one, and without the config record both keep their
        // initial 0.
        _sendLimitCnt = limits.size() > 0 ? limits[0] : 0;
        _gotLimitCnt = limits.size() > 1 ? limits[1] : 0;
    }
}

void UICollectSymbolCenter::UpdateUI(const CenterData& data, const JCActivityData& activity) {
    // Both copies are stored before anything else because UpdateRewardButtonStatus, called below,
    // reads them through the checks, and so does a later click.
    _data = data;
    _activityData = activity;
    SetText(_txtRemainGetCnt.get(), Localization::GetText("symbol_text_10", data.battleGotRemainCnt));
    SetText(_txtSymbol1Cnt.get(), Localization::GetText("symbol_text_6", data.symbol1Cnt));
    SetText(_txtSymbol2Cnt.get(), Localization::GetText("symbol_text_6", data.symbol2Cnt));
    SetText(_txtSymbol3Cnt.get(), Localization::GetText("symbol_text_6", data.symbol3Cnt));
    SetText(_txtSymbol4Cnt.get(), Localization::GetText("symbol_text_6", data.symbol4Cnt));
    // The limit after the slash is the one read in Awake, not a field of the passed data: 3 sent
    // with a limit of 10 reads "3/10".
    SetText(_txtSendCnt.get(), std::to_string(data.sendCnt) + "/" + std::to_string(_sendLimitCnt));
    SetText(_txtGotCnt.get(), std::to_string(data.gotCnt) + "/" + std::to_string(_gotLimitCnt));
    UpdateRewardButtonStatus();
    UpdateGotRedDot();
}

bool UICollectSymbolCenter::SymbolCntCheck() const {
    // Works on the counts of the last UpdateUI, so a symbol gained or spent since then counts only
    // after the next refresh.
    return _data.symbol1Cnt >= 1 && _data.symbol2Cnt >= 1 && _data.symbol3Cnt >= 1 && _data.symbol4Cnt >= 1;
}

bool UICollectSymbolCenter::TimeCheck() const {
    // Before the first UpdateUI there is no activity, and an activity with fewer than two
    // arguments has no window; both count as closed.
    if (!_activityData || _activityData->args.size() < 2) {
        return false;
    }
    const DateTime now = Utility::GetServerDateTime(true);
    // Seconds since midnight, the unit of both window ends: 10:30:15 becomes 10 * 3600 + 30 * 60 +
    // 15 = 37815. The start must not be greater than the end, since no time of day satisfies both
    // comparisons otherwise.
    const int32_t t = now.Hour() * 3600 + now.Minute() * 60 + now.Second();
    return _activityData->args[0] <= t && t <= _activityData->args[1];
}

void UICollectSymbolCenter::UpdateRewardButtonStatus() {
    // A snapshot: nothing here runs again when the window opens or closes, so the grey state stays
    // as it is until the next call. OnRewardClick therefore repeats both checks instead of relying
    // on it.
    const bool ready = SymbolCntCheck() && TimeCheck();
    if (ready) {
        SetText(_txtReward.get(), Localization::GetText("symbol_text_11"));
    }
    if (GrayGraphics* grey = _grayGraphics.get()) {
        grey->SetGray(!ready);
    }
}

void UICollectSymbolCenter::UpdateGotRedDot() {
    if (eng::Image* dot = _imgRedDot.get()) {
        // The state comes from the manager rather than from the stored data, so the badge can be
        // refreshed without a new UpdateUI.
        dot->GameObject().SetActive(CollectSymbolMgr::Instance()->CheckReceiveRedDot());
    }
}

void UICollectSymbolCenter::OnRewardClick() {
    // Missing symbols are reported before a closed window, so a player who fails both checks sees
    // only the first message. The time check reads the clock anew at the click.
    if (!SymbolCntCheck()) {
        Error("symbol_text_12");
    } else if (!TimeCheck()) {
        Error("symbol_text_13");
    } else {
        CollectSymbolMgr::Instance()->ReqSymbolLottery();
    }
}

void UICollectSymbolCenter::OnGotClick() { DialogsPort::Current()->OpenUI("UIGetSymbol", nullptr, true); }

void UICollectSymbolCenter::OnSendClick() { DialogsPort::Current()->OpenUI("UISendSymbol", nullptr, true); }

}  // namespace wendle
