// The ranking activity's left side.
#include "activities/ui/onrank/UIOnRankActivityLeftPanel.h"

#include <algorithm>
#include <limits>

#include "activities/ui/onrank/UIOnRankActivity.h"
#include "activities/ui/onrank/UIOnRankResultList.h"
#include "app/ports/DialogsPort.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiFields.h"
#include "engine/ui/UiTypeTable.h"
#include "events/catalog/ActivityEvents.gen.h"
#include "events/CEventManager.h"
#include "events/EventSender.h"
#include "player/RankMgr.h"
#include "ui/common/localization/Localization.h"
#include "ui/framework/ImageRefHelperExt.h"
#include "ui/framework/UINoticeDialog.h"
#include "ui/shared/WidgetShow.h"
#include "util/time/UtilityCountdown.h"
#include "util/time/UtilityTime.h"

namespace wendle {
namespace {

using T = UIOnRankActivityLeftPanel;

// Fills the dialog's left side from one data record and keeps its countdown running. UpdateUI
// writes the prize, the reward strip and the remaining time, then fires the event that the dialog
// waits for before it shows itself. The countdown works on a stored number of seconds, set from
// the server time and lowered by one on each tick, until the panel is disabled or updated again.
// The two buttons open the rules notice and the total ranking's result list.
void RegisterFields(eng::UiTypeTable& table) {
    using namespace eng::fields;
    table.Register<T>("UIOnRankActivityLeftPanel",
                      {MemberComponentRef<eng::Text, &T::_txtTitle1>("_txtTitle1", "Text"),
                       MemberComponentRef<eng::Button, &T::_btnTip>("_btnTip", "Button"),
                       MemberComponentRef<eng::Button, &T::_btnTotalRankList>("_btnTotalRankList", "Button"),
                       MemberComponentRef<eng::Image, &T::_imgAwardIcon>("_imgAwardIcon", "Image"),
                       MemberComponentRef<eng::Text, &T::_txtAwardName>("_txtAwardName", "Text"),
                       MemberComponentRef<eng::Text, &T::_txtAwardNameE>("_txtAwardNameE", "Text"),
                       MemberComponentRef<eng::Text, &T::_txtAllEndTime>("_txtAllEndTime", "Text"),
                       MemberObjectRef<&T::_goItem>("_goItem"), MemberObjectRef<&T::_content>("_content")});
}

// Runs the registration hand-over during static initialization; nothing reads the value.
[[maybe_unused]] const bool kShipped = [] {
    eng::UiTypeTable::Ship(&RegisterFields);
    return true;
}();

using widget_show::SetText;

}  // namespace

// Listeners are added here and not on enabling, so showing the panel again does not add them
// twice.
void T::Awake() {
    if (eng::Button* b = _btnTip.get()) {
        b->onClick.AddListener(eng::Delegate<void()>(this, &T::OnTipClick));
    }
    if (eng::Button* b = _btnTotalRankList.get()) {
        b->onClick.AddListener(eng::Delegate<void()>(this, &T::OnTotalRankClick));
    }
}

// The countdown's callback captures this panel, so it must not run on while the panel is disabled.
// Enabling alone does not restart it; the next UpdateUI does.
void T::OnDisable() {
    countdown_.Stop();
    _awardList.clear();
}

void T::UpdateUI(const LeftPanelDisplayData& data) {
    SetText(_txtAwardName, data.AwardName);
    SetText(_txtAwardNameE, data.AwardName);
    if (eng::Image* icon = _imgAwardIcon.get()) {
        ImageRefHelperExt::SetSpriteDynamic(icon, data.AwardIcon, data.AwardIconRootPath, false, 1);
    }
    UpdateAwardList(data.ItemList);
    UpdateRemainTime(data.EndTime);
    CEventManager::FireEvent(EventSender(this), CEvent::LoadLeftPanelFinish{});
}

void T::UpdateAwardList(const std::vector<JCItemData>& dataItemList) {
    onrank::FillAwardStrip(_goItem.get(), _content.get(), _awardList, dataItemList);
}

// Stops the earlier countdown first, so two never lower the same number. An end of 1000 at server
// time 940 leaves 60 seconds. An end of 0, which the dialog passes when the stage's row is
// missing, gives a negative rest and shows the text without a countdown.
void T::UpdateRemainTime(int64_t dataEndTime) {
    countdown_.Stop();
    _remainTime = dataEndTime - Utility::GetServerTime();
    if (_remainTime < 1) {
        SetText(_txtAllEndTime, Localization::GetText("onRankTip_18"));
        return;
    }
    countdown_.Start([this] { OnUpdateEndTime(); });
}

void T::OnUpdateEndTime() {
    // The clock is not read again, so the value is right only with one tick per second: 60 shows
    // as 59 after the first tick, and a rest of 1 drops to 0 and switches to the closing text.
    _remainTime -= 1;
    if (_remainTime < 1) {
        SetText(_txtAllEndTime, Localization::GetText("onRankTip_1"));
        return;
    }
    // The rest is 64-bit and ToDHM is given 32 bits, so larger values are capped at 2147483647
    // instead of wrapping to a negative time.
    SetText(_txtAllEndTime,
            Utility::ToDHM(static_cast<int32_t>(std::min<int64_t>(_remainTime, std::numeric_limits<int32_t>::max()))));
}

void T::OnTipClick() {
    DialogContext ctx;
    ctx.customContex = NoticeDialogData(Localization::GetText("onRankTip_19"), Localization::GetText("onRankTip_20"));
    DialogsPort::Current()->OpenUI("UINoticeDialog", &ctx, false);
}

// Passes the total ranking's type fitted to the server form together with the final stage's id: 19
// with 3206, or 39 with 3211. An empty id list would give 0, as back() must not be called on it.
void T::OnTotalRankClick() {
    const auto ids = UIOnRankActivity::StageActivityID();
    DialogContext ctx;
    ctx.customContex = UIOnRankResultList::RankModelArguments{
        UIOnRankActivity::FitRankType(ERankType::RANK_TYPE_TOPRANK), ids.empty() ? 0 : ids.back()};
    DialogsPort::Current()->OpenUI("UIOnRankResultList", &ctx, true);
}

}  // namespace wendle
