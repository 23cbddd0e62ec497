// What the world map's city, system-city, creep and resource-point components share: the picture,
// the selection highlight, the pop-up-closed handler and the tap that opens the object's pop-up.
#pragma once

#include <any>
#include <string>
#include <vector>

#include "engine/core/Life.h"
#include "engine/math/Vector2Int.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/routine/Routine.h"
#include "engine/scene/Component.h"
#include "events/CEventOwner.h"

namespace eng {
class SceneObject;
class SpriteRenderer;
struct UiField;
}  // namespace eng

namespace wendle {

namespace CEvent {
struct OnShowOrCloseUI;
}  // namespace CEvent
class EventSender;

/// Base of the four map-object components. Each sits on a pooled object made from its template;
/// `Initialize` of the member is the only place a record arrives.
class SlgMapObjectController : public eng::Component, public CEventOwner, public eng::IColliderTapHandler {
public:
    /// How long a tap waits before it opens the pop-up, seconds; the tile selection waits longer.
    static constexpr float kTapDelay = 0.15F;

    eng::Ref<eng::SpriteRenderer> citySprite;    ///< the object's picture (set in the template)
    eng::Ref<eng::SceneObject> selectHighlight;  ///< child "selectHighlight": shown while the pop-up is open
    /// Name of the picture last set, so an unchanged picture is not loaded again; survives reuse.
    std::string icon;

    /// Hides the highlight when a pop-up announces that it closed.
    void OnShowOrCloseUIHandler(const EventSender& sender, const CEvent::OnShowOrCloseUI& e);
    /// Starts the tap routine (a tap released on the object's tap area).
    void OnColliderTap() override;

    /// The pop-up the member opens and the record it is given.
    [[nodiscard]] virtual const char* PopupName() const = 0;
    [[nodiscard]] virtual std::any PopupRecord() const = 0;
    /// The grid cell of the record, for the area test of a tap.
    [[nodiscard]] virtual eng::Vector2Int RecordCell() const = 0;

protected:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;

    /// Stores `name` and sets it on `citySprite` from `folder` when it differs from `icon`.
    void SetPicture(const std::string& name, const char* folder);
    /// The child of the object named `name`, or null.
    [[nodiscard]] eng::SceneObject* FindChild(const char* name) const;

    using ObjectList = std::vector<eng::Ref<eng::SceneObject>>;
    /// The list of objects a member keeps under a layout field; null for a component of another type.
    using ObjectListOf = ObjectList* (*)(eng::Component&);

    /// The template fields every member shares (the picture), for the members' layout types.
    [[nodiscard]] static std::vector<eng::UiField> FamilyFields();
    /// A layout field holding a list of object references, written [{"$ref": path}, ...].
    [[nodiscard]] static eng::UiField ObjectListField(std::string name, ObjectListOf list);

private:
    eng::Routine TapRoutine();
};

}  // namespace wendle
