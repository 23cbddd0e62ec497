// A participant row of the kill statistics: troops sent, kills, heavily wounded and dead, unfolding into the
// troops by type and one line per soldier type and level.
#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "engine/core/Life.h"
#include "engine/scene/Component.h"
#include "worldmap/reports/SlgBattleSections.h"

namespace eng {
class Button;
class Image;
class RectTransform;
class SceneObject;
class Text;
}  // namespace eng

namespace wendle {

class UISLGBattleLogUnitItem;

/// One soldier type and level of a participant; its widgets are set in the row's layout.
class UISLGBattleLogKillUnitKillItem : public eng::Component {
public:
    /// Icon, type icon, "Lv.{0}" and the five figures with group separators.
    void Show(const ReportUnitKillNum& killInfo);

    eng::Ref<eng::Image> _imgIcon;
    eng::Ref<eng::Image> _imgType;
    eng::Ref<eng::Text> _txtLevel;
    eng::Ref<eng::Text> _txtKill;
    eng::Ref<eng::Text> _txtDead;
    eng::Ref<eng::Text> _txtHospital;
    eng::Ref<eng::Text> _txtMinor;
    eng::Ref<eng::Text> _txtAlive;
};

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
};

}  // namespace wendle
