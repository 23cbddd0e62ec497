// The returning player's sign-in page.
#include "activities/ui/events/returning/UIRTDailySign.h"

#include <string>

#include "activities/ActivitySignMgr.h"
#include "activities/ui/events/common/RewardFlyOut.h"
#include "activities/ui/events/returning/UISignItemNew.h"
#include "config/tables/PassTables.gen.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"
#include "engine/ui/Button.h"
#include "engine/ui/UiFields.h"
#include "engine/ui/UiTypeTable.h"
#include "events/catalog/ActivityEvents.gen.h"
#include "events/catalog/PlayerDataEvents.gen.h"
#include "events/CEventManager.h"
#include "ui/common/widgets/GrayGraphics.h"
#include "util/log/DebugLogger.h"

namespace wendle {
namespace {

using T = UIRTDailySign;

void RegisterFields(eng::UiTypeTable& table) {
    using namespace eng::fields;
    table.Register<T>("UIRTDailySign", {MemberComponentRef<eng::Button, &T::_btnGot>("_btnGot", "Button"),
                                        MemberRefList<UISignItemNew, &T::_signItems>("_signItems")});
}

[[maybe_unused]] const bool kShipped = [] {
    eng::UiTypeTable::Ship(&RegisterFields);
    return true;
}();

// Gives "sign_20402", the player variable whose update makes the page redraw.
const std::string kSignVar = "sign_" + std::to_string(UIRTDailySign::kGroup);

}  // namespace

// Without the button neither the grey effect nor the click is set up; `_btnGray` stays null, so
// `UpdateUI` skips the greying and `FinalGreyed` answers false.
void UIRTDailySign::Awake() {
    eng::Button* got = _btnGot.get();
    if (!got) {
        return;
    }
    GrayGraphics* gray = got->GameObject().GetComponent<GrayGraphics>();
    // Reuses an effect the layout already put on the button and adds one only when there is none.
    _btnGray = gray ? gray : got->GameObject().AddComponent<GrayGraphics>();
    got->onClick.AddListener([this] { OnFinalGotClick(); });
}

// Registers its three handlers under `this` before the first draw. A sign-in request does not
// touch the cells itself; they are redrawn when the player variables arrive.
void UIRTDailySign::OnShow() {
    CEventManager::RegEventHandler<CEvent::ActivitySignSuccess>(
        this, [this](const EventSender&, const CEvent::ActivitySignSuccess& e) {
            if (e.rewards) {
                const eng::Vector3 at = transform().position();
                RewardFlyOut::Play(*e.rewards, {at.x, at.y});
            }
        });
    CEventManager::RegEventHandler<CEvent::PlayerVarUpdateEnd>(
        this, [this](const EventSender&, const CEvent::PlayerVarUpdateEnd& e) {
            if (e.update && e.update->Find(kSignVar)) {
                UpdateUI();
            }
            // Outside the check above, so the badges are refreshed after every variable update,
            // not just one of this group's sign-in.
            CEventManager::FireEvent(EventSender(), CEvent::RefreshReturningDot());
        });
    CEventManager::RegEventHandler<CEvent::RTDailySignClick>(
        this, [](const EventSender&, const CEvent::RTDailySignClick& e) {
            // The state is worked out again at the click for the clicked day, so a cell already
            // signed or not yet open sends nothing.
            if (e.data && ActivitySignMgr::GetReturnSignState(*e.data, e.dayCnt) == ESignState::UnSign) {
                ActivitySignMgr::Instance()->ReqDailySign(e.data->group, 0, ActivitySignMgr::kTypeSign);
            }
        });
    UpdateUI();
}

// Fetches the rows anew, then fills the cells. Both error paths still reach the button below; with
// no rows `FinalRows` is empty and the button turns grey.
void UIRTDailySign::UpdateUI() {
    _loginConfig = ActivitySignMgr::Instance()->GetDataFromGroup(kGroup);
    if (_loginConfig.empty()) {
        DebugLogger::LogError("+++Error获取配置失败");
    } else if (_loginConfig.size() != _signItems.size()) {
        // One index runs over both lists, so unequal lengths must not enter the loop.
        DebugLogger::LogError("ui项和数据项数量不一致");
    } else {
        for (size_t i = 0; i < _signItems.size(); ++i) {
            if (UISignItemNew* cell = _signItems[i].get()) {
                // Cells count days from 1: index 0 is day 1, index 6 is day 7.
                cell->UpdateUI(_loginConfig[i], static_cast<int32_t>(i) + 1);
            }
        }
    }
    if (GrayGraphics* gray = _btnGray.get()) {
        gray->SetGray(FinalRows().empty());
    }
}

std::vector<const JCNormalLoginData*> UIRTDailySign::FinalRows() const {
    std::vector<const JCNormalLoginData*> rows;
    // The last day is the number of rows, not the highest `day` found: seven rows make it 7. This
    // holds only while the days run from 1 without gaps.
    const auto last = static_cast<int64_t>(_loginConfig.size());
    for (const JCNormalLoginData* row : _loginConfig) {
        if (row && row->day == last && ActivitySignMgr::GetReturnSignState(*row, row->day) == ESignState::UnSign) {
            rows.push_back(row);
        }
    }
    return rows;
}

// Reads the state the effect was last given; it does not look at the sign-in state again.
bool UIRTDailySign::FinalGreyed() const {
    const GrayGraphics* gray = _btnGray.get();
    return gray && gray->IsGray();
}

void UIRTDailySign::OnFinalGotClick() {
    // Only the final rows signable now are sent, so a greyed-out button sends nothing.
    for (const JCNormalLoginData* row : FinalRows()) {
        ActivitySignMgr::Instance()->ReqDailySign(row->group, 0, ActivitySignMgr::kTypeSign);
    }
}

}  // namespace wendle
