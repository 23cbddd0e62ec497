// The heroes section of a battle report and its rows.
#include "worldmap/ui/reports/UISLGBattleLogHeroCom.h"

#include <algorithm>
#include <any>

#include "engine/scene/RectTransform.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/UiFields.h"
#include "engine/ui/UiTypeTable.h"
#include "ui/common/widgets/UILink.h"
#include "ui/shared/WidgetShow.h"

namespace wendle {
namespace {

void RegisterTypes(eng::UiTypeTable& table) {
    using namespace eng::fields;
    using R = UISLGBattleLogHeroItem;
    table.Register<R>(
        "UISLGBattleLogHeroItem",
        {MemberComponentRef<UISLGBattleLogHeroInfoItem, &R::_selfHero>("_selfHero", "UISLGBattleLogHeroInfoItem"),
         MemberComponentRef<UISLGBattleLogHeroInfoItem, &R::_targetHero>("_targetHero", "UISLGBattleLogHeroInfoItem")});
    // The battle card has the report hero card's layout fields.
    table.Register<UISLGBattleLogHeroInfoItem>("UISLGBattleLogHeroInfoItem",
                                               UISLGBattleLogScoutHeroItem::LayoutFields());
    table.Register<UISLGBattleLogHeroCom>("UISLGBattleLogHeroCom", {});
}

[[maybe_unused]] const bool kShipped = [] {
    eng::UiTypeTable::Ship(&RegisterTypes);
    return true;
}();

}  // namespace

void UISLGBattleLogHeroItem::Show(std::shared_ptr<CJsonSlgReportBattleTeamHero> self,
                                  std::shared_ptr<CJsonSlgReportBattleTeamHero> target) {
    widget_show::SetShown(_selfHero.get(), self != nullptr);
    widget_show::SetShown(_targetHero.get(), target != nullptr);
    if (self && _selfHero) {
        _selfHero->Show(std::move(self));
    }
    if (target && _targetHero) {
        _targetHero->Show(std::move(target));
    }
}

void UISLGBattleLogHeroCom::OnAwake() {
    UILink* link = _uiLink;
    if (!link) {
        return;
    }
    _goContent =
        dynamic_cast<eng::RectTransform*>(link->Get("goContent") ? &link->Get("goContent")->transform() : nullptr);
    _goTemp = link->Get("goTemp");
    widget_show::SetShown(_goTemp.get(), false);
}

void UISLGBattleLogHeroCom::OnShow() {
    const auto* base = args.empty() ? nullptr : std::any_cast<std::shared_ptr<SlgBattleLogItemBaseData>>(&args[0]);
    _showData = base ? std::dynamic_pointer_cast<SlgReportHeroData>(*base) : nullptr;
    InitHero();
}

void UISLGBattleLogHeroCom::InitHero() {
    const int32_t rows = _showData ? std::max(0, _showData->HeroCount()) : 0;
    _listItem.Fill(_goTemp.get(), _goContent.get(), static_cast<size_t>(rows),
                   [this](UISLGBattleLogHeroItem& row, size_t r) {
                       row.Show(_showData->GetIndexHero(static_cast<int32_t>(r), true),
                                _showData->GetIndexHero(static_cast<int32_t>(r), false));
                   });
}

}  // namespace wendle
