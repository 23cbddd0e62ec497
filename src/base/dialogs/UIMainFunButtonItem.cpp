// One button of the action bar: the function table (names and label keys), the redraw rules and the draw.
#include "base/dialogs/UIMainFunButtonItem.h"

#include <string>
#include <utility>

#include "alliance/AllianceMgr.h"
#include "base/buildings/AllianceBuildingData.h"
#include "base/buildings/BuildingData.h"
#include "config/items/JCItemData.gen.h"
#include "config/tables/NormalConfigMgr.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/LayoutSynthesizer.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiFields.h"
#include "engine/ui/UiTypeTable.h"
#include "foundation/design/LocalizationBridge.h"
#include "heroes/HeroMgr.h"
#include "net/records/AllianceRecords.gen.h"
#include "net/records/BaseRecords.gen.h"
#include "ui/framework/ImageRefHelperExt.h"
#include "ui/shared/ResItem.h"
#include "ui/shared/WidgetShow.h"
#include "util/text/CompositeFormat.h"

namespace wendle {
namespace {

using T = UIMainFunButtonItem;
using F = EBuildingFunType;

// Draws one function of a building as an icon, a label and optional extra lines, and passes
// presses on with the function's value. A static table maps the function to its name and label
// key. The two SetShowData overloads store the handler and, when the shown pair changed, run
// RefreshContent, which redraws the whole button from _fType and the stored building. A press goes
// from the object's own button through OnClick to the stored handler. Buttons are reused for other
// functions, so the draw also hides what the new function does not need.
void RegisterType(eng::UiTypeTable& table) {
    using namespace eng::fields;
    table.Register<T>("UIMainFunButtonItem", {MemberComponentRef<eng::Image, &T::imgIcon>("imgIcon", "Image"),
                                              MemberComponentRef<eng::Image, &T::imgUnionBox>("imgUnionBox", "Image"),
                                              MemberComponentRef<eng::Text, &T::txtFun>("txtFun", "Text"),
                                              MemberComponentRef<ResItem, &T::comResItem>("comResItem", "ResItem"),
                                              MemberComponentRef<eng::Text, &T::_txtFindCost>("_txtFindCost", "Text")});
    // The button takes its object's own button when it wakes (see Awake).
    eng::DeclareCarriedWidgets("UIMainFunButtonItem", {"Button"});
}

// The constant exists for the side effect of its initializer: it hands RegisterType to the type
// table during static initialization, before any layout can ask for the class by name.
[[maybe_unused]] const bool kShipped = [] {
    eng::UiTypeTable::Ship(&RegisterType);
    return true;
}();

/// One function: its enumeration name and its label key.
struct FunRow {
    F value;
    std::string_view name;
    std::string_view key;
};

// Label keys repeat, for example "produce" and "btn_speedup" stand in several rows, so a key
// cannot be turned back into a function. Look rows up by value.
constexpr FunRow kFunRows[] = {
    {F::Common_Info, "Common_Info", "btn_info"},
    {F::Common_Upgrade, "Common_Upgrade", "btn_upgrade"},
    {F::Common_CancelUpgrade, "Common_CancelUpgrade", "cancel_upgrade"},
    {F::Common_Acc, "Common_Acc", "btn_speedup"},
    {F::Common_ReqHelp, "Common_ReqHelp", "btn_need_help"},
    {F::Common_RepairsAll, "Common_RepairsAll", "btn_repairall"},
    {F::Common_CancleBuild, "Common_CancleBuild", "btn_cancel_build"},
    {F::Common_FreeAcc, "Common_FreeAcc", "btn_speedup_free"},
    {F::Common_Alliance_Acc, "Common_Alliance_Acc", "btn_speedup"},
    {F::Unit_Standby, "Unit_Standby", "event_wait"},
    {F::Unit_Defense, "Unit_Defense", "event_defend"},
    {F::Unit_Attack, "Unit_Attack", "event_attack"},
    {F::DLGC_Create, "DLGC_Create", "produce"},
    {F::DLGC_Set, "DLGC_Set", "btn_place_flag"},
    {F::DL_Create, "DL_Create", "produce"},
    {F::ZCGC_Reset, "ZCGC_Reset", "btn_reset_rally_point"},
    {F::ZCGC_Set, "ZCGC_Set", "btn_set_rally_point"},
    {F::ZCGC_Create, "ZCGC_Create", "produce"},
    {F::BY_Set, "BY_Set", "btn_set_rally_point"},
    {F::BY_Create, "BY_Create", "produce"},
    {F::BBXLY_Reserach, "BBXLY_Reserach", "development"},
    {F::JZ_Replace, "JZ_Replace", "btn_change_turret"},
    {F::JZ_Cancel, "JZ_Cancel", "btn_cancel_equip"},
    {F::YXDZ_Hero, "YXDZ_Hero", "hero_change_label"},
    {F::YXJJC_Enter, "YXJJC_Enter", "enter"},
    {F::YXJT_Enter, "YXJT_Enter", "enter"},
    {F::YXDZ_Hero_ReLive, "YXDZ_Hero_ReLive", "revival_btn3"},
    {F::YXJJC_Defense, "YXJJC_Defense", "event_defend"},
    {F::JSYLC_All, "JSYLC_All", "btn_bankall"},
    {F::JSYLC_Collect, "JSYLC_Collect", "btn_bank"},
    {F::YJ_All, "YJ_All", "btn_bankall"},
    {F::YJ_Collect, "YJ_Collect", "btn_bank"},
    {F::FYSYS_Reserach, "FYSYS_Reserach", "development"},
    {F::KZB_Create, "KZB_Create", "produce"},
    {F::WXDJSQ_Union, "WXDJSQ_Union", "union"},
    {F::JQBL_AllOut, "JQBL_AllOut", "btn_eject_all"},
    {F::JQBL_AllIn, "JQBL_AllIn", "btn_enter_all"},
    {F::JQBL_View, "JQBL_View", "map_view_btn"},
    {F::WQZX_Weapon, "WQZX_Weapon", "weapon"},
    {F::FDC_Overload, "FDC_Overload", "btn_overdrive"},
    {F::FDC_Stop, "FDC_Stop", "btn_stop_overdrive"},
    {F::JDWX_Fight, "JDWX_Fight", "search"},
    {F::JDWX_Exercise, "JDWX_Exercise", "maneuver_room"},
    {F::JDWX_Find, "JDWX_Find", "serach_lable"},
    {F::WQ_All, "WQ_All", "btn_wall_select"},
    {F::WQ_QuickUpgrade, "WQ_QuickUpgrade", "btn_instant"},
    {F::WQ_AllUpgrade, "WQ_AllUpgrade", "btn_upgradeall"},
    {F::WQ_Rotate, "WQ_Rotate", "btn_wall_rotate"},
    {F::ZHZX_Prop, "ZHZX_Prop", "props_label"},
    {F::ZHZX_SlgDefense, "ZHZX_SlgDefense", "event_defend"},
    {F::ZZSYS_Reserach, "ZZSYS_Reserach", "development"},
    {F::CJGC_Research, "CJGC_Research", "development"},
    {F::CJGC_Create, "CJGC_Create", "produce"},
    {F::CJXJ_Set, "CJXJ_Set", "sp_tips14"},
    {F::ZCHSZ_Injured, "ZCHSZ_Injured", "slg_wound_01"},
    {F::Alliance_Warship, "Alliance_Warship", "union_city_warship"},
    {F::Alliance_Donate, "Alliance_Donate", "union_contribute"},
    {F::Alliance_Store, "Alliance_Store", "union_store_member"},
    {F::Alliance_Arms, "Alliance_Arms", "union_store_munitioner"},
    {F::Alliance_Training, "Alliance_Training", "union_city_hero_train"},
    {F::Alliance_PK, "Alliance_PK", "union_city_mem_battle"},
    {F::Alliance_Help, "Alliance_Help", "union_city_mem_help"},
    {F::Alliance_Supply, "Alliance_Supply", "union_city_res_help"},
    {F::Alliance_SpendUP, "Alliance_SpendUP", "btn_speedup"},
    {F::Unknown, "Unknown", ""},
};
// Compares the number of rows with the number of enumeration values, so adding a function without
// a row stops the build. It does not look at the values themselves: a row entered twice hides the
// second one, as RowOf returns the first match.
static_assert(std::size(kFunRows) == std::size(kEBuildingFunTypeValues), "a row per function");

// Walks the table from the top, so the order of the rows does not matter. The returned pointer
// refers to static data and stays valid; null means the value has no row.
const FunRow* RowOf(F ft) {
    for (const FunRow& row : kFunRows) {
        if (row.value == ft) {
            return &row;
        }
    }
    return nullptr;
}

using widget_show::SetShown;

}  // namespace

// The view points at a string literal and may be kept. Unknown has a row with an empty key, so it
// gives the same empty result as a value without a row.
std::string_view UIMainFunButtonItem::GetFunKey(EBuildingFunType ft) {
    const FunRow* row = RowOf(ft);
    return row ? row->key : std::string_view();
}

// Differs from GetFunKey for Unknown, which gives the text "Unknown" here and not an empty view.
std::string_view UIMainFunButtonItem::FunName(EBuildingFunType ft) {
    const FunRow* row = RowOf(ft);
    return row ? row->name : std::string_view();
}

void UIMainFunButtonItem::Awake() {
    if (auto* button = GameObject().GetComponent<eng::Button>()) {
        // Cleared first so that one press calls OnClick once, whatever listeners the button had
        // before.
        button->onClick.RemoveAllListeners();
        button->onClick.AddListener(eng::Delegate<void()>(this, &UIMainFunButtonItem::OnClick));
    }
}

void UIMainFunButtonItem::SetShowData(EBuildingFunType ft, const std::shared_ptr<BuildingData>& data,
                                      Callback callback) {
    // Stored before the comparison, so a repeated call with the same function and building still
    // replaces the handler even when nothing is redrawn.
    _callback = std::move(callback);
    if (ft != _fType || data != _data) {
        _fType = ft;
        _data = data;
        RefreshContent();
    } else if (ft == F::JSYLC_Collect || ft == F::YJ_Collect || ft == F::WXDJSQ_Union) {
        // The stored amount and the gift level are read inside RefreshContent and can change while
        // the function and the building object stay the same, so comparing the pair is not enough
        // for these three.
        RefreshContent();
    }
}

// Compares with _cityData, while _fType is shared with the home-base overload. There is no redraw
// for an unchanged pair here, so changes inside the same building object do not show until the
// function or the object differs.
void UIMainFunButtonItem::SetShowData(EBuildingFunType ft, const std::shared_ptr<AllianceBuildingData>& data,
                                      Callback callback) {
    _callback = std::move(callback);
    if (ft != _fType || data != _cityData) {
        _fType = ft;
        _cityData = data;
        RefreshContent();
    }
}

void UIMainFunButtonItem::OnClick() {
    if (_callback) {
        // Hands over the function shown at the moment of the press, not the one shown when the
        // listener was added.
        _callback(_fType);
    }
}

void UIMainFunButtonItem::RefreshContent() {
    // The file name comes from the numeric enumeration value: a function with value 12 loads
    // "icon_12.png". Renumbering the enumeration therefore changes which pictures are shown.
    ImageRefHelperExt::SetSpriteDynamic(imgIcon.get(), "icon_" + std::to_string(static_cast<int32_t>(_fType)) + ".png",
                                        kIconAtlas, true, 1);
    // Hidden up front so that a button that showed the alliance function before does not keep its
    // badge. It comes back below only when there is a gift to show.
    SetShown(imgUnionBox.get(), false);
    if (_fType == F::WXDJSQ_Union) {
        if (const std::shared_ptr<CJsonAllianceGift> gift = AllianceMgr::Instance()->GetMaxLevelGift()) {
            SetShown(imgUnionBox.get(), true);
            // Picture numbers run one ahead of the gift level, so level 0 uses "icon_box1" and
            // level 2 uses "icon_box3".
            ImageRefHelperExt::SetSpriteDynamic(imgUnionBox.get(), "icon_box" + std::to_string(gift->gift_level + 1),
                                                kBoxAtlas, false, 1);
        }
    }
    if (txtFun) {
        const std::string key(GetFunKey(_fType));
        if (_fType == F::JSYLC_Collect || _fType == F::YJ_Collect) {
            // Without a building or its server data the label shows an amount of 0. The localized
            // text of these two functions serves as the format pattern that takes the amount.
            const int64_t store = _data && _data->ServerData() ? _data->ServerData()->store : 0;
            txtFun->SetText(text::Format(LocalizationBridge::GetText(key), store));
        } else {
            txtFun->SetText(LocalizationBridge::GetText(key));
        }
    }
    if (comResItem) {
        const bool relive = _fType == F::YXDZ_Hero_ReLive;
        // Shown or hidden on each draw, so the cost line disappears again when the button moves on
        // to another function.
        SetShown(comResItem.get(), relive);
        if (relive) {
            comResItem->SetData(HeroMgr::Instance()->ReliveCost(), true);
        }
    }
    if (_txtFindCost) {
        const bool find = _fType == F::JDWX_Find;
        SetShown(_txtFindCost.get(), find);
        if (find) {
            const JCItemData* price = NormalConfigMgr::Instance()->GetFindEnemyPrice();
            // A missing price entry is drawn as 0 and the line stays visible.
            _txtFindCost->SetText(std::to_string(price ? price->number : 0));
        }
    }
}

}  // namespace wendle
