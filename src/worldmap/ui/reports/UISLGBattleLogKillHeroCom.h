// Starts folded on every showing; its arrow turns to (0, 0, −90) unfolded and (0, 0, 0) folded.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Life.h"
#include "engine/scene/Component.h"
#include "engine/ui/LayoutSynthesizer.h"
#include "ui/common/widgets/ServerListBound.h"
#include "ui/framework/BoundComponent.h"
#include "worldmap/ui/reports/UISLGBattleLogKillHeroItem.h"

namespace eng {
class RectTransform;
class SceneObject;
}  // namespace eng

namespace wendle {

class SlgReportKillData;

/// Starts folded on every showing; its arrow turns to (0, 0, −90) unfolded and (0, 0, 0) folded.
class UISLGBattleLogKillHeroCom : public BoundComponent<UISLGBattleLogKillHeroCom> {
public:
    /// The part's rows at `path` of its host's table: the part with its binder, then its row template with both
    /// cards and its own widgets.
    [[nodiscard]] static std::vector<eng::WidgetRow> Widgets(const std::string& path);
    /// Binds its widgets now when it has not woken yet (its dialog fills it first).
    void InitBase() { BindOnce(); }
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

protected:
    void OnBound() override;

private:
    friend BoundComponent<UISLGBattleLogKillHeroCom>;
    /// The part's widgets and what it binds to them.
    static const BindTable<UISLGBattleLogKillHeroCom>& Bindings();
    /// How a synthesised layout lays the widgets out (see "ui/framework/LayoutHints.h").
    static const std::vector<eng::WidgetRow>& LayoutHints();

    eng::Ref<eng::SceneObject> _goTemp;         ///< "goHeroTemp"
    eng::Ref<eng::RectTransform> _goContent;    ///< "goContent"
    eng::Ref<eng::RectTransform> _goShowState;  ///< "imgState"
    std::shared_ptr<SlgReportKillData> _showData;
    bool _isShowHero = false;
    std::vector<eng::Ref<UISLGBattleLogKillHeroItem>> _listItem;
    ServerListBound heroes_{"UISLGBattleLogKillHeroCom", "hero rows", ServerListBound::kScrolledRows};
};

}  // namespace wendle
