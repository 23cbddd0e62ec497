// A cell of the super units chosen for battle.
#include "base/dialogs/UIEquipSuperUnitItem.h"

#include <algorithm>
#include <limits>
#include <memory>
#include <string>

#include "base/units/UnitData.h"
#include "base/units/UnitMgr.h"
#include "base/weapons/SuperWeaponMgr.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiFields.h"
#include "engine/ui/UiTypeTable.h"
#include "ui/framework/ImageRefHelperExt.h"
#include "util/text/CompositeFormat.h"

namespace wendle {
namespace {

// Draws one chosen unit type with its count and turns a press of the cancel button into a request
// to take one off. InitUI sets the type that a later press refers to. That press goes to
// SuperWeaponMgr and leaves the cell's own count alone, which changes through InitUI or
// OnSynEquipSuperWeaponCnt. The layout fields are handed to the type table during static
// initialization.
void RegisterFields(eng::UiTypeTable& table) {
    using namespace eng::fields;
    using T = UIEquipSuperUnitItem;
    table.Register<T>("UIEquipSuperUnitItem",
                      {MemberComponentRef<eng::Image, &T::_imgIcon>("_imgIcon", "Image"),
                       MemberComponentRef<eng::Text, &T::_txtCnt>("_txtCnt", "Text"),
                       MemberComponentRef<eng::Button, &T::_btnCancel>("_btnCancel", "Button")});
}

[[maybe_unused]] const bool kShipped = [] {
    eng::UiTypeTable::Ship(&RegisterFields);
    return true;
}();

}  // namespace

void UIEquipSuperUnitItem::Awake() {
    if (eng::Button* b = _btnCancel.get()) {
        b->onClick.RemoveAllListeners();
        b->onClick.AddListener([this] { OnReduceEquipCnt(); });
    }
}

void UIEquipSuperUnitItem::InitUI(int32_t unitType, int32_t cnt) {
    equipType_ = unitType;
    equipCnt_ = cnt;
    // Without unit data for the type the picture stays as it was, while the type and count are
    // still taken over.
    if (const std::shared_ptr<UnitData> unit = UnitMgr::Instance()->GetOnceUnitData(unitType)) {
        ImageRefHelperExt::SetSpriteDynamic(_imgIcon.get(), unit->Icon(), std::string(UnitData::IconRoot), false, 1);
    }
    if (_txtCnt) {
        _txtCnt->SetText(text::Format("{0}", equipCnt_));
    }
}

void UIEquipSuperUnitItem::OnReduceEquipCnt() {
    SuperWeaponMgr& supers = *SuperWeaponMgr::Instance();
    // Reads the manager's count and not equipCnt_, so a cell that shows an old number sends no -1
    // once the manager holds 0.
    if (supers.GetEquipCnt(equipType_) > 0) {
        supers.SyncCarryWeapon(UnitMgr::Instance()->GetOnceUnitData(equipType_), -1);
    }
}

void UIEquipSuperUnitItem::OnSynEquipSuperWeaponCnt(int32_t cntOffset) {
    // In 64 bits: a count and an offset near the 32-bit range must not wrap before they are held at 0.
    equipCnt_ = static_cast<int32_t>(
        std::clamp<int64_t>(static_cast<int64_t>(equipCnt_) + cntOffset, 0, std::numeric_limits<int32_t>::max()));
    if (_txtCnt) {
        _txtCnt->SetText(text::Format("{0}", equipCnt_));
    }
}

}  // namespace wendle
