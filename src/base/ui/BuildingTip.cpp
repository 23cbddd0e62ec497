// The tip bubble: its offset table, picture and visibility.
#include "base/ui/BuildingTip.h"

#include <string_view>

#include "base/buildings/BuildingData.h"
#include "base/map/BaseMapBuildData.h"
#include "base/map/BaseMapUnitData.h"
#include "config/legacy/BUILDING_TYPE.gen.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/Image.h"
#include "ui/common/localization/Localization.h"
#include "ui/framework/ImageRefHelperExt.h"

namespace wendle {
namespace {

// The name of each tip type, which is also the name of its picture (in value order).
constexpr std::string_view kTipNames[] = {
    "none",
    "buildingIcon0_000",
    "buildingIcon1_000",
    "buildingIcon2_000",
    "buildingIcon3_000",
    "buildingIcon4_000",
    "buildingIcon5_000",
    "buildingIcon6_000",
    "buildingIcon7_000",
    "buildingIcon8_000",
    "buildingIcon9_000",
    "buildingIcon10_000",
    "collectMetal_000",
    "collectOil_000",
    "hero_altar_000",
    "hero_arena_000",
    "hero_base_000",
    "icon_halt_000",
    "icon_low_power_000",
    "recycle_000",
    "storeHouse_full_000",
    "img_gongji",
    "img_fangyu",
    "ui_slg_sby_icon_a01",
    "ui_slg_sby_icon_a04",
    "Icon_liandui_01",
    "Icon_liandui_02",
    "Icon_liandui_03",
};
// PictureName indexes the table with the raw enum value, so a missing name would leave a type
// without its picture. Only the counts are compared; the order has to be kept by hand.
static_assert(std::size(kTipNames) == std::size(kUITipTypeValues), "a name per tip type");

}  // namespace

// Building offsets hang on the pair of kind and tip: a metal factory showing collectMetal_000 gets
// _resFactory, (0, 0.2) by default, but with icon_low_power_000 it falls through to (0, 0). A null
// holder fails both casts and also ends at (0, 0).
eng::Vector2 BuildingTip::Offset() const {
    IMapUICtrl* holder = Holder();
    if (auto* building = dynamic_cast<BaseMapBuildData*>(holder)) {
        if (!building->buildingData) {
            return {0, 0};
        }
        using BT = BUILDING_TYPE;
        const BT kind = building->buildingData->IDType();
        const UITipType t = TipType;
        if (kind == BT::BUILDING_METAL_FACTORY && t == UITipType::collectMetal_000) {
            return _resFactory;
        }
        if (kind == BT::BUILDING_OIL_FACTORY && t == UITipType::collectOil_000) {
            return _resFactory;
        }
        if (kind == BT::BUILDING_POWER_STATION && t == UITipType::icon_halt_000) {
            return _powerStation;
        }
        if (kind == BT::BUILDING_RECYCLING_STATION && t == UITipType::ui_slg_sby_icon_a01) {
            return _rescueFactory;
        }
        if (kind == BT::BUILDING_INFANTRY_BUNKER && t == UITipType::storeHouse_full_000) {
            return _infantryBunkerOffset;
        }
        return {0, 0};
    }
    // Units get their offset whatever tip they show, unlike buildings.
    if (dynamic_cast<BaseMapUnitData*>(holder)) {
        return _unitOffset;
    }
    return {0, 0};
}

void BuildingTip::UpdatePosition() {
    if (IMapUICtrl* holder = Holder()) {
        PlaceAt(holder->VPosition() + Offset());
    }
}

std::string BuildingTip::PictureName(UITipType type, bool chinese) {
    // A negative value would become a huge size_t here, so the one upper-bound test below covers
    // both ends and yields an empty name.
    const auto index = static_cast<size_t>(type);
    const std::string name(index < std::size(kTipNames) ? kTipNames[index] : std::string_view());
    if (name.starts_with("storeHouse_full")) {
        // The table's name serves Chinese only; other languages get storeHouse_full_0001, a
        // picture with no tip type of its own.
        return chinese ? "storeHouse_full_000" : "storeHouse_full_0001";
    }
    return name;
}

void BuildingTip::SetTip(UITipType type) {
    TipType = type;
    // A pooled tip shown again keeps its picture rather than asking the packages for it again.
    ImageRefHelperExt::KeepSpriteWhileHidden(_imgIcon.get());
    ImageRefHelperExt::SetSpriteDynamic(
        _imgIcon.get(), PictureName(type, Localization::IsCurrentLanguageTypeIsChines()), _rootPath, true, 1);
    // Has to follow the change of TipType, which Offset reads: a power station switching to
    // icon_halt_000 goes from (0, 0) to _powerStation, and placing first would use the previous
    // tip's offset.
    UpdatePosition();
}

// Switches the object only; the holder and TipType are kept, so showing the bubble again needs no
// new SetTip.
void BuildingTip::SetVisible(bool visible) { GameObject().SetActive(visible); }

}  // namespace wendle
