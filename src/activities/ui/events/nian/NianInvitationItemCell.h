// One alliance member in the year-beast invitation list: accept and refuse in mode 1, the send button or the
// member's team state in mode 2.
#pragma once

#include <cstdint>
#include <memory>

#include "engine/core/Life.h"
#include "engine/scene/Component.h"

namespace eng {
class Image;
class SceneObject;
class Text;
}  // namespace eng

namespace wendle {

struct CJsonAllianceMember;

/// A list item that binds its widgets through the `UILink` on its own object.
class NianInvitationItemCell : public eng::Component {
public:
    /// Keeps `member` and draws it for mode `type` (1 received invitations, 2 invite members).
    void SetInfo(const std::shared_ptr<CJsonAllianceMember>& member, int32_t type);
    void OnClickGet();
    void OnClickRefuse();
    void OnClickSend();

    [[nodiscard]] const std::shared_ptr<CJsonAllianceMember>& Member() const { return _allianceMember; }

protected:
    void Awake() override { Bind(); }

private:
    void Bind();

    bool bound_ = false;
    std::shared_ptr<CJsonAllianceMember> _allianceMember;
    eng::Ref<eng::SceneObject> goTypeNode1_, goTypeNode2_, btnGet_, btnRefuse_, btnSend_, txtState1_, txtState3_;
    eng::Ref<eng::Text> txtLevel_, txtPlayerName_;
    eng::Ref<eng::Image> imgIcon_;
};

}  // namespace wendle
