// The own player's row at the foot of the alliance war's sign-up roster: his line and the one action of his state.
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

/// A plain widget component; its widgets are set in the layout. Each button sits on its own parent object, which is
/// what is shown or hidden.
class UIAllianceWarPlayerSelfCom : public eng::Component {
public:
    /// The rows of the own row at `path` from the dialog's root: the component, whose fields name its widgets, and
    /// the widgets with the buttons' state groups.
    [[nodiscard]] static std::vector<eng::WidgetRow> Widgets(const std::string& path);

    /// The withdraw button (state Join).
    [[nodiscard]] eng::Button* JoinButton() const { return _btnJoin.get(); }
    /// The button of state Apply.
    [[nodiscard]] eng::Button* ApplyButton() const { return _btnApply.get(); }
    /// The button of state None.
    [[nodiscard]] eng::Button* NoneButton() const { return _btnNone.get(); }

    // ---- layout fields ----
    eng::Ref<eng::Text> _txtLv;
    eng::Ref<eng::Text> _txtName;
    eng::Ref<eng::Text> _txtScore;
    eng::Ref<eng::Button> _btnJoin;   ///< withdraw (state Join)
    eng::Ref<eng::Button> _btnApply;  ///< apply again to withdraw the application (state Apply)
    eng::Ref<eng::Button> _btnNone;   ///< the leader selects himself, anyone else applies (state None)

    /// Fills the row; without a record the texts and groups stay as they were.
    void Show(std::shared_ptr<AllianceWarPlayerData> member, bool isHavePermission);

    [[nodiscard]] const std::shared_ptr<AllianceWarPlayerData>& Member() const { return _member; }

protected:
    void Awake() override;

private:
    std::shared_ptr<AllianceWarPlayerData> _member;
    bool _isHavePermission = false;
};

}  // namespace wendle
