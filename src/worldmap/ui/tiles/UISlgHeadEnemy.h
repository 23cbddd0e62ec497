// The head label over a creep: name, level and, for an event creep, the multiplier arrow.
#pragma once

#include <memory>

#include "engine/core/Life.h"
#include "engine/scene/Component.h"
#include "worldmap/view/SlgHeadLabel.h"

namespace eng {
class SceneObject;
class Text;
class Transform;
}  // namespace eng

namespace wendle {

class SlgEnemyInfo;

/// Filled by the creep visual manager each time the creep comes into view or its record changes.
class UISlgHeadEnemy : public eng::Component, public SlgHeadLabel<std::shared_ptr<SlgEnemyInfo>> {
public:
    static constexpr const char* kTagFolder = "Assets/ArtResources/Textures/Atlas/SlgCreep/";  ///< the tag pictures
    static constexpr const char* kTenTag = "slhd_icon_x10";                                    ///< multiplier above 1
    static constexpr const char* kOneTag = "slhd_icon_x1";

    /// Fills the label from `info` (kept, not copied); `root` is not used; a null record is ignored.
    void Initialize(const eng::Transform* root, std::shared_ptr<SlgEnemyInfo> info);

    void InitializeHead(const std::shared_ptr<SlgEnemyInfo>& info) override { Initialize(nullptr, info); }

    eng::Ref<eng::Text> _txtPos;  ///< bound, never written
    eng::Ref<eng::Text> _txtName;
    eng::Ref<eng::Text> _txtLv;
    eng::Ref<eng::SceneObject> _imgArrow;

    [[nodiscard]] eng::Text* TxtName() const { return _txtName.get(); }
    [[nodiscard]] eng::Text* TxtLv() const { return _txtLv.get(); }

protected:
    void Awake() override;

private:
    std::shared_ptr<SlgEnemyInfo> _info;
};

}  // namespace wendle
