// The hall's chat strip: the newest lines of one chat group, the group swipe, the tap into the chat window
// and the new-message badge over the three groups.
#pragma once

#include <cstdint>
#include <functional>
#include <vector>

#include "engine/core/Life.h"
#include "engine/input/EventHandlers.h"
#include "engine/scene/Component.h"
#include "events/CEventOwner.h"

namespace eng {
class SceneObject;
class Text;
}  // namespace eng

namespace wendle {

struct CJsonChatMessage;
/// The chat manager's groups (`World` 0, `Union` 1, `Slg` 2).
enum class EChatGroupType : int32_t;

/// Keeps itself current from the chat manager's change events while its object is active; it never sends
/// anything. A swipe left goes to the next group (world, alliance, world map while that mode is open), a swipe
/// right to the previous one; a tap that followed no drag opens the chat window on the group's tab, or calls
/// the tap override a host set.
class UIHallMainLastChat : public eng::Component,
                           public CEventOwner,
                           public eng::IPointerDownHandler,
                           public eng::IBeginDragHandler,
                           public eng::IDragHandler,
                           public eng::IEndDragHandler,
                           public eng::IPointerClickHandler {
public:
    /// The chat window a tap opens.
    static constexpr const char* kChatDialog = "UIChat";
    /// The marker added to a shortened line.
    static constexpr const char* kEllipsis = "...";
    /// Room a shortened line leaves for `kEllipsis`, in the slot's units.
    static constexpr float kEllipsisRoom = 12;

    // ---- layout fields, in declaration order ----
    eng::Ref<eng::SceneObject> _goWorld;                    ///< marker of the world group
    eng::Ref<eng::SceneObject> _goUnion;                    ///< marker of the alliance group
    eng::Ref<eng::SceneObject> _goSlg;                      ///< marker of the world-map group
    std::vector<eng::Ref<eng::Text>> _txtMsgs;              ///< message slots, slot 0 (the newest) first
    eng::Ref<eng::Text> _txtEmpty;                          ///< the no-alliance notice of the alliance group
    eng::Ref<eng::SceneObject> _goRed;                      ///< the new-message badge
    eng::Ref<eng::Text> _txtRedCnt;                         ///< its count
    std::vector<eng::Ref<eng::SceneObject>> _goNormalObjs;  ///< shown while the world-map mode is closed
    std::vector<eng::Ref<eng::SceneObject>> _goSlgObjs;     ///< shown while the world-map mode is open

    ~UIHallMainLastChat() override;

    /// Shows `groupType` when it is not the group shown already.
    void SetShowGroup(EChatGroupType groupType);
    /// Replaces the tap's chat window by `callback` until the next disable.
    void SetClickCallback(std::function<void()> callback) { _callback = std::move(callback); }

    /// The group shown.
    [[nodiscard]] EChatGroupType ChatGroup() const { return _chatGroup; }
    /// A drag began since the last press (`_bDraged` (sic)).
    [[nodiscard]] bool Dragged() const { return _bDraged; }
    /// How many times the strip was refreshed (each `_RefreshContent`).
    [[nodiscard]] int64_t RefreshCount() const { return refreshCount_; }

    // ---- the engine's pointer events ----
    void OnPointerDown(eng::PointerEventData& e) override;   ///< `OnPress`: a press clears the drag mark
    void OnBeginDrag(eng::PointerEventData& e) override;     ///< a drag began
    void OnDrag(eng::PointerEventData& e) override;          ///< nothing
    void OnEndDrag(eng::PointerEventData& e) override;       ///< the swipe, by the press and end x
    void OnPointerClick(eng::PointerEventData& e) override;  ///< `OnClick`: the tap unless it ended a drag

    /// `_RefreshContent`: the markers, the slots, the notice and the badge.
    void RefreshContent();
    /// `_MoveToLeft`: the next group, unless the last one is shown.
    void MoveToLeft();
    /// `_MoveToRight`: the previous group, unless the world group is shown.
    void MoveToRight();
    /// `_OnClickChat`: the override, else the chat window on the group's tab.
    void OnClickChat();

    /// `_RefreshMessageItem`: fills `txtObj` with the cached line of `msg`, computing it once.
    static void RefreshMessageItem(eng::Text& txtObj, CJsonChatMessage& msg);

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    void RefreshIconState();  ///< `_RefreshIconState`: the world-map fall-back and the decorations

    EChatGroupType _chatGroup{};      ///< the group shown: `World` (0) at first
    bool _bDraged = false;            ///< a drag began since the last press (sic)
    std::function<void()> _callback;  ///< the tap override, or empty
    int64_t refreshCount_ = 0;        ///< see RefreshCount
};

}  // namespace wendle
