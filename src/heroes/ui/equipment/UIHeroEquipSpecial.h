// A hero type's exclusive piece: activation, level and star steps with their costs and the weekly allowance, the
// three attribute groups compared with the next level, and the choice of the active skill.
#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "engine/core/Life.h"
#include "engine/math/Color.h"
#include "engine/ui/LayoutSynthesizer.h"
#include "ui/framework/CGameUI.h"

namespace eng {
class Button;
class Image;
class SceneObject;
class Text;
}  // namespace eng

namespace wendle {

class HeroSpecialEquipData;
class HeroSpecialEquipItem;
class UIHeroEquipSpecialAttrItem;
class UIHeroEquipSpecialSkillItem;
class UIPropItem;
template <class Owner>
struct BoundWidget;

/// Opened by its class name ("UIHeroEquipSpecial") with the `HeroSpecialEquipData` as the payload. Its close
/// buttons destroy it.
class UIHeroEquipSpecial final : public CGameUI {
public:
    static constexpr const char* kResKey = "HeroEquip/UIHeroEquipSpecial";  ///< layout
    static constexpr int32_t kStepsPerStar = 11;                            ///< ten level steps and a star step
    static constexpr int32_t kStepMarks = 10;
    static constexpr int32_t kHighestRaisable = 120;  ///< levels above it are not raised from here
    static constexpr eng::Color _colorOn{0, 176.0f / 255, 80.0f / 255, 1};
    static constexpr eng::Color _colorOff{70.0f / 255, 79.0f / 255, 80.0f / 255, 1};

    using CGameUI::Dispose;

    [[nodiscard]] const CUILayer* GetLayer() const override { return &CUILayer::DIALOGUE_WINDOW; }
    void OnUIEnable() override;
    void OnUIDisable() override;

    /// Registers the class with the dialog registry (once).
    static void RegisterClass();

    void RefreshContent();
    void RefreshBaseInfo();
    void RefreshAttr();
    void RefreshSkill();
    void RefreshOther();
    void OnSelectSkill(int32_t idx);
    void OnClickActive();
    void DoUpgrade(bool bUp);
    void OnHeroEquipChange();

    [[nodiscard]] const std::shared_ptr<HeroSpecialEquipData>& ShowData() const { return _showData; }
    [[nodiscard]] const std::vector<eng::Ref<UIHeroEquipSpecialSkillItem>>& SkillRows() const { return _skillItems; }
    [[nodiscard]] const std::vector<eng::Ref<eng::Image>>& Stages() const { return _stages; }
    [[nodiscard]] const std::vector<eng::Ref<eng::SceneObject>>& Stars() const { return _stars; }

    eng::Ref<HeroSpecialEquipItem> spcEquipItem;
    eng::Ref<eng::Text> txtEquipName;
    eng::Ref<eng::Text> txtEquipDes;
    eng::Ref<eng::SceneObject> _txtUnactive;
    eng::Ref<eng::SceneObject> imgStar0;
    eng::Ref<UIHeroEquipSpecialAttrItem> attrItem;
    eng::Ref<eng::SceneObject> goBaseContent;
    eng::Ref<eng::SceneObject> goExtContent;
    eng::Ref<eng::SceneObject> _goSlgContent;
    eng::Ref<eng::SceneObject> _goSlgAttr;
    eng::Ref<UIHeroEquipSpecialSkillItem> skillItem;
    eng::Ref<eng::SceneObject> goSkillContent;
    eng::Ref<eng::SceneObject> goActive;
    eng::Ref<UIPropItem> activeItem;
    eng::Ref<eng::Text> txtActiveCnt;
    eng::Ref<eng::SceneObject> goUp;
    eng::Ref<UIPropItem> upItem;
    eng::Ref<eng::Text> txtUpCnt;
    eng::Ref<eng::Text> txtJDLabel;
    eng::Ref<eng::Image> imgProcItem;
    eng::Ref<eng::Text> txtRemainTimes;
    eng::Ref<eng::Button> btnLevel;
    eng::Ref<eng::Button> btnStar;

protected:
    void Awake() override;

private:
    /// The exclusive piece's widgets and what it binds to them.
    static const std::vector<BoundWidget<UIHeroEquipSpecial>>& Bindings();
    /// How a synthesised layout lays the widgets out (see "ui/framework/LayoutHints.h").
    static const std::vector<eng::WidgetRow>& LayoutHints();

    void OnClickLevel();  ///< the level step
    void OnClickStar();   ///< the star step

    std::shared_ptr<HeroSpecialEquipData> _showData;
    std::vector<eng::Ref<eng::SceneObject>> _stars;
    std::vector<eng::Ref<UIHeroEquipSpecialAttrItem>> _baseAttrs;
    std::vector<eng::Ref<UIHeroEquipSpecialAttrItem>> _extAttrs;
    std::vector<eng::Ref<UIHeroEquipSpecialAttrItem>> _slgAttrs;
    std::vector<eng::Ref<UIHeroEquipSpecialSkillItem>> _skillItems;
    std::vector<eng::Ref<eng::Image>> _stages;
};

}  // namespace wendle
