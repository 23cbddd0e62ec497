// The details dialog of one of the player's own heroes, the hub of hero development: portrait, header, attributes,
// skill, talents, medal, four equipment slots and the exclusive piece, with the world-map attributes on a second tab.
#pragma once

#include <array>
#include <cstdint>
#include <map>
#include <memory>
#include <vector>

#include "engine/core/Life.h"
#include "engine/ui/LayoutSynthesizer.h"
#include "ui/framework/CGameUI.h"

namespace eng {
class Image;
class SceneObject;
class Slider;
class Text;
}  // namespace eng

namespace wendle {

class GrayGraphics;
class HeroData;
class HeroSpecialEquipData;
class HeroSpecialEquipItem;
class RedDotCom;
class TabButtonGroup;
class UIHeroAttrCom2;
class UIHeroBagItemData;
class UIHeroDetailMedalCom;
class UIHeroDetailSkillCom;
class UIHeroDetailTalentCom;
class UIHeroEquipPartData;
class UICommonBaseCom;
class UICommonFunctionJump;
template <class Owner>
struct BoundWidget;

/// Opened by its class name ("UIHeroDetails") with a roster entry as the context's payload (`tabIndex` 1 from a
/// list; `args` [1] asks for the world-map tab once). Cached on close; every show recomputes the content.
class UIHeroDetails : public CGameUI {
public:
    static constexpr const char* kResKey = "Hero/UIHeroDetails";  ///< layout
    static constexpr int32_t kFuncEquip = 10049;                  ///< hero equipment
    static constexpr int32_t kFuncSlg = 10074;                    ///< hero world-map attributes
    static constexpr int32_t kFuncMedal = 10046;                  ///< medals
    static constexpr int32_t kFuncEquipJump = 10149;              ///< the built-in layout's equipment jump function
    static constexpr int64_t kBreakLevel = 200;                   ///< from here levels are break-throughs
    static constexpr int32_t kGuideStep = 10;                     ///< the altar tutorial's step fired on show
    static constexpr const char* kAltarRoot = "Assets/ArtResources/Textures/Atlas/HeroAltar/";
    static constexpr const char* kSlgPanelType = "UIHeroDetailsSlg";  ///< the world-map panel's registered type
    // Dialogs opened by name.
    static constexpr const char* kRankUpBreak = "UIHeroRankUpBreak";
    static constexpr const char* kBreakDialog = "UIHeroBreakDialog";
    static constexpr const char* kLevelUp = "UIHeroLevelUp";
    static constexpr const char* kRankUp = "UIHeroRankUp";
    static constexpr const char* kCards = "UIHeroCard";
    static constexpr const char* kAltar = "UIHeroAltarDialog";

    [[nodiscard]] const CUILayer* GetLayer() const override { return &CUILayer::DIALOGUE_WINDOW; }
    void OnUIEnable() override;
    void OnUIDisable() override;

    /// Registers the class with the dialog registry (once).
    static void RegisterClass();

    // ---- virtual operations, in slot order ----
    virtual void SetBtnVisible();
    virtual void InitPanelData();
    virtual void ShowInfo();
    virtual void InitWearEquip();
    virtual void InitSpecialEquip();
    virtual void IsHaveMedal();
    virtual void InitSkillInfo();
    virtual void SetDrilling();
    virtual void SetUpRedDot();
    virtual void InitTalentData();
    virtual void InitMedalData();
    /// Close (the close button and the mask): the roster opens unless the hall is on the world map.
    virtual void OnClickClose();
    [[nodiscard]] virtual bool CheckBreakRed();
    /// Equipment slot `part` (1 to 4).
    virtual void OnClickRoot(int32_t part);
    virtual void OnTabTypeClick(int32_t index);

    void ShowContent();
    void InitPanelState();
    void OnReturn();
    void OnClickUpgrade();
    void OnClickUpRank();
    void OnClickBook();
    void OnClickSpecial(const std::shared_ptr<HeroSpecialEquipData>& data);
    void OnClickMake(int32_t part);

