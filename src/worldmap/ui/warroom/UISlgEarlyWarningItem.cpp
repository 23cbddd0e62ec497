// One early warning of the war room.
#include "worldmap/ui/warroom/UISlgEarlyWarningItem.h"

#include <algorithm>
#include <cstdint>
#include <string>
#include <utility>

#include "engine/scene/SceneObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiFields.h"
#include "engine/ui/UiTypeTable.h"
#include "ui/common/localization/Localization.h"
#include "ui/framework/CUIManager.h"
#include "ui/framework/ImageRefHelperExt.h"
#include "util/time/GameTimer.h"
#include "util/time/UtilityCountdown.h"
#include "worldmap/grid/SlgMapTileMgr.h"
#include "worldmap/grid/WorldMapRecords.h"
#include "worldmap/ui/march/UICommonPos.h"
#include "worldmap/ui/warroom/WarRoomWidgets.h"

namespace wendle {
namespace {

// Shows one incoming march as a list cell: who sends it, from where, at what target, and how long
// until it arrives. SetFillParam is the entry point; it rebuilds the texts through RefreshContent
// when the path's id changes, and restarts the countdown through RefreshState on each valid fill.
// The countdown timer calls RefreshRemainTime until no time is left. The timer is stopped as well
// when the cell is disabled or destroyed.
void RegisterFields(eng::UiTypeTable& table) {
    using namespace eng::fields;
    using T = UISlgEarlyWarningItem;
    eng::UiField skip = MemberComponentRef<eng::Button, &T::_btnSkip>("_btnSkip", "Button");
    // Marked optional, so a layout may leave the skip button out; Awake tests for it accordingly.
    skip.optional = true;
    table.Register<T>("UISlgEarlyWarningItem",
                      {MemberComponentRef<UICommonPos, &T::_startPos>("_startPos", "UICommonPos"),
                       MemberComponentRef<eng::Text, &T::_txtServer>("_txtServer", "Text"),
                       MemberComponentRef<eng::Text, &T::_txtUserName>("_txtUserName", "Text"),
                       MemberComponentRef<eng::Image, &T::_imgUnion>("_imgUnion", "Image"),
                       MemberComponentRef<eng::Text, &T::_txtUnion>("_txtUnion", "Text"),
                       MemberComponentRef<eng::Text, &T::_txtContent>("_txtContent", "Text"),
                       MemberComponentRef<UICommonPos, &T::_targetPos>("_targetPos", "UICommonPos"),
                       MemberComponentRef<eng::Text, &T::_txtRemainTime>("_txtRemainTime", "Text"), std::move(skip)});
}

// The initialiser runs during static initialisation and hands the field registration to the type
// table. The constant itself just carries that side effect.
[[maybe_unused]] const bool kShipped = [] {
    eng::UiTypeTable::Ship(&RegisterFields);
    return true;
}();

void SetText(eng::Text* t, const std::string& s) {
    if (t) {
        t->SetText(s);
    }
}

}  // namespace

std::vector<eng::WidgetRow> UISlgEarlyWarningItem::Widgets(const std::string& path) {
    using K = eng::WidgetKind;
    eng::WidgetRow cell{path, K::Registered, "UISlgEarlyWarningItem"};
    // Points the cell's button field at the child row returned beside it; the two paths have to
    // match for the field to be filled.
    cell.values = {{"_btnSkip", eng::LayoutValue::String(path + "/_btnSkip")}};
    return {std::move(cell), {path + "/_btnSkip", K::Btn, {}}};
}

void UISlgEarlyWarningItem::Awake() {
    if (eng::Button* skip = _btnSkip.get()) {
        // Clearing first leaves exactly one listener on the button, so one click makes one jump.
        skip->onClick.RemoveAllListeners();
        skip->onClick.AddListener([this] { OnClickSkip(); });
    }
}

void UISlgEarlyWarningItem::OnDisable() { StopTimer(); }

void UISlgEarlyWarningItem::OnDestroy() { StopTimer(); }

void UISlgEarlyWarningItem::StopTimer() {
    if (GameTimer* timer = timer_.get()) {
        timer->Stop();
    }
    // Dropping the handle makes a repeated call harmless, as when the cell is disabled and then
    // destroyed.
    timer_ = nullptr;
}

void UISlgEarlyWarningItem::SetFillParam(const AnyRef& param, int32_t index) {
    (void)index;
    const PathInfo* path = param.Get<PathInfo>();
    if (!path) {
        return;
    }
    // A refill with the same path id keeps the stored copy and the texts already built, and goes
    // straight to the countdown. A new id replaces the copy, which the later timer ticks and the
    // skip button work from.
    if (!_pathInfo || _pathInfo->Id != path->Id) {
        _pathInfo = *path;
        RefreshContent();
    }
    RefreshState();
}

void UISlgEarlyWarningItem::RefreshContent() {
    if (!_pathInfo) {
        return;
    }
    const PathInfo& path = *_pathInfo;
    const MarchingLineData* line = path.SvrData.get();
    if (UICommonPos* start = _startPos.get(); start && line) {
        start->ShowPos(static_cast<int>(line->start));
    }
    SlgMapTileMgr* map = SlgMapTileMgr::Instance();
    if (const std::shared_ptr<SlgPlayerInfo> attacker = map->GetSlgPlayerInfo(path.SourceId)) {
        SetText(_txtServer.get(), SlgMapTileMgr::GetServiceInfoName(attacker->serverId));
        SetText(_txtUserName.get(), attacker->name);
        const bool inAlliance = attacker->unionId > 0;
        // Icon and name are switched both ways, because the cell may have shown an attacker with
        // an alliance before and now show one without.
        warroom::SetShown(_imgUnion.get(), inAlliance);
        warroom::SetShown(_txtUnion.get(), inAlliance);
        if (inAlliance) {
            ImageRefHelperExt::SetSpriteDynamic(_imgUnion.get(), UnionIcon(*attacker));
            SetText(_txtUnion.get(), attacker->unionName);
        }
    }
    std::string target;
    const int32_t subType = map->GetTargetSubType(path.TargetId);
    // A negative sub type means the target is no resource tile, so no lookup is made and the
    // general target text is used. A resource without extra data yields an empty name.
    const JCSlgResourceData* resource = subType >= 0 ? map->GetSlgResourceData(subType) : nullptr;
    if (resource) {
        target = resource->extraData ? Localization::GetText(resource->extraData->name) : std::string();
    } else {
        target = Localization::GetText("slg_warning_06");
    }
    // Scouting and the other path styles use different sentences; the target's name is inserted
    // into either.
    SetText(_txtContent.get(),
            Localization::GetText(path.Style == PathType::Recon ? "slg_warning_01" : "slg_warning_02", target));
    if (UICommonPos* end = _targetPos.get(); end && line) {
        end->ShowPos(static_cast<int>(line->end));
    }
}

void UISlgEarlyWarningItem::RefreshState() {
    if (!_pathInfo) {
        return;
    }
    // The old timer goes first, so that repeated fills do not leave several timers running for one
    // cell. A path that has already arrived starts none.
    StopTimer();
    if (_pathInfo->PathTime() > 0) {
        timer_ = GameTimer::StartTimer(kTick, kTick, false, true, "UISlgEarlyWarningItem",
                                       [self = eng::Ref<UISlgEarlyWarningItem>(this)](GameTimer&) {
                                           // The callback holds a weak handle, so a tick that
                                           // comes after the cell is gone does nothing.
                                           if (self) {
                                               self->RefreshRemainTime();
                                           }
                                       });
    }
}

void UISlgEarlyWarningItem::RefreshRemainTime() {
    if (!_pathInfo) {
        return;
    }
    const int64_t left = _pathInfo->PathTime();
    // Capped before narrowing to 32 bits, so an extremely long time shows as the largest value
    // instead of wrapping.
    const auto shown = static_cast<int32_t>(std::min<int64_t>(left, INT32_MAX));
    SetText(_txtRemainTime.get(), Localization::GetText("slg_warning_04", Utility::ToSampleHMS(shown)));
    // Checked after the text is written, so the last tick still shows the finished countdown
    // before the timer stops.
    if (left < 1) {
        StopTimer();
    }
}

void UISlgEarlyWarningItem::OnClickSkip() {
    if (!_pathInfo) {
        return;
    }
    // Open dialogs are left before the map jumps to the march, using the stored path.
    if (CUIManager* ui = CUIManager::Current()) {
        ui->ReturnToMainUI();
    }
    SlgMapTileMgr::Instance()->JumpCarriagePos(*_pathInfo);
}

}  // namespace wendle
