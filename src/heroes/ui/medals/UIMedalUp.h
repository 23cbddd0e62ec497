// The medal upgrade dialog: an active medal's name, level, stars and hero badge, what the level and the star give
// with the next step's gain, and the level-up and star-up costs with a button each.
#pragma once

#include <memory>
#include <vector>

#include "engine/core/Life.h"
#include "engine/ui/LayoutSynthesizer.h"
#include "ui/framework/CGameUI.h"

namespace eng {
class Image;
class RectTransform;
class SceneObject;
class Text;
}  // namespace eng

namespace wendle {

class MedalData;
class ResItem;
class UICommonStar;
class UILink;
class UIMedalItem;
template <class Owner>
struct BoundWidget;

/// Opened by its class name ("UIMedalUp") with the `std::shared_ptr<MedalData>` as the context's payload; it stays
/// open across upgrades and redraws itself with its light after every medal change.
class UIMedalUp final : public CGameUI {
public:
    static constexpr const char* kResKey = "Medal/UIMedalUp";  ///< layout
    /// The base centre's building type, whose level caps the medal levels.
    static constexpr int32_t kBaseCentreType = 14;

    [[nodiscard]] const CUILayer* GetLayer() const override { return &CUILayer::SUB_WINDOW; }
    void OnUIEnable() override;
    void OnUIDisable() override;

    /// Registers the class with the dialog registry (once).
    static void RegisterClass();

    void ShowContent();
    void OnClickLevelUp();
    void OnClickStarUp();
    void OnMedalChange();

    eng::Ref<UIMedalItem> _medalItem;
    eng::Ref<eng::Text> _txtName;
    eng::Ref<eng::Text> _txtLevel;
    eng::Ref<eng::Text> _txtDesc;
    eng::Ref<UICommonStar> _comStar;
    eng::Ref<eng::Image> _imgType;
    eng::Ref<eng::Text> _txtTypeName;
    eng::Ref<eng::RectTransform> _goMedalAttr;
    eng::Ref<eng::SceneObject> _goLevelContent;
    eng::Ref<eng::SceneObject> _goStarContent;
    eng::Ref<eng::SceneObject> _attrItem;
    eng::Ref<eng::SceneObject> _goLevelCostContent;
    eng::Ref<eng::SceneObject> _goStarCostContent;
    eng::Ref<eng::SceneObject> _costItem;
    eng::Ref<eng::SceneObject> _goLevelUp;
    eng::Ref<eng::SceneObject> _goRankUp;
    eng::Ref<eng::SceneObject> _goMaxLevel;
    eng::Ref<eng::SceneObject> _goMaxRank;
    eng::Ref<eng::SceneObject> _goTitleSkill;
    eng::Ref<eng::SceneObject> _goTitleStar;
    eng::Ref<eng::Text> _goSkillDesc;
    eng::Ref<eng::SceneObject> _effectLight;
    std::vector<eng::Ref<UILink>> _listDescItem;
    std::vector<eng::Ref<ResItem>> _listItem;

protected:
    void Awake() override;

private:
    /// The medal upgrade's widgets and what it binds to them.
    static const std::vector<BoundWidget<UIMedalUp>>& Bindings();
    /// How a synthesised layout lays the widgets out (see "ui/framework/LayoutHints.h").
    static const std::vector<eng::WidgetRow>& LayoutHints();

    std::shared_ptr<MedalData> _activeData;
};

}  // namespace wendle
