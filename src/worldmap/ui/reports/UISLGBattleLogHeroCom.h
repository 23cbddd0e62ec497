// The heroes section of a battle report: one row per hero position, the own hero beside the enemy's.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/core/Life.h"
#include "engine/ui/LayoutSynthesizer.h"
#include "ui/framework/BoundComponent.h"
#include "ui/shared/UICommonBaseCom.h"
#include "worldmap/reports/SlgBattleSections.h"
#include "worldmap/ui/reports/UISLGBattleLogCellList.h"
#include "worldmap/ui/reports/UISLGBattleLogHeroItem.h"

namespace eng {
class RectTransform;
class SceneObject;
}  // namespace eng

namespace wendle {

/// The heroes section of a battle report: one row per hero position, the own hero beside the enemy's.
class UISLGBattleLogHeroCom : public BoundComponent<UISLGBattleLogHeroCom, UICommonBaseCom> {
public:
    /// The block's rows at `path` of its host's table: the block with its binder, then its widgets.
    [[nodiscard]] static std::vector<eng::WidgetRow> Widgets(const std::string& path);
    void InitHero();
    [[nodiscard]] const UISLGBattleLogCellList<UISLGBattleLogHeroItem>& Cells() const { return _listItem; }

protected:
    void OnAwake() override {}
    void OnBound() override;
    void OnShow() override;
    void OnHide() override {}
    void OnDispose() override {}

private:
    friend BoundComponent<UISLGBattleLogHeroCom, UICommonBaseCom>;
    /// The block's widgets and what it binds to them.
    static const BindTable<UISLGBattleLogHeroCom>& Bindings();
    /// How a synthesised layout lays the widgets out (see "ui/framework/LayoutHints.h").
    static const std::vector<eng::WidgetRow>& LayoutHints();

    std::shared_ptr<SlgReportHeroData> _showData;
    eng::Ref<eng::SceneObject> _goTemp;
    eng::Ref<eng::RectTransform> _goContent;
    UISLGBattleLogCellList<UISLGBattleLogHeroItem> _listItem;
};

}  // namespace wendle
