// Win or defeat and both sides' cards.
#pragma once

#include <memory>

#include "engine/core/Life.h"
#include "ui/shared/UICommonBaseCom.h"
#include "worldmap/reports/SlgBattleSections.h"
#include "worldmap/ui/reports/UISLGBattleLogOverviewItem.h"

namespace eng {
class SceneObject;
}  // namespace eng

namespace wendle {

/// Win or defeat and both sides' cards.
class UISLGBattleLogOverviewCom : public UICommonBaseCom {
public:
    [[nodiscard]] UISLGBattleLogOverviewItem* Self() const { return _comSelf.get(); }
    [[nodiscard]] UISLGBattleLogOverviewItem* Target() const { return _comTarget.get(); }

protected:
    void OnAwake() override;
    void OnShow() override;
    void OnHide() override {}
    void OnDispose() override {}

private:
    std::shared_ptr<SlgReportOverviewData> _showData;
    eng::Ref<eng::SceneObject> _goWin;
    eng::Ref<eng::SceneObject> _goFail;
    eng::Ref<UISLGBattleLogOverviewItem> _comSelf;
    eng::Ref<UISLGBattleLogOverviewItem> _comTarget;
};

}  // namespace wendle
