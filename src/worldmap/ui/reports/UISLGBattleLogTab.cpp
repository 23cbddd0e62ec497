// The report inbox's list cell: what it shows of a report, its selection and its click.
#include "worldmap/ui/reports/UISLGBattleLogTab.h"

#include "engine/scene/SceneObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiFields.h"
#include "engine/ui/UiTypeTable.h"
#include "ui/common/widgets/GrayGraphics.h"
#include "ui/framework/ImageRefHelperExt.h"
#include "ui/shared/RedDotCom.h"
#include "ui/shared/WidgetShow.h"
#include "util/time/UtilityTime.h"
#include "worldmap/reports/SlgBattleLogData.h"
#include "worldmap/reports/SlgBattleLogMgr.h"
#include "worldmap/ui/reports/UISLGBattleLog.h"

namespace wendle {
namespace {

// Fills one list cell from a report and passes its clicks on to the open inbox. Show looks the
// report up through the manager, keeps it as shared state, writes the texts and icon, then runs
// the reward and badge steps, which read that kept report. The selected background is set apart
// from this by SetSelect, which compares against the position stored by Show, so Show has to come
// first.
void RegisterType(eng::UiTypeTable& table) {
    using namespace eng::fields;
    using T = UISLGBattleLogTab;
    table.Register<T>("UISLGBattleLogTab",
                      {SpriteName<T>(
                           "ActiveSprite", [](const T& t) { return t.ActiveSprite; },
                           [](T& t, eng::SpritePtr s) { t.ActiveSprite = std::move(s); }),
                       SpriteName<T>(
                           "DeactiveSprite", [](const T& t) { return t.DeactiveSprite; },
                           [](T& t, eng::SpritePtr s) { t.DeactiveSprite = std::move(s); }),
                       MemberComponentRef<eng::Image, &T::_imgSelect>("_imgSelect", "Image"),
                       MemberComponentRef<eng::Image, &T::_imgTypeIcon>("_imgTypeIcon", "Image"),
                       MemberComponentRef<eng::Text, &T::_txtTitle>("_txtTitle", "Text"),
                       MemberComponentRef<eng::Text, &T::_txtContent>("_txtContent", "Text"),
                       MemberComponentRef<eng::Text, &T::_txtTime>("_txtTime", "Text"),
                       MemberComponentRef<GrayGraphics, &T::_grayReward>("_grayReward", "GrayGraphics"),
                       MemberComponentRef<RedDotCom, &T::_redDot>("_redDot", "RedDotCom")});
}

// The flag exists only so that its initialiser runs during static initialisation and hands over
// the registration function; nothing reads its value.
[[maybe_unused]] const bool kShipped = [] {
    eng::UiTypeTable::Ship(&RegisterType);
    return true;
}();

struct TabLogClickSlot {
    eng::Ref<UISLGBattleLog> owner;  ///< the open inbox
};

}  // namespace

// One slot serves all cells, and they read it at click time, so a new owner takes effect at once
// for cells already built.
void UISLGBattleLogTab::SetTabLogClick(UISLGBattleLog* owner) { eng::Global<TabLogClickSlot>().owner = owner; }

UISLGBattleLog* UISLGBattleLogTab::TabLogClick() { return eng::Global<TabLogClickSlot>().owner.get(); }

void UISLGBattleLogTab::InitBase() {
    if (auto* button = GetComponent<eng::Button>()) {
        // Clearing first keeps a single handler when InitBase runs again on the same cell;
        // otherwise one click would be reported twice.
        button->onClick.RemoveAllListeners();
        button->onClick.AddListener(eng::Delegate<void()>(this, &UISLGBattleLogTab::OnClickLog));
    }
}

void UISLGBattleLogTab::Show(int32_t idx, int32_t tabIdx) {
    _tabIdx = tabIdx;
    _showData = SlgBattleLogMgr::Instance()->GetReport(idx);
    // Position and report are already replaced here, so for a missing report the old texts stay,
    // yet LogUuid gives −1 and clicks are ignored.
    if (!_showData) {
        return;
    }
    ImageRefHelperExt::SetSpriteDynamic(_imgTypeIcon.get(), _showData->Icon(), SlgBattleLogData::IconRoot());
    widget_show::SetText(_txtTitle.get(), _showData->Title());
    widget_show::SetText(_txtContent.get(), _showData->Content());
    // Gathering reports get an empty time line; the others show their time converted from UTC.
    widget_show::SetText(_txtTime.get(), _showData->LogType() == ESlgBattleLogType::Collect
                                             ? std::string()
                                             : Utility::UtcToAllDay(_showData->Time(), true));
    SetRewardState();
    RefreshRedDot();
}

void UISLGBattleLogTab::SetRewardState() {
    const bool shown = _showData && _showData->IsHaveReward();
    widget_show::SetShown(_grayReward.get(), shown);
    // The grey state is set only on a marker being shown, which also guarantees that the report is
    // not null here.
    if (shown && _grayReward) {
        _grayReward->SetGray(_showData->IsGotReward());
    }
}

void UISLGBattleLogTab::RefreshRedDot() {
    // On an inactive cell the badge keeps its former state, even when called from Show, so call
    // this again once the cell is active.
    if (!GameObject().ActiveInHierarchy() || !_redDot) {
        return;
    }
    _redDot->SetRedDotInfo(_showData && _showData->IsHaveRedDot() ? 1 : 0);
}

void UISLGBattleLogTab::SetSelect(int32_t tabIdx) {
    if (eng::Image* background = _imgSelect.get()) {
        // With the cell at position 3, SetSelect(3) gives the active sprite and SetSelect(4) the
        // other.
        background->SetSprite(tabIdx == _tabIdx ? ActiveSprite : DeactiveSprite);
    }
}

int64_t UISLGBattleLogTab::LogUuid() const { return _showData ? _showData->UUID() : -1; }

void UISLGBattleLogTab::OnClickLog() {
    UISLGBattleLog* owner = TabLogClick();
    if (_showData && owner) {
        // The inbox receives the list position, not the manager index that Show was given.
        owner->OnTabLogClick(_tabIdx);
    }
}

}  // namespace wendle
