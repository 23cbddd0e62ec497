// The own gatherers at a resource point.
#include "worldmap/ui/tiles/UISlgResourceDetails.h"

#include <algorithm>
#include <any>
#include <limits>
#include <string>
#include <utility>

#include "base/soldiers/SlgUnitMgr.h"
#include "config/tables/SlgPlaceTables.gen.h"
#include "engine/core/Log.h"
#include "engine/scene/Instantiate.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/Text.h"
#include "events/CEventManager.h"
#include "ui/common/localization/Localization.h"
#include "ui/framework/DialogRegistry.h"
#include "ui/framework/LayoutHints.h"
#include "ui/framework/WidgetBinding.h"
#include "ui/shared/WidgetShow.h"
#include "util/text/CompositeFormat.h"
#include "util/time/UtilityCountdown.h"
#include "util/time/UtilityTime.h"
#include "worldmap/buffs/SlgBuffMgr.h"
#include "worldmap/ui/march/UIHeroItem.h"
#include "worldmap/ui/tiles/UISlgSoliderItem.h"
#include "worldmap/ui/WidgetPut.h"

namespace wendle {
namespace {

using widget_show::SetShown;
using widget_show::SetText;

// Lists the heroes and troops gathering at a resource point, with the gathering speed, the time
// left and the amount collected. Awake gathers the hero cells from the grid, and SetInfo, run on
// each enable, copies the point from the context and fills the cells and the troop rows. Troop
// rows are copies of a template, owned through soldierItems_ and replaced on each fill. Update
// does nothing until SetInfo has succeeded, then refreshes time and amount each frame and disposes
// the dialog when the gathering ends.
constexpr const char* kSoldier = "goSoldierList/UISlgSoliderItem";  ///< the troop row template

// Limits the value to the 32-bit range, so a very distant completion time cannot wrap to a
// negative number and close the dialog.
int32_t Clamp32(int64_t v) {
    return static_cast<int32_t>(
        std::clamp<int64_t>(v, std::numeric_limits<int32_t>::min(), std::numeric_limits<int32_t>::max()));
}

}  // namespace

// The dialog's widgets, each named once: the close button, the tile's level, amount, speed, time, gathered amount and
// troops, the empty note, the hero grid and the troop list's row template.
const BindTable<UISlgResourceDetails>& UISlgResourceDetails::Bindings() {
    static const BindTable<UISlgResourceDetails> table = [] {
        using U = UISlgResourceDetails;
        return BindTable<U>{
            Bind::OnClick("btnClose", &U::OnClickClose),
            Bind::Text("txtTItleLv", &U::_txtTItleLv),
            Bind::Text("txtTotalNum", &U::_txtTotalNum),
            Bind::Text("txtCamSpeed", &U::_txtCamSpeed),
            Bind::Text("txtTime", &U::_txtTime),
            Bind::Text("txtCamNum", &U::_txtCamNum),
            Bind::Text("txtSoilderNum", &U::_txtSoilderNum),
            Bind::Text("txtNull", &U::_txtNull),
            Bind::Object("goHeroGrid", &U::_goHeroGrid),
            Bind::Part(kSoldier, &U::_uISlgSoliderItem),
        };
    }();
    return table;
}

// How the widgets are laid out: the troop list, the hero grid's cells, and the troop row template's own widgets.
const LayoutHintTable& UISlgResourceDetails::LayoutHints() {
    static const LayoutHintTable hints = [] {
        LayoutHintTable t{HintFor("goHeroGrid"), eng::WidgetRow{"goSoldierList", eng::WidgetKind::Go, {}}};
        // The cell names count from 1, so the first is UIHeroItem1 and the last carries the number
        // kHeroItems.
        for (size_t i = 1; i <= kHeroItems; ++i) {
            t.push_back(
                eng::WidgetRow{"goHeroGrid/UIHeroItem" + std::to_string(i), eng::WidgetKind::Registered, "UIHeroItem"});
        }
        // The template's own widgets are described by UISlgSoliderItem, so a change to its parts
        // carries over to this layout.
        Append(t, PartHints(UISlgSoliderItem::Widgets(kSoldier), kSoldier));
        return t;
    }();
    return hints;
}

void UISlgResourceDetails::RegisterClass() {
    RegisterBoundWithHints<UISlgResourceDetails, CGameUI>(kResKey, true, Bindings(), LayoutHints());
}

void UISlgResourceDetails::Awake() {
    CGameUI::Awake();
    if (eng::SceneObject* grid = _goHeroGrid.get()) {
        // Cells are taken in child order, which is the order heroes are shown in. A child may lack
        // the component; its empty entry keeps the later cells at their index, and SetHeroes skips
        // it.
        for (size_t i = 0; i < grid->ChildCount(); ++i) {
            _heroItems.emplace_back(grid->GetChild(i)->GetComponent<UIHeroItem>());
        }
    }
}

void UISlgResourceDetails::OnUIEnable() {
    CGameUI::OnUIEnable();
    SetInfo();
}

void UISlgResourceDetails::OnUIDisable() { CEventManager::UnregEventHandler(this); }

void UISlgResourceDetails::SetInfo() {
    if (!uicontext || !uicontext->customContex.has_value()) {
        return;
    }
    // A payload of another type gives null here rather than an exception, and the dialog stays
    // unfilled.
    const auto* info = std::any_cast<ResourceInfo>(&uicontext->customContex);
    if (!info) {
        eng::Logger::Write(eng::LogType::Error,
                           "UISlgResourceDetails: the context is not a resource point; nothing shown");
        return;
    }
    _resourceInfo = *info;
    // Releases Update, which until now had no valid completion time and would have read the
    // default point.
    _filled = true;
    SetText(_txtTItleLv.get(), _resourceInfo.NameLevel());
    SetText(_txtTotalNum.get(), std::to_string(_resourceInfo.Cap));
    // Stands when the point carries no team list, since SetSoldiers then returns before writing
    // its total.
    SetText(_txtSoilderNum.get(), Localization::GetText("slg_march_text_19") + ":0");
    // Stays 0, shown as "0/s", for a missing table row or a type other than 1 and 2. For those two
    // the table speed goes through the buff manager, with a separate calculation for each type.
    int32_t speed = 0;
    if (const JCSlgResourceData* row = _resourceInfo.jcsResourceData) {
        if (row->type == 1) {
            speed = SlgBuffMgr::Instance()->COLLECT_YOU_SPEED(row->speed);
        } else if (row->type == 2) {
            speed = SlgBuffMgr::Instance()->COLLECT_LI_SPEED(row->speed);
        }
    }
    SetText(_txtCamSpeed.get(), std::to_string(speed) + "/s");
    SetHeroes();
    SetSoldiers();
}

void UISlgResourceDetails::SetHeroes() {
    // Starts from the empty state, note shown and cells hidden, so the early return for missing
    // teams already leaves a correct picture.
    SetShown(_txtNull.get(), true);
    for (const auto& item : _heroItems) {
        if (item) {
            item->GameObject().SetActive(false);
        }
    }
    const auto& teams = _resourceInfo.soldierTeams;
    if (!teams || teams->empty()) {
        return;
    }
    // The first team alone decides whether the "none" note goes.
    if (const auto& first = teams->front(); first && !first->heroes.empty()) {
        SetShown(_txtNull.get(), false);
    }
    for (const auto& team : *teams) {
        if (!team) {
            continue;
        }
        // A later team writes over the cells of an earlier one.
        for (size_t i = 0; i < _heroItems.size() && i < team->heroes.size(); ++i) {
            // With a first team of four heroes and a second of two, cells 1 and 2 end up with the
            // second team's heroes while 3 and 4 keep the first's.
            UIHeroItem* item = _heroItems[i].get();
            if (!item) {
                continue;
            }
            item->GameObject().SetActive(true);
            item->SetData(team->heroes[i], false);
        }
    }
}

void UISlgResourceDetails::SetSoldiers() {
    // Removes the rows of the previous fill; without this a second SetInfo would add its rows
    // below the old ones. The template is not in this list and survives.
    for (const auto& item : soldierItems_) {
        if (item) {
            eng::Destroy(&item->GameObject());
        }
    }
    soldierItems_.clear();
    // If the template is missing, no rows are drawn but the troops are still counted.
    UISlgSoliderItem* source = _uISlgSoliderItem.get();
    const auto& teams = _resourceInfo.soldierTeams;
    if (!teams) {
        return;
    }
    // Copies are placed under the template's own parent, so they join the same list.
    eng::SceneObject* above = source ? source->GameObject().parent() : nullptr;
    eng::Transform* parent = above ? &above->transform() : nullptr;
    SlgUnitMgr* units = SlgUnitMgr::Instance();
    // Wider than the single counts, so adding up many of them does not overflow.
    int64_t total = 0;
    for (const auto& team : *teams) {
        if (!team) {
            continue;
        }
        for (size_t k = 0; k < team->aliveSoldier.size(); ++k) {
            const auto& kind = team->aliveSoldier[k];
            if (!kind) {
                continue;
            }
            for (size_t l = 0; l < kind->numOfLevel.size(); ++l) {
                const int32_t count = kind->numOfLevel[l];
                total += count;
                if (count <= 0 || !source) {
                    continue;
                }
                // Kind and level are given by position and count from 1 in the table: the entry at
                // k = 0, l = 2 is looked up as kind 1, level 3.
                const auto row = units->GetUnitConfig(static_cast<int32_t>(k + 1), static_cast<int32_t>(l + 1));
                if (!row) {
                    // Counted, but a kind and level the soldier table lacks cannot be drawn.
                    continue;
                }
                auto* copy = eng::Instantiate(*source, parent);
                if (!copy) {
                    continue;
                }
                // Activated explicitly, so the row shows even if the template is kept inactive in
                // the layout.
                copy->GameObject().SetActive(true);
                copy->SetInfo(*row, count);
                soldierItems_.emplace_back(copy);
            }
        }
    }
    // Replaces the 0 written by SetInfo with the total over the listed teams.
    SetText(_txtSoilderNum.get(), Localization::GetText("slg_march_text_19") + ":" + std::to_string(total));
}

void UISlgResourceDetails::Update() {
    if (!_filled) {
        return;
    }
    // The extra 1 lets the final second show: with completion at 500, server time 500 still gives
    // 1, and 501 gives 0 and ends the dialog.
    const int32_t remaining = Clamp32(_resourceInfo.gatherCompletedTime - Utility::GetServerTime() + 1);
    if (remaining <= 0) {
        // Cleared before Dispose so that a further Update returns at once instead of disposing a
        // second time.
        _filled = false;
        Dispose();
        return;
    }
    SetText(_txtTime.get(), Utility::GetTimeStringByHMS(remaining));
    SetText(_txtCamNum.get(), text::Format("{0}/{1}", _resourceInfo.GetResNum(), _resourceInfo.TeamCap));
}

}  // namespace wendle
