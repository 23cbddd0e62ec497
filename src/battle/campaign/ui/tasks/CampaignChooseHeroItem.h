// One hero cell of the dispatch tasks' hero choice: the head picture, the level, the check mark of a chosen hero and
// the mask of a hero out on a task; used in the hero list and inside each slot.
#pragma once

#include <cstdint>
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

class HeroData;

/// The state of a hero cell.
enum class EHeroCampaignChooseType : int32_t {
    UnSelect = 1,
    Selected = 2,
    PreSelect = 3,  ///< the hero is out on a task
};

/// Finds its children by path when it is made; a press on the head picture chooses or drops the hero.
class CampaignChooseHeroItem : public eng::Component {
public:
    /// Keeps the widget in the program (its type is declared when it starts).
    static void RegisterClass();

    /// Shows `hero`: its level and head picture, the check mark for `Selected`, the mask for `PreSelect`.
    void SetInfo(std::shared_ptr<HeroData> hero, bool isCanSelect, EHeroCampaignChooseType type);
    /// The check mark on or off, with the state that goes with it; the mask off.
    void SetSelectHeroInfo(bool selected);
    /// Not chosen, no mask and no check mark. (sic)
    void IntiActive();

    [[nodiscard]] EHeroCampaignChooseType ButtonType() const { return _buttonType; }
    [[nodiscard]] const std::shared_ptr<HeroData>& Hero() const { return _heroData; }
    [[nodiscard]] bool IsCanSelect() const { return _isCanSelect; }

    eng::Ref<eng::Image> _imgHeadIcon;  ///< "imgHeadIcon", also the cell's button
    eng::Ref<eng::SceneObject> _imgLight;
    eng::Ref<eng::Text> _textLv;
    eng::Ref<eng::SceneObject> _imgMask;
    eng::Ref<eng::Text> _txtJinX;
    eng::Ref<eng::SceneObject> _imgGou;  ///< the check mark, "goMask"
    eng::Ref<eng::Button> _btn;

protected:
    void Awake() override;
    void OnEnable() override;

private:
    /// The press on the head picture. (`_OnSelectHero`)
    void OnSelectHero();

    EHeroCampaignChooseType _buttonType = EHeroCampaignChooseType::UnSelect;
    std::shared_ptr<HeroData> _heroData;
    bool _isCanSelect = false;
};

}  // namespace wendle
