// One alliance member in the year-beast invitation list: accept and refuse in mode 1, the send button or the
// member's team state in mode 2.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Life.h"
#include "engine/scene/Component.h"

namespace eng {
class Image;
class SceneObject;
class Text;
struct WidgetRow;
}  // namespace eng

namespace wendle {

struct CJsonAllianceMember;
template <class Owner>
struct BoundWidget;

/// A list item that binds its widgets from its table through the `UILink` on its own object.
class NianInvitationItemCell : public eng::Component {
public:
    /// The rows of a cell template at `path` in its dialog's table (saved inactive), its link naming every widget.
    [[nodiscard]] static std::vector<eng::WidgetRow> Widgets(const std::string& path);

    /// Keeps `member` and draws it for mode `type` (1 received invitations, 2 invite members).
    void SetInfo(const std::shared_ptr<CJsonAllianceMember>& member, int32_t type);
    void OnClickGet();
    void OnClickRefuse();
    void OnClickSend();

    [[nodiscard]] const std::shared_ptr<CJsonAllianceMember>& Member() const { return _allianceMember; }

protected:
    void Awake() override { Bind(); }

private:
    /// The cell's widgets and what it binds to them.
    static const std::vector<BoundWidget<NianInvitationItemCell>>& Bindings();
    void Bind();

    bool bound_ = false;
    std::shared_ptr<CJsonAllianceMember> _allianceMember;
    eng::Ref<eng::SceneObject> goTypeNode1_, goTypeNode2_, btnGet_, btnRefuse_, btnSend_;
    eng::Ref<eng::Text> txtState1_, txtState3_;  ///< the member's team state: in a team, or invited
    eng::Ref<eng::Text> txtLevel_, txtPlayerName_;
    eng::Ref<eng::Image> imgIcon_;
};

}  // namespace wendle
