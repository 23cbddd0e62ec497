// A candidate piece in the strengthening dialog's list: the piece's cell, its level line and the wearer's icon;
// a click reports the piece's id through the one handler the owning dialog sets.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>

#include "engine/core/Life.h"
#include "engine/scene/Component.h"

namespace eng {
class Image;
class SceneObject;
class Text;
}  // namespace eng

namespace wendle {

class HeroEquipData;
class HeroEquipItem;

/// Registered as "UIHeroEquipStrengthenItem"; binds "goEquip", "txtLevel", "imgTypeFram" and "imgType" below it
/// on creation.
class UIHeroEquipStrengthenItem final : public eng::Component {
public:
    using Action = std::function<void(int64_t)>;

    /// The process-wide click handler of every row (a piece id); the dialog that owns the rows sets it.
    [[nodiscard]] static Action& ClickAction();
    /// Registers the layout type (once).
    static void RegisterClass();

    void Show(const std::shared_ptr<HeroEquipData>& equipData);
    void SetGray(bool isGray);
    void OnClickEquip(const std::shared_ptr<HeroEquipData>& data);

    [[nodiscard]] const std::shared_ptr<HeroEquipData>& EquipData() const { return _equipData; }

    eng::Ref<HeroEquipItem> _equipItem;
    eng::Ref<eng::Text> _txtLevel;
    eng::Ref<eng::SceneObject> _goHero;  ///< the wearer frame
    eng::Ref<eng::Image> _goHeroIcon;    ///< the wearer's small icon

protected:
    void Awake() override { Bind(); }

private:
    /// Binds the widgets once; `Show` binds first too, since an owner may fill a new copy before its creation
    /// step has run.
    void Bind();

    std::shared_ptr<HeroEquipData> _equipData;
    bool _bound = false;
};

}  // namespace wendle
