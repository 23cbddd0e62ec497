// The scouted player's notice: who scouted them, and both players' names, alliances and positions.
#include "worldmap/ui/reports/UISLGBattleLogScoutTipCom.h"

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

namespace wendle {
namespace {

using battle_log_section_util::Arg;

void RegisterTypes(eng::UiTypeTable& table) {
    table.Register<UISLGBattleLogScoutTipCom>("UISLGBattleLogScoutTipCom", {});
}

[[maybe_unused]] const bool kShipped = [] {
    eng::UiTypeTable::Ship(&RegisterTypes);
    return true;
}();

}  // namespace

void UISLGBattleLogScoutTipCom::Bind(eng::SceneObject* block, Side& side) {
    UILink* link = block ? block->GetComponent<UILink>() : nullptr;
    if (!link) {
        return;
    }
    side.name = link->Get<eng::Text>("txtName");
    side.unionName = link->Get<eng::Text>("txtUnion");
    side.unionIcon = link->Get<eng::Image>("imgIcon");
    side.pos = link->Get<UICommonPos>("txtPos");
}

void UISLGBattleLogScoutTipCom::OnAwake() {
    if (!_uiLink) {
        return;
    }
    _txtContent = _uiLink->Get<eng::Text>("txtContent");
    Bind(_uiLink->Get("goSelf"), self_);
    Bind(_uiLink->Get("goTarget"), source_);
}

void UISLGBattleLogScoutTipCom::Fill(const Side& side, const BattleLogScoutTipData& data) {
    widget_show::SetText(side.name.get(), data.name);
    widget_show::SetText(side.unionName.get(), data.unionName);
    if (UICommonPos* pos = side.pos.get()) {
        pos->ShowPos(data.pos);
    }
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
