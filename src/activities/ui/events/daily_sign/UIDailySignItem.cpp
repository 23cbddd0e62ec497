// The cells of the monthly sign-in calendar: a day and a cumulative reward.
#include "activities/ui/events/daily_sign/UIDailySignItem.h"

#include <string>
#include <utility>
#include <vector>

#include "activities/DailySignMgr.h"
#include "activities/ui/events/daily_sign/UIDailySignPointItem.h"
#include "config/items/JCItemData.gen.h"
#include "config/tables/PassTables.gen.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiFields.h"
#include "engine/ui/UiTypeTable.h"
#include "ui/common/localization/Localization.h"
#include "ui/shared/UIPropItem.h"
#include "ui/shared/WidgetShow.h"

namespace wendle {
namespace {

/// The widgets both cells have.
std::vector<eng::UiField> CellFields() {
    using namespace eng::fields;
    using D = UIDailySignItem;
    // The list is written once for both cell types. The point cell derives from the day cell, so
    // pointers to the day cell's members also fit it, and a widget added here appears in both
    // layouts.
    return {MemberComponentRef<UIPropItem, &D::_propItem>("_propItem", "UIPropItem"),
            MemberComponentRef<eng::Image, &D::_imgDoneMask>("_imgDoneMask", "Image"),
            MemberComponentRef<eng::Image, &D::_imgDone>("_imgDone", "Image"),
            MemberComponentRef<eng::Image, &D::_imgAgain>("_imgAgain", "Image"),
            MemberComponentRef<eng::Text, &D::_txtRepair>("_txtRepair", "Text"),
            MemberComponentRef<eng::Button, &D::_btnSign>("_btnSign", "Button")};
}

void RegisterFields(eng::UiTypeTable& table) {
    using namespace eng::fields;
    using P = UIDailySignPointItem;
    table.Register<UIDailySignItem>("UIDailySignItem", CellFields());
    // The point cell's table is a fresh copy of the shared fields with its number text appended,
    // so its registration doesn't depend on the day cell's.
    std::vector<eng::UiField> point = CellFields();
    point.push_back(MemberComponentRef<eng::Text, &P::_txtNumber>("_txtNumber", "Text"));
    table.Register<P>("UIDailySignPointItem", std::move(point));
}

// Initialising this constant hands the registration function to the type table at static
// initialisation, so no screen has to call it. Nothing reads the value itself, hence the
// attribute.
[[maybe_unused]] const bool kShipped = [] {
    eng::UiTypeTable::Ship(&RegisterFields);
    return true;
}();

using widget_show::SetShown;

/// The first reward of a list, or null.
const JCItemData* First(const std::vector<JCItemData>& rewards) { return rewards.empty() ? nullptr : &rewards.front(); }

/// Shows `reward` on the cell's item with its description pop-up and the quality frame off.
void ShowReward(UIPropItem* item, const JCItemData* reward) {
    // With an empty reward list the item keeps whatever it showed before; it is neither cleared
    // nor hidden.
    if (!item || !reward) {
        return;
    }
    // The item is given a clone, so the reward held in the shared month row is not the object
    // passed on.
    JCItemData copy = reward->Clone();
    item->Show(copy);
    item->SetDescEnable(true);
    // This is only a starting value: `ShowState` sets the frame again from the state, so it has to
    // run after this function.
    item->SetQualityFrame(false);
}

}  // namespace

void UIDailySignItem::Awake() {
    if (eng::Button* b = _btnSign.get()) {
        b->onClick.AddListener([this] { OnClickSign(); });
    }
    // The point cell's `Awake` also runs this body, and the cast keeps the re-sign label off it.
    // The button listener above needs no such test, because `OnClickSign` is virtual and reaches
    // the cell's own version.
    if (eng::Text* t = _txtRepair.get(); t && !dynamic_cast<UIDailySignPointItem*>(this)) {
        t->SetText(Localization::GetText("newyear_login_6"));
    }
}

void UIDailySignItem::SetConfig(const JCMonthLoginData* row, int32_t today) {
    _config = row;
    // The call is virtual, so one `SetConfig` draws a day cell by its sign state and a point cell
    // by its cumulative state.
    OnUpdateUI(today);
}

bool UIDailySignItem::Drawn(int32_t state) {
    const bool doubled = DailySignMgr::IsDouble();
    // The double is compared besides the state because it changes the picture on its own: a cell
    // in Sign1 swaps its dimming mask for the quality frame once the double is bought, though its
    // state stays Sign1. The first draw always passes, since `drawnRow_` starts null and callers
    // have already ruled out a null row.
    if (drawnRow_ == _config && drawnState_ == state && drawnDouble_ == doubled) {
        return true;
    }
    // The new values are noted before anything is drawn, so a caller that gets false must go on to
    // draw the cell; the next call with the same values returns true.
    drawnRow_ = _config;
    drawnState_ = state;
    drawnDouble_ = doubled;
    return false;
}

void UIDailySignItem::ShowState(int32_t state, bool repairShown) {
    // Everything is hidden first, so each case below names only what it shows and no mark of an
    // earlier state stays on.
    SetShown(_imgDoneMask, false);
    SetShown(_imgAgain, false);
    SetShown(_imgDone, false);
    SetShown(_txtRepair, false);
    SetShown(_btnSign, false);
    bool frame = false;
    switch (static_cast<ESignState>(state)) {
        case ESignState::UnSign:
            SetShown(_btnSign, true);
            frame = true;
            break;
        case ESignState::Sign1:
            // In Sign1 the button and the "again" mark show either way. With the double bought the
            // reward is framed as ready to take; without it the reward stays dimmed, and a press
            // leads to buying the double.
            if (DailySignMgr::IsDouble()) {
                frame = true;
            } else {
                SetShown(_imgDoneMask, true);
            }
            SetShown(_imgAgain, true);
            SetShown(_btnSign, true);
            break;
        case ESignState::Sign2:
            SetShown(_imgDoneMask, true);
            SetShown(_imgDone, true);
            break;
        case ESignState::RepairSign:
            // Point cells pass false, so for them this state looks like NotYet: no mark, no button
            // and no frame.
            if (repairShown) {
                SetShown(_imgDoneMask, true);
                SetShown(_txtRepair, true);
                SetShown(_btnSign, true);
            }
            break;
        case ESignState::NotYet:
        case ESignState::Unknown:
            break;
    }
    if (UIPropItem* item = _propItem.get()) {
        item->SetQualityFrame(frame);
    }
}

void UIDailySignItem::OnUpdateUI(int32_t today) {
    if (!_config) {
        return;
    }
    const auto state = static_cast<int32_t>(DailySignMgr::GetSignState(_config->day, today));
    if (Drawn(state)) {
        return;
    }
    // Reward first, state second: `ShowReward` turns the quality frame off and `ShowState` then
    // decides it.
    ShowReward(_propItem.get(), First(_config->reward));
    ShowState(state, true);
}

void UIDailySignItem::OnClickSign() {
    if (!_config) {
        return;
    }
    DailySignMgr* mgr = DailySignMgr::Instance();
    const int32_t day = _config->day;
    // The state is asked for again at the click instead of taken from `drawnState_`, so the action
    // follows the current state even if the cell has not been redrawn since.
    switch (DailySignMgr::GetSignState(day)) {
        case ESignState::RepairSign:
            mgr->OnRepairSign(day, 1);
            break;
        case ESignState::Sign1:
            if (DailySignMgr::IsDouble()) {
                mgr->ReqDailySign(day, DailySignMgr::kTypeSign);
            } else {
                mgr->OnBuyDouble();
            }
            break;
        case ESignState::UnSign:
            // A first sign sends 0 in place of the cell's day, while the double above sends the
            // day itself.
            mgr->ReqDailySign(0, DailySignMgr::kTypeSign);
            break;
        // Sign2, NotYet and Unknown send nothing. `ShowState` hides the button for them, so this
        // matters when the state has changed since the last draw.
        default:
            break;
    }
}

void UIDailySignPointItem::Awake() { UIDailySignItem::Awake(); }

void UIDailySignPointItem::OnUpdateUI(int32_t today) {
    if (!_config) {
        return;
    }
    // Here the row's `day` is a number of signed days, not a date, so it goes to `GetPointState`
    // and is also the number printed on the cell.
    const auto state = static_cast<int32_t>(DailySignMgr::GetPointState(_config->day, today));
    if (Drawn(state)) {
        return;
    }
    ShowReward(_propItem.get(), First(_config->extra_reward));
    if (eng::Text* t = _txtNumber.get()) {
        t->SetText(std::to_string(_config->day));
    }
    // A cumulative reward has no re-sign: its state 3 shows nothing more.
    ShowState(state, false);
}

void UIDailySignPointItem::OnClickSign() {
    if (!_config) {
        return;
    }
    DailySignMgr* mgr = DailySignMgr::Instance();
    const int32_t day = _config->day;
    // Unlike a day cell, both claims send the row's `day` with the point type, and RepairSign
    // falls to the default because a cumulative reward can't be re-signed.
    switch (DailySignMgr::GetPointState(day)) {
        case ESignState::UnSign:
            mgr->ReqDailySign(day, DailySignMgr::kTypePoint);
            break;
        case ESignState::Sign1:
            if (DailySignMgr::IsDouble()) {
                mgr->ReqDailySign(day, DailySignMgr::kTypePoint);
            } else {
                mgr->OnBuyDouble();
            }
            break;
        default:
            break;
    }
}

}  // namespace wendle
