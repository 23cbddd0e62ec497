// Starts folded on every showing; its arrow turns to (0, 0, −90) unfolded and (0, 0, 0) folded.
#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "engine/core/Life.h"
#include "engine/scene/Component.h"
#include "ui/common/widgets/ServerListBound.h"
#include "worldmap/ui/reports/UISLGBattleLogKillHeroItem.h"

namespace eng {
class RectTransform;
class SceneObject;
}  // namespace eng

namespace wendle {

class SlgReportKillData;
class UILink;

/// Starts folded on every showing; its arrow turns to (0, 0, −90) unfolded and (0, 0, 0) folded.
class UISLGBattleLogKillHeroCom : public eng::Component {
public:
    /// Binds its widgets through its own widget list.
    void InitBase();
    void Show(std::shared_ptr<SlgReportKillData> showData);
    void SetShowState();
    /// The row list filled over `showCount` rows.
    void InitHeroList(int32_t showCount);
    void OnClickShow();
    /// The explanation of the part in the common text dialog.
    void OnClickDesc();

    [[nodiscard]] bool IsShowHero() const { return _isShowHero; }
    [[nodiscard]] const std::vector<eng::Ref<UISLGBattleLogKillHeroItem>>& Rows() const { return _listItem; }
    [[nodiscard]] eng::RectTransform* Arrow() const { return _goShowState.get(); }

private:
    eng::Ref<UILink> _uiLink;
    eng::Ref<eng::SceneObject> _goTemp;         ///< "goHeroTemp"
    eng::Ref<eng::RectTransform> _goContent;    ///< "goContent"
    eng::Ref<eng::RectTransform> _goShowState;  ///< "imgState"
    std::shared_ptr<SlgReportKillData> _showData;
    bool _isShowHero = false;
    std::vector<eng::Ref<UISLGBattleLogKillHeroItem>> _listItem;
    ServerListBound heroes_{"UISLGBattleLogKillHeroCom", "hero rows", ServerListBound::kScrolledRows};
};

}  // namespace wendle
