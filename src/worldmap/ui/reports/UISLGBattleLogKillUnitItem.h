// One participant of one side. Each showing starts folded; its fold button flips it and the owning part then rebuilds
// its side's layout through the callback.
#pragma once

#include <memory>
#include <vector>

#include "engine/core/Life.h"
#include "engine/scene/Component.h"
#include "ui/common/widgets/ServerListBound.h"
#include "worldmap/reports/SlgBattleSections.h"
#include "worldmap/ui/reports/UISLGBattleLogKillUnitKillItem.h"

namespace eng {
class Button;
class RectTransform;
class SceneObject;
class Text;
}  // namespace eng

namespace wendle {

class UISLGBattleLogUnitItem;

/// One participant of one side. Each showing starts folded; its fold button flips it and the owning part then
/// rebuilds its side's layout through the callback.
class UISLGBattleLogKillUnitItem : public eng::Component {
public:
    using ShowCallback = std::function<void(eng::RectTransform*)>;

    void Show(std::shared_ptr<ReportUnitKillData> data, eng::RectTransform* content, ShowCallback showCallback);
    void InitBaseInfo();
    void SetShowState();
    /// Hides every unit line; with lines, fills them in order.
    void InitList(const std::vector<std::shared_ptr<ReportUnitKillNum>>* allUnit);
    /// The fold button: flips the fold.
    void ShowInfo();

    [[nodiscard]] bool IsShowInfo() const { return _showInfo; }
    [[nodiscard]] const std::vector<eng::Ref<UISLGBattleLogKillUnitKillItem>>& Lines() const { return _listItem; }

    eng::Ref<eng::Text> _txtName;
    eng::Ref<eng::Text> _txtLevel;
    eng::Ref<eng::Text> _txtAllUnit;
    eng::Ref<eng::Text> _txtKill;
    eng::Ref<eng::Text> _txtHeavy;
    eng::Ref<eng::Text> _txtDead;
    eng::Ref<eng::SceneObject> _goLevel;  ///< the level badge, shown for a player only
    eng::Ref<eng::Button> _btnShow;
    eng::Ref<eng::RectTransform> _goShowState;  ///< fold arrow
    eng::Ref<eng::SceneObject> _goUnitKillTemp;
    eng::Ref<eng::RectTransform> _goUnitKillContent;
    eng::Ref<UISLGBattleLogUnitItem> _goUnitInfo;  ///< troops by type
    eng::Ref<eng::SceneObject> _goUnitItemTitle;   ///< caption over the unit lines

protected:
    void Awake() override;

private:
    std::shared_ptr<ReportUnitKillData> _showData;
    ShowCallback _showCallback;
    bool _showInfo = false;
    eng::Ref<eng::RectTransform> _content;  ///< the side's rows parent, passed to the callback
    std::vector<eng::Ref<UISLGBattleLogKillUnitKillItem>> _listItem;
    ServerListBound kills_{"UISLGBattleLogKillUnitItem", "unit kills", ServerListBound::kScrolledRows};
};

}  // namespace wendle
