// A resource point on the world map: its picture, lock marker, the gather or attack marker of its
// occupant each frame, the zone request after gathering ends, and the tap that opens its pop-up.
#pragma once

#include "worldmap/info/SlgResourceInfoManager.h"
#include "worldmap/view/SlgMapObjectController.h"

namespace eng {
class UiTypeTable;
}  // namespace eng

namespace wendle {

class SlgResourceController : public SlgMapObjectController {
public:
    static constexpr const char* kPopup = "UISlgResource";

    // What each frame's marker update reads comes first: the two markers, then the record.
    eng::Ref<eng::SceneObject> caijiIcon;   ///< child "caijiIcon": gather marker
    eng::Ref<eng::SceneObject> gongjiIcon;  ///< child "gongjiIcon": attack marker
    ResourceInfo _info;                     ///< the record last given to `Initialize` (a copy)
    eng::Ref<eng::SceneObject> suoIcon;     ///< child "suoIcon": shown while the point's area is locked

    /// Shows the record: picture and lock marker (the object is named when it is enabled).
    /// Called by the resource visual manager each time the record is created or updated.
    void Initialize(const ResourceInfo& info);
    /// One frame's markers and, during the second after gathering ended, the zone request.
    void UpdateMarkers();

    [[nodiscard]] const char* PopupName() const override { return kPopup; }
    [[nodiscard]] std::any PopupRecord() const override { return _info; }
    [[nodiscard]] eng::Vector2Int RecordCell() const override { return _info.Pos; }
    [[nodiscard]] const ResourceInfo& Info() const { return _info; }

    static void RegisterLayoutType(eng::UiTypeTable& table);

protected:
    void Awake() override;
    void OnEnable() override;
    void Update() override { UpdateMarkers(); }
};

}  // namespace wendle
