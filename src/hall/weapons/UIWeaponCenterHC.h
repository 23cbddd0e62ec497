// The weapon center's fusion page: a main weapon, the material chosen for it, the level and bar
// the material reaches, and the fusion request; with the list cell of the owned weapons.
#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "engine/core/Life.h"
#include "engine/scene/Component.h"
#include "ui/common/widgets/IScrollViewFillItem.h"
#include "ui/framework/UIAttach.h"

namespace eng {
class Button;
class Image;
class SceneObject;
class Text;
}  // namespace eng

namespace wendle {

template <class Owner>
struct BoundWidget;

class CSTcpMsg;
class ScrollViewFiller;
class UIWeaponItem;
class WeaponData;

/// One owned weapon: a press picks the main weapon, or selects and deselects material.
class UIWeaponHCItem : public eng::Component, public IScrollViewFillItem {
public:
    // ---- layout fields ----
    eng::Ref<UIWeaponItem> weapon;         ///< the card
    eng::Ref<eng::SceneObject> imgSelect;  ///< the material mark
    eng::Ref<eng::SceneObject> imgLock;    ///< the equipped mark

    void SetFillParam(const AnyRef& param, int32_t index) override;
    /// The marks, the grey and the texts from the weapon and the selection.
    void RefreshState();

    [[nodiscard]] const std::shared_ptr<WeaponData>& Data() const { return _data; }
    /// The cell shows greyed (`gray`): it holds the main weapon.
    [[nodiscard]] bool IsGray() const { return gray_; }

private:
    void OnCardClick(bool info);

    std::shared_ptr<WeaponData> _data;  ///< the weapon shown
    bool gray_ = false;                 ///< `gray` is on
};

/// Tab 2 of the weapon center. The main weapon and the material marks live in the weapon
/// manager and on the weapons; the page clears them whenever it rebuilds its list.
class UIWeaponCenterHC final : public UIAttach {
public:
    static constexpr const char* kResKey = "Assets/ArtResources/Prefabs/UI/Weapon/UIWeaponCenterHC";  ///< layout

    [[nodiscard]] int32_t GetAttachIdx() override { return 2; }

    /// `need(n)`: the total experience of level `n` of the main weapon's quality; 0 below 1.
    [[nodiscard]] static int32_t NeedExp(const WeaponData& main, int32_t n);
    /// Refills the list with the owned weapons, dropping every mark and the added experience.
    void RebuildList();
    /// Refreshes every cell.
    void RefillList();
    /// The main weapon's panel.
    void RefreshMain();
    /// Select-all: takes material up to the next target level.
    void OnClickSelectAll();
    /// Fuse.
    void OnClickHC();

    [[nodiscard]] int32_t TmpTargetLv() const { return _tmpTargetLv; }
    [[nodiscard]] const std::vector<std::shared_ptr<WeaponData>>& OwnWeapons() const { return _ownWeapons; }

    // ---- the widgets, for the roads and tests that look at the page (null when the layout lacks one)
    [[nodiscard]] eng::SceneObject* GoBase() const { return _goBase.get(); }
    [[nodiscard]] eng::Text* TxtCurAttr() const { return _txtCurAttr.get(); }
    [[nodiscard]] eng::Text* TxtNextAttr() const { return _txtNextAttr.get(); }
    [[nodiscard]] eng::Text* TxtAttr() const { return _txtAttr.get(); }
    [[nodiscard]] eng::Text* TxtBarAdd() const { return _txtBarAdd.get(); }
    [[nodiscard]] eng::Text* TxtTargetLv() const { return _txtTargetLv.get(); }
    [[nodiscard]] eng::Image* ImgBarBlack() const { return _imgBarBlack.get(); }
    [[nodiscard]] eng::Image* ImgBarDark() const { return _imgBarDark.get(); }
    [[nodiscard]] eng::Image* ImgBarLight() const { return _imgBarLight.get(); }
    [[nodiscard]] ScrollViewFiller* Svf() const { return _svf.get(); }

    /// Registers the class with the dialog registry (once).
    static void RegisterClass();

protected:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    /// The page's widgets and what it binds to them.
    static const std::vector<BoundWidget<UIWeaponCenterHC>>& Bindings();

    eng::Ref<UIWeaponItem> _mainItem;    ///< the main weapon's card
    eng::Ref<eng::SceneObject> _goBase;  ///< the main weapon's block
    eng::Ref<eng::Text> _txtWeaponName;  ///< its name
    eng::Ref<eng::Text> _txtCurAttr;     ///< its attribute now
    eng::Ref<eng::Text> _txtNextAttr;    ///< its attribute at the target level
    eng::Ref<eng::Text> _txtAttr;        ///< experience into the level, of its span
    eng::Ref<eng::Text> _txtBarAdd;      ///< the experience the materials add
    eng::Ref<eng::Text> _txtTargetLv;    ///< the target level
    eng::Ref<eng::Image> _imgBarBlack;   ///< the bar's back
    eng::Ref<eng::Image> _imgBarDark;    ///< the bar with the materials
    eng::Ref<eng::Image> _imgBarLight;   ///< the bar now
    eng::Ref<ScrollViewFiller> _svf;     ///< the material list
    eng::Ref<eng::SceneObject> _hcItem;  ///< the list's template

    void OnUpgradeReply(const std::shared_ptr<CSTcpMsg>& msg);
    void SetBarWidths(float width);

    std::shared_ptr<WeaponData> _mainWeaponData;           ///< the main weapon as last shown
    std::vector<std::shared_ptr<WeaponData>> _ownWeapons;  ///< the list, in the manager's weapon order
    int32_t _tmpTargetLv = 0;                              ///< select-all's target; 0 when none
};

}  // namespace wendle
