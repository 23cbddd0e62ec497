// The heroes section of a battle report: one row per hero position, the own hero beside the enemy's.
#include "worldmap/ui/reports/UISLGBattleLogHeroCom.h"

#include <algorithm>
#include <any>
#include <cstddef>
#include <cstdint>
#include <memory>

#include "engine/scene/RectTransform.h"
#include "engine/ui/UiTypeTable.h"
#include "ui/common/widgets/UILink.h"
#include "ui/shared/WidgetShow.h"
#include "worldmap/reports/SlgBattleSections.h"
#include "worldmap/ui/reports/UISLGBattleLogHeroItem.h"

namespace wendle {
namespace {

void RegisterTypes(eng::UiTypeTable& table) { table.Register<UISLGBattleLogHeroCom>("UISLGBattleLogHeroCom", {}); }

[[maybe_unused]] const bool kShipped = [] {
    eng::UiTypeTable::Ship(&RegisterTypes);
    return true;
}();

}  // namespace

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
