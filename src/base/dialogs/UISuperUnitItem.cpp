// A super unit cell of the super-weapon factory.
#include "base/dialogs/UISuperUnitItem.h"

#include <algorithm>
#include <any>
#include <string>
#include <utility>

#include "base/dialogs/SuperItemEntry.h"
#include "base/units/UnitData.h"
#include "base/weapons/SuperWeaponMgr.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiFields.h"
#include "engine/ui/UiTypeTable.h"
#include "guide/tutorial/GuideMgr.h"
#include "ui/common/widgets/GrayGraphics.h"
#include "ui/framework/ImageRefHelperExt.h"
#include "util/text/CompositeFormat.h"

namespace wendle {
namespace {

// Shows one super unit in a cell, with a count whose meaning depends on the mode it was filled
// with. SetShowData hands the unit and callback to the base class, stores the mode and redraws;
// the base also supplies the star fields and drawing. Later changes in the carried count reach the
// cell through a narrower update that touches the count text alone. The grey-out works with or
// without a component from the layout, since the cell can fall back on one of its own.
void RegisterFields(eng::UiTypeTable& table) {
    using namespace eng::fields;
    using T = UISuperUnitItem;
    using eng::Image;
    std::vector<eng::UiField> f = {MemberComponentRef<Image, &T::imgIcon>("imgIcon", "Image"),
                                   MemberComponentRef<eng::Text, &T::txtCnt>("txtCnt", "Text"),
                                   MemberComponentRef<Image, &T::imgType>("imgType", "Image")};
    PressableUnitCell::AddStarFields<T>(f);
    eng::UiField gray = MemberComponentRef<GrayGraphics, &T::grayEffect>("grayEffect", "GrayGraphics");
    // A layout may leave this out because GrayEffect finds or adds a component on the cell itself.
    gray.optional = true;
    f.push_back(std::move(gray));
    // Last, so a press at the cell's centre lands on the cell and not on its info button.
    eng::UiField info = MemberComponentRef<eng::Button, &T::btnInfo>("btnInfo", "Button");
    info.optional = true;
    f.push_back(std::move(info));
    table.Register<T>("UISuperUnitItem", std::move(f));
}

[[maybe_unused]] const bool kShipped = [] {
    eng::UiTypeTable::Ship(&RegisterFields);
    return true;
}();

}  // namespace

// Looks in a fixed order: the layout's component, then one already on the cell, then a newly added
// one. Checking the cell before adding keeps repeated redraws from piling up components.
GrayGraphics* UISuperUnitItem::GrayEffect() {
    if (GrayGraphics* g = grayEffect.get()) {
        return g;
    }
    GrayGraphics* own = GameObject().GetComponent<GrayGraphics>();
    return own ? own : GameObject().AddComponent<GrayGraphics>();
}

// Follows the same order as GrayEffect but never adds a component, so a cell that has none reads
// as not grey.
bool UISuperUnitItem::Gray() const {
    if (const GrayGraphics* g = grayEffect.get()) {
        return g->IsGray();
    }
    const GrayGraphics* own = GameObject().GetComponent<GrayGraphics>();
    return own && own->IsGray();
}

int32_t UISuperUnitItem::UnitType() const { return data_ ? data_->TypeID() : 0; }

void UISuperUnitItem::SetShowData(std::shared_ptr<UnitData> data, Callback callback, UISuperUnitItemType type) {
    Bind(std::move(data), std::move(callback));
    // The mode must be stored before the redraw, which chooses the count text by it.
    uiType_ = type;
    RefreshContent();
}

// Does nothing in the other modes, where the text holds a different count or none, and leaves
// icon, stars and grey-out alone.
void UISuperUnitItem::OnSynEquipRemainSuperWeaponCnt() {
    if (uiType_ == UISuperUnitItemType::Equip && data_ && txtCnt) {
        txtCnt->SetText(std::to_string(SuperWeaponMgr::Instance()->GetCanCarryCnt(data_->TypeID())));
    }
}

// Without a unit the cell keeps what it showed before.
void UISuperUnitItem::RefreshContent() {
    if (!data_) {
        return;
    }
    UnitData& unit = *data_;
    if (txtCnt) {
        switch (uiType_) {
            case UISuperUnitItemType::Create: {
                // In 64 bits: a queued and an owned count near the 32-bit range must not wrap in their sum.
                const int64_t queued = unit.ProduceCnt();
                const int64_t owned = SuperWeaponMgr::Instance()->GetOwnSuperWeaponCnt(unit.TypeID());
                // With 3 owned and 2 queued the text is 3/5; with nothing queued it is plain 3.
                txtCnt->SetText(queued >= 1 ? text::Format("{0}/{1}", owned, owned + queued)
                                            : std::to_string(owned + queued));
                break;
            }
            case UISuperUnitItemType::Equip:
                txtCnt->SetText(std::to_string(SuperWeaponMgr::Instance()->GetCanCarryCnt(unit.TypeID())));
                break;
            case UISuperUnitItemType::None:
                // Clears the text so that a cell reused from a counting mode does not keep its old
                // number.
                txtCnt->SetText("");
                break;
        }
    }
    ImageRefHelperExt::SetSpriteDynamic(imgIcon.get(), unit.Icon(), std::string(UnitData::IconRoot), true, 1);
    if (imgType) {
        imgType->GameObject().SetActive(false);
    }
    ShowStars(unit);
    // Level 0 means not researched yet and greys the cell. The flag is written on every redraw, so
    // a reused cell also regains its colour.
    GrayEffect()->SetGray(unit.Level() < 1);
}

// During the tutorial fight the button is ignored, so the player cannot leave for the production
// view.
void UISuperUnitItem::OnClickInfo() {
    if (GuideMgr::Instance()->IsGuideFight() || !data_) {
        return;
    }
    super_item_entry::OpenProduction(data_->TypeID());
}

}  // namespace wendle
