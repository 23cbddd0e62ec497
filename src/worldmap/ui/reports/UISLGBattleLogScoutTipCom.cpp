// The scouted player's notice: who scouted them, and both players' names, alliances and positions.
#include "worldmap/ui/reports/UISLGBattleLogScoutTipCom.h"

#include <string>
#include <utility>
#include <vector>

#include "engine/scene/SceneObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiTypeTable.h"
#include "ui/common/widgets/UILink.h"
#include "ui/framework/ImageRefHelperExt.h"
#include "ui/shared/WidgetShow.h"
#include "worldmap/reports/SlgReportSections.h"
#include "worldmap/ui/march/UICommonPos.h"
#include "worldmap/ui/reports/BattleLogSectionUtil.h"
#include "worldmap/ui/WidgetPut.h"

namespace wendle {
namespace {

using battle_log_section_util::Arg;

// Fills the notice a scouted player gets, with one block of widgets for each of the two players.
// What to bind is described by static tables instead of lookups in OnAwake: one table lists a
// block's four widgets, and the notice's table adds it twice, once for each side. OnShow then
// takes the record, writes the text and has Fill draw both sides; it stops early without a record,
// since the two Init methods use the record unchecked.
void RegisterTypes(eng::UiTypeTable& table) {
    table.Register<UISLGBattleLogScoutTipCom>("UISLGBattleLogScoutTipCom", {});
}

[[maybe_unused]] const bool kShipped = [] {
    eng::UiTypeTable::Ship(&RegisterTypes);
    return true;
}();

}  // namespace

// A side's widgets, each named once: the name, the alliance, the alliance flag and the position.
const BindTable<UISLGBattleLogScoutTipCom::Side>& UISLGBattleLogScoutTipCom::SideBindings() {
    // The rows hold member pointers, not widgets, so one table built on first use serves both
    // sides and every notice.
    static const BindTable<Side> table{Bind::Text("txtName", &Side::name), Bind::Text("txtUnion", &Side::unionName),
                                       Bind::Image("imgIcon", &Side::unionIcon), Bind::Part("txtPos", &Side::pos)};
    return table;
}

// The notice's widgets, each named once: its text and the own and scouting sides, each side's widgets bound over its
// own link.
const BindTable<UISLGBattleLogScoutTipCom>& UISLGBattleLogScoutTipCom::Bindings() {
    static const BindTable<UISLGBattleLogScoutTipCom> table = [] {
        using U = UISLGBattleLogScoutTipCom;
        BindTable<U> t{Bind::Text("txtContent", &U::_txtContent)};
        // The block name decides the side: goSelf fills self_, goTarget fills source_.
        for (const auto& [path, sideMember] : {std::pair{"goSelf", &U::self_}, std::pair{"goTarget", &U::source_}}) {
            // A copy: clang 14 cannot capture a structured binding.
            const auto side = sideMember;
            Append(t, widget_put::PartRows<U>(widget_put::PartAt(SideBindings(), path, {}), path,
                                              [side](U& owner, eng::SceneObject* block) {
                                                  // The names are looked up in the block's own link,
                                                  // so txtName can occur in both blocks. Without a
                                                  // block or a link that side stays unbound.
                                                  if (UILink* link = block ? block->GetComponent<UILink>() : nullptr) {
                                                      BindWidgets(SideBindings(), owner.*side, *link);
                                                  }
                                              }));
        }
        return t;
    }();
    return table;
}

std::vector<eng::WidgetRow> UISLGBattleLogScoutTipCom::Widgets(const std::string& path) {
    // The same string names the type in RegisterTypes, so a rename has to change both.
    return widget_put::PartAt(Bindings(), path, {"UISLGBattleLogScoutTipCom"});
}

void UISLGBattleLogScoutTipCom::Fill(const Side& side, const BattleLogScoutTipData& data) {
    widget_show::SetText(side.name.get(), data.name);
    widget_show::SetText(side.unionName.get(), data.unionName);
    if (UICommonPos* pos = side.pos.get()) {
        pos->ShowPos(data.pos);
    }
    // No alliance name means no flag, and then no sprite is asked for.
    const bool badge = !data.unionName.empty();
    widget_show::SetShown(side.unionIcon.get(), badge);
    if (badge) {
        ImageRefHelperExt::SetSpriteDynamic(side.unionIcon.get(), data.unionIcon);
    }
}

void UISLGBattleLogScoutTipCom::OnShow() {
    _showData = Arg<SlgScoutTipData>(args, 0);
    if (!_showData) {
        return;
    }
    widget_show::SetText(_txtContent.get(), _showData->Title());
    InitSourceInfo();
    InitSelfInfo();
}

void UISLGBattleLogScoutTipCom::InitSourceInfo() { Fill(source_, _showData->GetOverview(false)); }

void UISLGBattleLogScoutTipCom::InitSelfInfo() { Fill(self_, _showData->GetOverview(true)); }

}  // namespace wendle
