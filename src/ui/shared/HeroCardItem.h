// One hero card: its group background, type icons, level and count; one tap shows the card's
// detail (or the owner's action) a moment later, two quick taps run the double-tap action.
#pragma once

#include <functional>
#include <memory>
#include <string>

#include "engine/core/Life.h"
#include "engine/scene/Component.h"

namespace eng {
class Button;
class Image;
class SceneObject;
class Text;
class Toggle;
}  // namespace eng

namespace wendle {

class HeroCardModel;

class HeroCardItem : public eng::Component {
public:
    static constexpr float kSingleClickDelay = 0.7f;  ///< a single tap acts this much later
    static constexpr double kDoubleClickTime = 0.5;   ///< a second tap within this is a double tap

    // ---- layout fields ----
    eng::Ref<eng::SceneObject> _goGoldBG;
    eng::Ref<eng::SceneObject> _goSilverBG;
    eng::Ref<eng::SceneObject> _goRedBG;
    eng::Ref<eng::SceneObject> _goType;              ///< single target
    eng::Ref<eng::SceneObject> _goTypeAllRound;      ///< several targets
    eng::Ref<eng::SceneObject> _goTypeAllRoundGold;  ///< its image is the default type background
    eng::Ref<eng::Toggle> _toggleUp;                 ///< the upgrade arrow
    eng::Ref<eng::Button> _btnUp;
    eng::Ref<eng::Text> _txtLeve;  ///< the level (sic)
    eng::Ref<eng::Text> _txtCount;
    eng::Ref<eng::Image> _imgIcon;
    eng::Ref<eng::Image> _imgTypeIcon;
    eng::Ref<eng::Image> _imgAllRoundTypeIcon1;
    eng::Ref<eng::Image> _imgAllRoundTypeIcon2;
    eng::Ref<eng::Image> _imgTypeBg;  ///< optional
    eng::Ref<eng::Button> _btnIcon;

    std::function<void(const std::shared_ptr<HeroCardModel>&)> clickAction;        ///< the owner's single tap
    std::function<void(const std::shared_ptr<HeroCardModel>&)> doubleClickAction;  ///< the owner's double tap

    /// Shows the card (null: only forgets it); the count when `isShowCount`.
    void Show(const std::shared_ptr<HeroCardModel>& data, bool isShowCount);
    /// Shows the upgrade arrow and its button; at the maximum level the arrow stays hidden,
    /// else it is on while the card cannot be upgraded now.
    void SetUpEnable(bool enable);
    /// Empty below 1.
    void SetCount(int64_t count);
    void SetCount(const std::string& text);
    /// Forgets the card and the actions and hides the widget.
    void SetEmpty();
    void SetClickEmpty() { _isHaveClick = false; }
    /// The single-tap action at once.
    void ShowDesc();
    /// The upgrade dialog of the card, while the arrow shows.
    void OnClickUp();
    /// A tap on the card.
    void OnClick();

    [[nodiscard]] const std::shared_ptr<HeroCardModel>& ShowData() const { return _showData; }

protected:
    void Awake() override;

private:
    void SetContent();
    void DoubleClickAction();
    void SingleClickAction();

    std::shared_ptr<HeroCardModel> _showData;
    double _clickTime = 0;  ///< the first tap's time; 0 when none is pending
    bool _isHaveClick = true;
};

}  // namespace wendle
