// One slot of the bunker garrison dialog.
#include "hall/UIUnitFTItem.h"

#include <string>
#include <utility>

#include "base/buildings/BuildingData.h"
#include "base/units/UnitData.h"
#include "base/units/UnitMgr.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/UiFields.h"
#include "engine/ui/UiTypeTable.h"
#include "ui/framework/ImageRefHelperExt.h"
#include "ui/framework/UIPopupTips.h"
#include "ui/shared/WidgetShow.h"

namespace wendle {
namespace {

// Ties the slot's four layout widgets to the UI type table and runs the slot itself. SetShowData
// stores the unit, the lock and the building and updates the marks; OnClick later acts on those
// stored values.
void RegisterFields(eng::UiTypeTable& table) {
    using namespace eng::fields;
    using T = UIUnitFTItem;
    table.Register<T>(
        "UIUnitFTItem",
        {ComponentRef<T, eng::Button>(
             "btnBg", "Button", [](const T& t) { return t.btnBg.get(); }, [](T& t, eng::Button* b) { t.btnBg = b; }),
         ComponentRef<T, eng::Image>(
             "imgUnitIcon", "Image", [](const T& t) { return t.imgUnitIcon.get(); },
             [](T& t, eng::Image* i) { t.imgUnitIcon = i; }),
         ObjectRef<T>(
             "goLock", [](const T& t) { return t.goLock.get(); }, [](T& t, eng::SceneObject* o) { t.goLock = o; }),
         ObjectRef<T>(
             "goCancel", [](const T& t) { return t.goCancel.get(); },
             [](T& t, eng::SceneObject* o) { t.goCancel = o; })});
}

[[maybe_unused]] const bool kShipped = [] {
    eng::UiTypeTable::Ship(&RegisterFields);
    return true;
}();

using widget_show::SetShown;

}  // namespace

void UIUnitFTItem::Init() {
    if (eng::Button* b = btnBg.get()) {
        // Init runs on every SetShowData, so the old listener is removed first; otherwise a slot
        // filled three times would handle one click three times.
        b->onClick.RemoveAllListeners();
        b->onClick.AddListener(eng::Delegate<void()>(this, &UIUnitFTItem::OnClick));
    }
}

void UIUnitFTItem::SetShowData(int64_t unitId, bool bLock, std::shared_ptr<BuildingData> bd) {
    Init();
    buildingData_ = std::move(bd);
    bLock_ = bLock;
    // The building and the lock are stored before this early return, so a click uses the new
    // values even when the unit is the same.
    if (unitId == unitId_) {
        SetShown(goCancel.get(), unitId > 0);
        SetShown(goLock.get(), bLock);
        return;
    }
    unitId_ = unitId;
    SetShown(goCancel.get(), unitId > 0);
    SetShown(goLock.get(), bLock);
    eng::Image* icon = imgUnitIcon.get();
    SetShown(icon ? &icon->GameObject() : nullptr, unitId > 0);
    // An empty slot has had its icon hidden above and needs no unit lookup.
    if (unitId < 1) {
        return;
    }
    if (const auto unit = UnitMgr::Instance()->GetUnitData(unitId)) {
        ImageRefHelperExt::SetSpriteDynamic(icon, unit->Icon(), std::string(UnitData::IconRoot), true, 1);
    }
}

void UIUnitFTItem::OnClick() {
    // The lock is tested first, so a locked slot that holds a unit shows the tip and sends no
    // request.
    if (bLock_) {
        UIPopupTips::ShowLocalized("bunker_popup_cell_lock_tip");
        return;
    }
    // The slot is not cleared here; it keeps its unit until SetShowData is called again.
    if (unitId_ > 0 && buildingData_) {
        UnitMgr::Instance()->ReqLeaveBuilding(buildingData_->BuildingId(), unitId_);
    }
}

}  // namespace wendle
