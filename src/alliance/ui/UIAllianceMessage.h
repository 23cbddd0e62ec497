// The message board tab of the alliance dialog: the viewed alliance's messages, newest first, and the post button.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "alliance/ui/IUIAllianceInfo.h"
#include "engine/core/Life.h"
#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"
#include "engine/scene/Component.h"
#include "engine/ui/LayoutSynthesizer.h"
#include "events/CEventOwner.h"
#include "ui/shared/UIPopMenu.h"

namespace eng {
class Button;
class SceneObject;
}  // namespace eng

namespace wendle {

class ScrollViewFiller;
class UIAllianceMessageItem;
struct AllianceMessageMsg;

/// A panel of the alliance information tabs. The board's request goes out on every show and again after a
/// successful post, also while the panel is hidden; a tap on a message of a player outside the viewed alliance opens
/// the player menu.
class UIAllianceMessage : public eng::Component, public IUIAllianceInfo, public CEventOwner {
public:
    static constexpr float kMenuScroll = 0.1f;  ///< a scroll beyond this closes the menu

    /// The messages.
    [[nodiscard]] ScrollViewFiller* MessageList() const { return _objMessageList.get(); }

    // ---- layout fields ----
    eng::Ref<eng::SceneObject> _goEmptyTip;           ///< shown while the board is empty
    eng::Ref<eng::Button> btnMessage;                 ///< opens the posting dialog
    eng::Ref<ScrollViewFiller> _objMessageList;       ///< the messages
    eng::Ref<UIAllianceMessageItem> _objMessageItem;  ///< their row template
    eng::Ref<UIPopMenu> _popMenu;                     ///< the player menu

    /// The widgets of a board at `root`, for the widget table of the dialog that holds it.
    [[nodiscard]] static std::vector<eng::WidgetRow> Widgets(const std::string& root);

    void Show(const std::shared_ptr<UIAllianceOpenParam>& param) override;
    void Hide() override;
    void Dispose() override;
    /// Opens "UIAllianceMessageSend" for the viewed alliance.
    void OnClickMessage();
    /// A message's tap: the menu for an author outside the viewed alliance other than the player, else closed.
    void OnClickItem(const std::shared_ptr<AllianceMessageMsg>& message, UIAllianceMessageItem* row);
    /// Shows the menu with the fixed buttons of `buttons`' bits; closes it for none.
    void ShowPopMenu(eng::Vector3 position, int32_t buttons);
    void OnPopMenuCallback(EPopMenuShowType button);
    /// Closes the menu once the list scrolls far enough.
    void OnListChanged(eng::Vector2 position);

    [[nodiscard]] const std::vector<std::shared_ptr<AllianceMessageMsg>>& MessageData() const { return _messageData; }
    [[nodiscard]] const std::shared_ptr<AllianceMessageMsg>& ClickMessageData() const { return _clickMessageData; }

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    void Subscribe();
    void SetList();
    void ClosePopMenu();

    std::vector<std::shared_ptr<AllianceMessageMsg>> _messageData;  ///< the messages shown
    std::shared_ptr<AllianceMessageMsg> _clickMessageData;          ///< the message whose menu is open
    std::shared_ptr<UIAllianceOpenParam> _param;                    ///< the viewed alliance
    bool _isMainAlliance = false;                                   ///< it is the player's own
};

}  // namespace wendle
