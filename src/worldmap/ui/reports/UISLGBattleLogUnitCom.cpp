// Each troop type's share of strength as two bars, and both sides' troops by type.
#include "worldmap/ui/reports/UISLGBattleLogUnitCom.h"

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <map>
#include <string>
#include <utility>
#include <vector>

#include "engine/scene/RectTransform.h"
#include "engine/ui/UiTypeTable.h"
#include "ui/framework/LayoutHints.h"
#include "worldmap/reports/SlgBattleSections.h"
#include "worldmap/ui/reports/BattleLogSectionUtil.h"
#include "worldmap/ui/reports/UISLGBattleLogUnitItem.h"
#include "worldmap/ui/WidgetPut.h"

namespace wendle {
namespace {

using battle_log_section_util::Arg;
using battle_log_section_util::RectOf;

/// Each side's counts by unit kind: the own, then the enemy's.
constexpr const char* kSides[] = {"goSelf", "goTarget"};

// The field list is empty because this block's members are filled through `Bindings()`, not
// through fields read from a layout.
void RegisterTypes(eng::UiTypeTable& table) { table.Register<UISLGBattleLogUnitCom>("UISLGBattleLogUnitCom", {}); }

// The value is never read. The variable exists so that its initialiser hands `RegisterTypes` to
// the type table during static initialisation.
[[maybe_unused]] const bool kShipped = [] {
    eng::UiTypeTable::Ship(&RegisterTypes);
    return true;
}();

}  // namespace

// The block's widgets, each named once: the three bars of each side (soldiers, tanks, planes) and each side's counts by
// unit kind.
const BindTable<UISLGBattleLogUnitCom>& UISLGBattleLogUnitCom::Bindings() {
    // Built on the first call and kept until the program ends, so callers may hold on to the
    // returned reference.
    static const BindTable<UISLGBattleLogUnitCom> table = [] {
        using K = eng::WidgetKind;
        using U = UISLGBattleLogUnitCom;
        return BindTable<U>{
            Bind::Image("imgSelf1", &U::_imgSelfSoldierPer),
            Bind::Image("imgSelf2", &U::_imgSelfTankPer),
            Bind::Image("imgSelf3", &U::_imgSelfAirPlanePer),
            Bind::Image("imgTarget1", &U::_imgTargetSoldierPer),
            Bind::Image("imgTarget2", &U::_imgTargetTankPer),
            Bind::Image("imgTarget3", &U::_imgTargetAirPlanePer),
            Bind::Widget(eng::WidgetRow{kSides[0], K::Registered, "UISLGBattleLogUnitItem"}, &U::_selfUnitInfo),
            Bind::Widget(eng::WidgetRow{kSides[1], K::Registered, "UISLGBattleLogUnitItem"}, &U::_targetUnitInfo),
        };
    }();
    return table;
}

// How the widgets are laid out: each side's counts fill one cell per unit kind.
const LayoutHintTable& UISLGBattleLogUnitCom::LayoutHints() {
    static const LayoutHintTable hints = [] {
        LayoutHintTable t;
        // Each side gives one row for its item and three for its cells, eight rows in all. The
        // cell paths are nested under the side, such as "goSelf/goType1".
        for (const char* side : kSides) {
            const std::string path = side;
            std::vector<std::string> types;
            for (const char* type : {"goType1", "goType2", "goType3"}) {
                types.push_back(path + "/" + type);
            }
            eng::WidgetRow item = HintFor(path);
            // The key must match the list field that `UISLGBattleLogUnitItem` registers, or its
            // cells are not linked. `types` is copied here, not moved, because the loop below
            // still reads it.
            item.refLists = {{"_allUnitTypeItems", types}};
            t.push_back(std::move(item));
            for (const std::string& type : types) {
                t.push_back(eng::WidgetRow{type, eng::WidgetKind::Registered, "UISLGBattleLogUnitTypeItem"});
            }
        }
        return t;
    }();
    return hints;
}

std::vector<eng::WidgetRow> UISLGBattleLogUnitCom::Widgets(const std::string& path) {
    return widget_put::PartAt(Bindings(), LayoutHints(), path, {"UISLGBattleLogUnitCom"});
}

// `kind` is one less than the number in the widget's name: kind 0 with `self` true is the bar
// bound to "imgSelf1". A kind above 2 gives null, so callers must check the result.
eng::RectTransform* UISLGBattleLogUnitCom::Bar(size_t kind, bool self) const {
    switch (kind) {
        case 0:
            return self ? _imgSelfSoldierPer.get() : _imgTargetSoldierPer.get();
        case 1:
            return self ? _imgSelfTankPer.get() : _imgTargetTankPer.get();
        case 2:
            return self ? _imgSelfAirPlanePer.get() : _imgTargetAirPlanePer.get();
        default:
            return nullptr;
    }
}

void UISLGBattleLogUnitCom::OnShow() {
    _showData = Arg<SlgReportUnitData>(args, 0);
    // Without data the bars and counts keep what they last showed, although `_showData` itself is
    // now null.
    if (!_showData) {
        return;
    }
    const std::map<ESlgUnitType, float>& shares = _showData->unitPower();
    // A type missing from the map counts as an even split, which draws two bars of 200 each.
    // `find` is used because the map is const and a missing type must not read as 0.
    const auto share = [&shares](ESlgUnitType type) {
        const auto it = shares.find(type);
        return it == shares.end() ? 0.5f : it->second;
    };
    SetUnitPerInfo(share(ESlgUnitType::Soldier), _imgSelfSoldierPer.get(), _imgTargetSoldierPer.get());
    SetUnitPerInfo(share(ESlgUnitType::Tank), _imgSelfTankPer.get(), _imgTargetTankPer.get());
    SetUnitPerInfo(share(ESlgUnitType::AirPlane), _imgSelfAirPlanePer.get(), _imgTargetAirPlanePer.get());
    // The whole map is passed on; the item itself leaves out empty types and hides the cells it
    // does not need.
    if (UISLGBattleLogUnitItem* own = _selfUnitInfo.get()) {
        own->Show(_showData->selfUnit());
    }
    if (UISLGBattleLogUnitItem* enemy = _targetUnitInfo.get()) {
        enemy->Show(_showData->targetUnit());
    }
}

void UISLGBattleLogUnitCom::SetUnitPerInfo(float perInfo, eng::RectTransform* selfPro, eng::RectTransform* targetPro) {
    // A share that is not a number, or outside 0..1, is held to the bar's range so neither bar turns negative.
    const float held = std::isfinite(perInfo) ? std::clamp(perInfo, 0.0f, 1.0f) : 0.5f;
    // The width is cut to a whole number: a share of 0.333 gives 400 × 0.333 = 133.2, so the own
    // bar is 133 wide.
    const auto w = static_cast<int32_t>(std::floor(static_cast<float>(_processSize) * held));
    if (selfPro) {
        selfPro->SetSizeDelta({static_cast<float>(w), 10});
    }
    if (targetPro) {
        // The enemy's bar takes the remainder, 400 - 133 = 267, so the two always add up to
        // `_processSize`. Flooring both shares separately would give 133 + 266 and leave a gap of
        // 1.
        targetPro->SetSizeDelta({static_cast<float>(_processSize - w), 10});
    }
}

}  // namespace wendle