    [[nodiscard]] int32_t CurShowIndex() const { return _curShowIndex; }
    [[nodiscard]] bool HaveMedal() const { return _isHaveMedal; }
    [[nodiscard]] const std::shared_ptr<HeroData>& Hero() const { return _heroData; }
    [[nodiscard]] UIHeroEquipPartData* EquipPart(int32_t part) const;
    /// [goWear, goLock] of slot `part`.
    [[nodiscard]] std::array<eng::SceneObject*, 2> EquipPartLock(int32_t part) const;
    [[nodiscard]] const std::vector<eng::Ref<eng::SceneObject>>& HeroStars() const { return _stars; }
    [[nodiscard]] const std::vector<eng::Ref<eng::Image>>& SpecialStars() const { return _spStars; }
    [[nodiscard]] UIHeroDetailSkillCom* SkillPanel() const { return _goPanelSkill.get(); }
    [[nodiscard]] UIHeroDetailTalentCom* TalentPanel() const { return _goPanelTalent.get(); }
    [[nodiscard]] UICommonBaseCom* SlgPanel() const { return _slgPanel.get(); }

    // ---- bound widgets ----
    eng::Ref<UIHeroDetailSkillCom> goPanelB;
    eng::Ref<UIHeroDetailTalentCom> goPanelC;
    eng::Ref<UIHeroDetailSkillCom> goPanelD;
    eng::Ref<UIHeroDetailMedalCom> goPanelE;
    eng::Ref<UIHeroDetailTalentCom> goPanelF;
    eng::Ref<UICommonFunctionJump> goHeroEquip;
    eng::Ref<eng::Image> imgIcon;
    eng::Ref<UIHeroAttrCom2> goAttribute;
    eng::Ref<eng::Text> txtHeroName;
    eng::Ref<eng::Text> txtHeroType;
    eng::Ref<eng::SceneObject> imgFight;
    eng::Ref<eng::Text> txtHeroLv;
    eng::Ref<eng::Slider> sliderExp;
    eng::Ref<eng::Text> txtHeroExp;
    eng::Ref<eng::SceneObject> imgUpRed;
    eng::Ref<GrayGraphics> btnUp;
    eng::Ref<eng::SceneObject> imgStar;
    eng::Ref<eng::Text> txtBreakLv;
    eng::Ref<eng::Image> imgBreakRed;
    eng::Ref<eng::Image> btnUpgrade;
    eng::Ref<eng::SceneObject> btnBook;
    eng::Ref<HeroSpecialEquipItem> goSpecialEquip;
    eng::Ref<GrayGraphics> btnSpecialEquip;
    eng::Ref<GrayGraphics> goSpEquip;
    eng::Ref<RedDotCom> goSpecialEquipRed;
    eng::Ref<eng::SceneObject> goSpStars;
    eng::Ref<eng::Image> imgSpStar;
    eng::Ref<TabButtonGroup> goTab;
    eng::Ref<eng::SceneObject> goSlg;
    eng::Ref<eng::SceneObject> goNormal;
    eng::Ref<eng::SceneObject> goBaseEquip;
    eng::Ref<eng::SceneObject> btnReturn;

protected:
    void Awake() override;
    /// The world-map type text on the world-map tab.
    void ShowTypeText();
    /// The exclusive piece's 5 or 10 star images, `c` of them lit.
    void ShowSpecialStars(int32_t level, int32_t star);

    std::shared_ptr<UIHeroBagItemData> _openParam;
    std::shared_ptr<HeroData> _heroData;
    bool _isFromList = true;
    int32_t _curShowIndex = -1;
    bool _isHaveMedal = false;
    std::map<int32_t, std::unique_ptr<UIHeroEquipPartData>> _equipPart;
    std::map<int32_t, std::array<eng::Ref<eng::SceneObject>, 2>> _equipPartLockInfo;
    std::vector<eng::Ref<eng::SceneObject>> _stars;
    std::vector<eng::Ref<eng::Image>> _spStars;
    eng::Ref<UIHeroDetailSkillCom> _goPanelSkill;
    eng::Ref<UIHeroDetailTalentCom> _goPanelTalent;
    eng::Ref<UICommonBaseCom> _slgPanel;

private:
    /// The details' widgets and what it binds to them; the other player's details share them.
    static const std::vector<BoundWidget<UIHeroDetails>>& Bindings();
    /// How a synthesised layout lays the widgets out (see "ui/framework/LayoutHints.h").
    static const std::vector<eng::WidgetRow>& LayoutHints();
    /// The exclusive piece's button: its cell's piece.
    void OnClickSpecialEquip();
    void BindEquipSlots();
    [[nodiscard]] bool IsEquipUnlocked() const;
};

}  // namespace wendle
