// One award tier of the recruitment honor page: its threshold, its award and its state (ahead, claimable, claimed).
#pragma once

#include <array>
#include <memory>

#include "engine/core/Life.h"
#include "engine/math/Color.h"
#include "engine/scene/Component.h"
#include "engine/ui/Sprite.h"

namespace eng {
class Image;
class SceneObject;
class Text;
}  // namespace eng

namespace wendle {

class TaskGroupData;
class UIPropItem;

/// Registered as "UIHeroLotHonorAwardItem"; its references, its two backgrounds and its two arrow colours are layout
/// fields. The honor page clones one per tier from a template and hands each its task group.
class UIHeroLotHonorAwardItem final : public eng::Component {
public:
    /// Registers the layout type (once).
    static void RegisterClass();

    /// Holds `data` (and fills the cell when it is another group), then shows its state.
    void SetShowData(const std::shared_ptr<TaskGroupData>& data);
    /// The threshold and the award of the held group.
    void RefreshContent();
    /// The background, the arrow's colour, the claimable effect and the claimed mark of the tier's state.
    void RefreshState();
    /// The award's tap: the claim of a reached tier, else the award's description.
    void OnClick();

    [[nodiscard]] const std::shared_ptr<TaskGroupData>& data() const { return _data; }

    // ---- layout fields ----
    eng::Ref<eng::Text> txtProc;           ///< the threshold
    eng::Ref<eng::Image> imgBg;            ///< the background
    std::array<eng::SpritePtr, 2> sprBg;   ///< 0: threshold ahead, 1: threshold reached
    eng::Ref<UIPropItem> prop;             ///< the award
    eng::Ref<eng::Image> imgArrow;         ///< the arrow
    std::array<eng::Color, 2> colArrow{};  ///< 0: normal, 1: claimable
    eng::Ref<eng::SceneObject> goAni;      ///< the claimable effect
    eng::Ref<eng::SceneObject> goGot;      ///< the claimed mark

private:
    std::shared_ptr<TaskGroupData> _data;
};

}  // namespace wendle
