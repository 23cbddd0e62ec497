// The battle-share card inside a chat message cell.
#pragma once

#include <array>
#include <memory>
#include <string>

#include "engine/core/Life.h"
#include "engine/scene/Component.h"

namespace eng {
class Image;
class SceneObject;
class Text;
}  // namespace eng

namespace wendle {

struct CJsonChatMessage;

/// Sets the alliance badge `spriteName` on `img` from the sprites of the dialog above it. The badge's name comes from
/// a peer's record, so it is looked up among the dialog's sprites by name, never joined into a path.
void SetUnionBadge(eng::Image* img, const std::string& spriteName);

/// A child of the cell; shown only for a shared battle report whose arguments fit the card.
class UIChatShareCom : public eng::Component {
public:
    /// Fills the card from `data`, or hides it: other content types, and reports whose arguments do not fit.
    void Show(std::shared_ptr<CJsonChatMessage> data);

    // ---- widgets, found by name on creation ----
    eng::Ref<eng::Text> txtType;
    eng::Ref<eng::Text> txtPlayerName;
    eng::Ref<eng::Text> txtUnionName;
    eng::Ref<eng::Text> txtDamge;  ///< the damage (sic)
    eng::Ref<eng::Text> txtReward;
    eng::Ref<eng::Image> imgUnionIcon;
    std::array<eng::Ref<eng::SceneObject>, 3> _goStar;  ///< "goStar1" to "goStar3"

    [[nodiscard]] const std::shared_ptr<CJsonChatMessage>& Data() const { return _data; }

protected:
    void Awake() override;

private:
    void Bind();

    std::shared_ptr<CJsonChatMessage> _data;  ///< the message shown
    bool bound_ = false;                      ///< the widgets are looked up
};

}  // namespace wendle
