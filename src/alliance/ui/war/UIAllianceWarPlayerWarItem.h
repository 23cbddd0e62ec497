// One row of the alliance war's fighter list: a fighter's level, name, hero score and war count, with help and
// reinforcement buttons in the battle-prepare and battle stages.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/core/Life.h"
#include "engine/scene/Component.h"

namespace eng {
class Button;
class Text;
struct WidgetRow;
}  // namespace eng

namespace wendle {

class AllianceWarPlayerData;
class UILink;
template <class Owner>
struct BoundWidget;

/// A row of the fighter list, found through the row's own binder.
class UIAllianceWarPlayerWarItem : public eng::Component {
public:
    /// The rows of a row template at `path` (saved inactive): its binder and its widgets.
    [[nodiscard]] static std::vector<eng::WidgetRow> Widgets(const std::string& path);

    /// Fills the row's texts and binds its two buttons from its table: ask for help and reinforce the fighter.
    void InitUIInfo();
    void ShowInfo(std::shared_ptr<AllianceWarPlayerData> member);
    void OnClickReinforcement();

    [[nodiscard]] const std::shared_ptr<AllianceWarPlayerData>& Member() const { return _member; }
    [[nodiscard]] UILink* Link() const { return _uiLink; }

private:
    /// The row's widgets and what it binds to them.
    static const std::vector<BoundWidget<UIAllianceWarPlayerWarItem>>& Bindings();
    void OnClickApply();

    UILink* _uiLink = nullptr;
    eng::Ref<eng::Text> _txtLv;
    eng::Ref<eng::Text> _txtName;
    eng::Ref<eng::Text> _txtScore;
    eng::Ref<eng::Text> _txtBattleNum;
    eng::Ref<eng::Button> _btnApply;
    eng::Ref<eng::Button> _btnSend;
    std::shared_ptr<AllianceWarPlayerData> _member;
};

}  // namespace wendle
