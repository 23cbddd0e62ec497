// One roster row of the alliance war's sign-up: a member's level, name, hero score and war state, with the buttons
// the viewer may use on it.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Life.h"
#include "engine/scene/Component.h"

namespace eng {
class Button;
class SceneObject;
class Text;
struct WidgetRow;
}  // namespace eng

namespace wendle {

class AllianceWarPlayerData;
class UILink;
enum class EAllianceWarMemberState : int32_t;
template <class Owner>
struct BoundWidget;

/// A row of the sign-up panel's list, found through the row's own binder. It does not refresh itself after a
/// request: the panel re-shows its rows on the member-change event.
class UIAllianceWarPlayerListItem : public eng::Component {
public:
    /// The rows of a row template at `path` (saved inactive): its binder, its three state groups and its widgets.
    [[nodiscard]] static std::vector<eng::WidgetRow> Widgets(const std::string& path);

    /// Fills the row's widgets and binds its clicks from its table (once per row object).
    void InitUIInfo();
    /// Fills the row with `member`; `isHavePermission`: the viewer manages the roster.
    void Show(std::shared_ptr<AllianceWarPlayerData> member, bool isHavePermission);

    void OnClickJoinCancel();
    void OnClickApplyConfirm();
    void OnClickApplyCancel();
    /// Both None buttons: the leader selects the member, anyone else applies.
    void OnClickNoneConfirm();

    [[nodiscard]] const std::shared_ptr<AllianceWarPlayerData>& Member() const { return _member; }
    [[nodiscard]] EAllianceWarMemberState State() const { return _state; }
    [[nodiscard]] UILink* Link() const { return _uiLink; }

private:
    /// The row's widgets and what it binds to them.
    static const std::vector<BoundWidget<UIAllianceWarPlayerListItem>>& Bindings();

    UILink* _uiLink = nullptr;
    eng::Ref<eng::Text> _txtLv;
    eng::Ref<eng::Text> _txtName;
    eng::Ref<eng::Text> _txtScore;
    eng::Ref<eng::SceneObject> _goJoin;
    eng::Ref<eng::Button> _btnJoinCancel;
    eng::Ref<eng::SceneObject> _btnApplyWish;
    eng::Ref<eng::Button> _btnApplyConfirm;
    eng::Ref<eng::Button> _btnApplyCancel;
    eng::Ref<eng::Button> _btnNoneConfirm;
    eng::Ref<eng::Button> _btnNoneApply;
    std::shared_ptr<AllianceWarPlayerData> _member;
    bool _permission = false;
    EAllianceWarMemberState _state{};  ///< None until shown
};

}  // namespace wendle
