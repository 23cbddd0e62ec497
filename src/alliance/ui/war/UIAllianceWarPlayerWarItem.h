// One row of the alliance war's fighter list: a fighter's level, name, hero score and war count, with help and
// reinforcement buttons in the battle-prepare and battle stages.
#pragma once

#include <memory>

#include "engine/core/Life.h"
#include "engine/scene/Component.h"

namespace eng {
class Button;
class Text;
}  // namespace eng

namespace wendle {

class AllianceWarPlayerData;
class UILink;

/// A row of the fighter list, found through the row's own binder.
class UIAllianceWarPlayerWarItem : public eng::Component {
public:
    /// Finds the row's texts and binds "btnApply" (ask for help) and "btnSend" (reinforce the fighter).
    void InitUIInfo();
    void ShowInfo(std::shared_ptr<AllianceWarPlayerData> member);
    void OnClickReinforcement();

    [[nodiscard]] const std::shared_ptr<AllianceWarPlayerData>& Member() const { return _member; }
    [[nodiscard]] UILink* Link() const { return _uiLink; }

private:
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
