// Win or defeat and both sides' cards.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/core/Life.h"
#include "engine/ui/LayoutSynthesizer.h"
#include "ui/framework/BoundComponent.h"
#include "ui/shared/UICommonBaseCom.h"
#include "worldmap/reports/SlgBattleSections.h"
#include "worldmap/ui/reports/UISLGBattleLogOverviewItem.h"

namespace eng {
class SceneObject;
}  // namespace eng

namespace wendle {

/// Win or defeat and both sides' cards.
class UISLGBattleLogOverviewCom : public BoundComponent<UISLGBattleLogOverviewCom, UICommonBaseCom> {
public:
    /// The block's rows at `path` of its host's table: the block with its binder, then its widgets and both cards.
    [[nodiscard]] static std::vector<eng::WidgetRow> Widgets(const std::string& path);
    [[nodiscard]] UISLGBattleLogOverviewItem* Self() const { return _comSelf.get(); }
    [[nodiscard]] UISLGBattleLogOverviewItem* Target() const { return _comTarget.get(); }

protected:
    void OnAwake() override {}
    void OnBound() override;
    void OnShow() override;
    void OnHide() override {}
    void OnDispose() override {}

private:
    friend BoundComponent<UISLGBattleLogOverviewCom, UICommonBaseCom>;
    /// The block's widgets and what it binds to them.
    static const BindTable<UISLGBattleLogOverviewCom>& Bindings();

    std::shared_ptr<SlgReportOverviewData> _showData;
    eng::Ref<eng::SceneObject> _goWin;
    eng::Ref<eng::SceneObject> _goFail;
    eng::Ref<UISLGBattleLogOverviewItem> _comSelf;
    eng::Ref<UISLGBattleLogOverviewItem> _comTarget;
};

}  // namespace wendle
