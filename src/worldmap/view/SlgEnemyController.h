// A creep on the world map: its picture, its lock marker, the size-dependent highlight and tap
// area, and the tap that opens the creep's pop-up.
#pragma once

#include <memory>

#include "worldmap/info/SlgEnemyInfoManager.h"
#include "worldmap/view/SlgMapObjectController.h"

namespace eng {
class UiTypeTable;
}  // namespace eng

namespace wendle {

class SlgEnemyController : public SlgMapObjectController {
public:
    static constexpr const char* kPopup = "UISlgCreep";

    std::shared_ptr<SlgEnemyInfo> _info;       ///< the record object last given to `Initialize`
    eng::Ref<eng::SceneObject> suoIcon;        ///< child "suoIcon": shown while the creep's area is locked
    eng::Ref<eng::BoxCollider2D> boxCollider;  ///< the tap area, taken on creation

    /// Shows the record: name, picture, lock marker, highlight and tap area. Called by the creep
    /// visual manager each time the record is created or updated; a null record is ignored.
    void Initialize(std::shared_ptr<SlgEnemyInfo> info);

    [[nodiscard]] const char* PopupName() const override { return kPopup; }
    [[nodiscard]] std::any PopupRecord() const override { return _info; }
    [[nodiscard]] eng::Vector2Int RecordCell() const override { return _info ? _info->Pos : eng::Vector2Int{}; }
    [[nodiscard]] const std::shared_ptr<SlgEnemyInfo>& Info() const { return _info; }

    static void RegisterLayoutType(eng::UiTypeTable& table);

protected:
    void Awake() override;
};

}  // namespace wendle
