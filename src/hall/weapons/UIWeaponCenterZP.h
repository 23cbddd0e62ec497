// The weapon center's equipping page: six slots of the chosen group and the weapons that fit it,
// with the slot cell and the list cell it shows them in.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

#include "config/legacy/WeaponEnums.gen.h"
#include "engine/core/Life.h"
#include "engine/scene/Component.h"
#include "engine/ui/LayoutSynthesizer.h"
#include "ui/common/widgets/IScrollViewFillItem.h"
#include "ui/framework/UIAttach.h"

namespace eng {
class Button;
class SceneObject;
class Text;
}  // namespace eng

namespace wendle {

template <class Owner>
struct BoundWidget;

class ScrollViewFiller;
class TabButtonGroup;
class UIWeaponItem;
class WeaponData;

/// One slot of a group: an equipped weapon (a press unequips it), a free slot, or a locked one
/// past the building's capacity.
class UIWeaponEquipItem : public eng::Component {
public:
    // ---- layout fields ----
    eng::Ref<UIWeaponItem> weapon;  ///< the card
    eng::Ref<eng::Button> goLock;   ///< the lock; its press is `OnClickLock`
    eng::Ref<eng::Text> txtAttr;    ///< the value of the weapon's level, or the locked text

    /// Stores both and refreshes.
    void SetShowData(std::shared_ptr<WeaponData> data, bool bLock);
    /// The lock was pressed: the tip "system_tips_52".
    void OnClickLock();

    [[nodiscard]] const std::shared_ptr<WeaponData>& Data() const { return _data; }
    [[nodiscard]] bool IsLock() const { return _bLock; }

protected:
    void Awake() override;

private:
    void Refresh();
    /// A press on the slot's card: the weapon, when there is one, is unequipped.
    void OnClickUnequip();

    std::shared_ptr<WeaponData> _data;  ///< the weapon; null for a free slot
    bool _bLock = true;                 ///< locked until set
};

/// One weapon of the list; every cell calls the class's one handler.
class UIWeaponZPItem : public eng::Component, public IScrollViewFillItem {
public:
    using Handler = std::function<void(const std::shared_ptr<WeaponData>&)>;

    // ---- layout fields ----
    eng::Ref<UIWeaponItem> weapon;  ///< the card

    /// `OnClick`: the handler every cell calls with its weapon; set by the page.
    [[nodiscard]] static Handler& OnClick();

    void SetFillParam(const AnyRef& param, int32_t index) override;
    [[nodiscard]] const std::shared_ptr<WeaponData>& Data() const { return _data; }

private:
    void OnCardClick(bool info);

    std::shared_ptr<WeaponData> _data;  ///< the weapon shown
};

/// Tab 1 of the weapon center. It keeps no equipment state: it reads the manager's lists at
/// every refresh and follows the results through the weapon push.
class UIWeaponCenterZP final : public UIAttach {
public:
    static constexpr const char* kResKey = "Assets/ArtResources/Prefabs/UI/Weapon/UIWeaponCenterZP";  ///< layout
    static constexpr int32_t kSlotCount = 6;

    [[nodiscard]] int32_t GetAttachIdx() override { return 1; }
    /// The equip group of the current sub-tab.
    [[nodiscard]] EWeaponEquipType GetCurEquipType() const;
    /// Reads the slots and the list again.
    void Refresh();
    /// A sub-tab press.
    void OnClickTab(int32_t index);
    /// A list cell's press: equips `w` in the current group, or says why not.
    void OnClickEquip(const std::shared_ptr<WeaponData>& w);

    [[nodiscard]] const std::vector<eng::Ref<UIWeaponEquipItem>>& EquipItems() const { return _equipItems; }
    /// The weapons the list shows.
    [[nodiscard]] const std::vector<std::shared_ptr<WeaponData>>& Listed() const { return listed_; }
    /// The weapon list.
    [[nodiscard]] ScrollViewFiller* Svf() const { return _svf.get(); }

    eng::Ref<TabButtonGroup> _tabs;
    eng::Ref<ScrollViewFiller> _svf;
    eng::Ref<eng::SceneObject> _zpItem;  ///< the list's template

    /// Registers the class with the dialog registry (once).
    static void RegisterClass();

protected:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void Dispose(bool disposing) override;

private:
    /// The page's widgets and what it binds to them.
    static const std::vector<BoundWidget<UIWeaponCenterZP>>& Bindings();
    /// How a synthesised layout lays the widgets out (see "ui/framework/LayoutHints.h").
    static const std::vector<eng::WidgetRow>& LayoutHints();
    eng::Ref<UIWeaponEquipItem> _firstSlot;                ///< the layout's slot, the first of `_equipItems`
    std::vector<eng::Ref<UIWeaponEquipItem>> _equipItems;  ///< the six slots
    std::vector<std::shared_ptr<WeaponData>> listed_;      ///< the list's weapons
};

}  // namespace wendle
