// One card of the hero choice: portrait, quality frame, coloured name, description, the mark on the current pick
// and the choose button on the others.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>

#include "engine/core/Life.h"
#include "engine/scene/Component.h"

namespace eng {
class Button;
class Image;
class SceneObject;
class Text;
}  // namespace eng

namespace wendle {

struct JCHeroData;

/// Registered as "UIHeroChoiceItem"; its references are layout fields.
class UIHeroChoiceItem final : public eng::Component {
public:
    /// What a choose button runs with its hero config id; the choice dialog sets it while it is shown.
    static std::function<void(int32_t)>& ClickAction();

    /// Registers the layout type (once).
    static void RegisterClass();

    /// Fills the card with hero `heroId` of the choice of `mode` (0 recruitment, 1 hero packs).
    void Show(int32_t heroId, int32_t mode);
    /// The name, the description and the frame of the hero shown.
    void SetInfo();
    /// The quality frame "yxjt_{quality}".
    void SetQuality(int32_t quality);
    /// The portrait: the hero's preview at its highest level and star.
    void OnClickHero();
    /// The choose button: `ClickAction` with the hero shown.
    void OnClickChoice();

    [[nodiscard]] int32_t showHeroID() const { return _showHeroID; }
    [[nodiscard]] bool isSelect() const { return _isSelect; }

    // ---- layout fields ----
    eng::Ref<eng::Image> _imgQuality;         ///< the quality frame
    eng::Ref<eng::Image> _imgHeroIcon;        ///< the portrait; it carries a button
    eng::Ref<eng::Text> _txtHeroName;         ///< the coloured name
    eng::Ref<eng::Text> _txtHeroDesc;         ///< the description
    eng::Ref<eng::SceneObject> _goChoiceTip;  ///< the mark of the current pick
    eng::Ref<eng::Button> _btnChoice;         ///< the choose button

protected:
    void Awake() override;

private:
    int32_t _showHeroID = 0;
    bool _isSelect = false;
    std::shared_ptr<JCHeroData> _heroCfg;
};

}  // namespace wendle
