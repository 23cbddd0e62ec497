// One server row of the server list screen.
#pragma once

#include <cstdint>
#include <memory>

#include "engine/core/Life.h"
#include "engine/scene/Component.h"
#include "ui/common/widgets/IScrollViewFillItem.h"

namespace eng {
class Button;
class Text;
class SceneObject;
}  // namespace eng

namespace wendle {

struct CJsonPlayedInfo;
struct CJsonServer;

/// A row filled through `SetFillParam` with a server record: the server's name and status, the
/// account's character there (name and level) with its ban mark, and the mark of the current
/// server. A press asks whether to move the account to that server.
class UIServerItem : public eng::Component, public IScrollViewFillItem {
public:
    static constexpr int32_t StatusBusy = 3;  ///< shown red
    static constexpr int32_t StatusOpen = 2;  ///< shown green; any other status cyan

    // ---- layout fields ----
    eng::Ref<eng::Button> btnBg;       ///< the button over the whole row
    eng::Ref<eng::Text> txtSvrName;    ///< the server's name
    eng::Ref<eng::Text> txtUserName;   ///< the character's name
    eng::Ref<eng::Text> txtUserLv;     ///< the character's level
    eng::Ref<eng::Text> txtSvrStatus;  ///< the server's status
    eng::Ref<eng::SceneObject> goCur;  ///< the current server's mark
    eng::Ref<eng::SceneObject> goBan;  ///< the banned character's mark

    /// Shows `param` when it is a server record; anything else is ignored. The same record again
    /// only brings the current server's row up to the live player.
    void SetFillParam(const AnyRef& param, int32_t index) override;
    /// The press: nothing on the current server, the ban message for a banned character, else
    /// the confirmation whose second button asks for the change.
    void _OnClick();

    [[nodiscard]] const std::shared_ptr<CJsonServer>& Data() const { return _data; }
    [[nodiscard]] const std::shared_ptr<CJsonPlayedInfo>& PlayedInfo() const { return _playedInfo; }

protected:
    void Awake() override;

private:
    [[nodiscard]] bool IsBanned() const;

    std::shared_ptr<CJsonServer> _data;            ///< the server shown
    std::shared_ptr<CJsonPlayedInfo> _playedInfo;  ///< the account's character there, or null
};

}  // namespace wendle
