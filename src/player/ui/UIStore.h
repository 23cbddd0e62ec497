// The base store dialog: the menu of store categories and the goods page of one category, with the resource bar.
#pragma once

#include <cstdint>
#include <functional>
#include <vector>

#include "engine/core/Life.h"
#include "engine/routine/Routine.h"
#include "engine/ui/LayoutSynthesizer.h"
#include "playerui/EStoreItemType.gen.h"
#include "ui/framework/CGameUI.h"

namespace eng {
class Button;
class SceneObject;
class Text;
}  // namespace eng

namespace wendle {

template <class Owner>
struct BoundWidget;

class UIStoreBuyList;
class UIStoreMenuList;
class UIStoreResBar;

/// Opened by name with a `tabIndex` naming the page (an `EStoreItemType` value), or through `ShowStore` and
/// `SwitchIndex`. It only shows and routes: prices, limits and purchases belong to the cards and the store manager.
/// Its close button closes it (it stays cached and keeps its page).
class UIStore final : public CGameUI {
public:
    static constexpr const char* kResKey = "Assets/ArtResources/Prefabs/UI/Store/UIStore";  ///< layout

    [[nodiscard]] const CUILayer* GetLayer() const override { return &CUILayer::DIALOGUE_WINDOW; }

    /// The live dialog, or null.
    [[nodiscard]] static UIStore* Instance();
    /// Opens the store when needed and shows it on its menu (true), or puts the open one back on its menu and
    /// hides it (false); a routine over frames, `done` runs at its end.
    static eng::Routine ShowStore(bool bShow, std::function<void()> done = nullptr);
    /// Starts `ShowStore` on the engine's routines.
    static void StartShowStore(bool bShow, std::function<void()> done);
    /// The live dialog switches to the goods page of `idx`; nothing without one.
    static void SwitchIndex(int32_t idx);

    /// The menu (`showMenu`) or the goods page of `sit`, with its title.
    void SwitchList(bool showMenu, EStoreItemType sit);
    void EnableBtnReturn(bool enable);
    /// The menu badges.
    void UpdateMenuList();
    /// The return button: back to the menu.
    void OnReturnClick();
    /// The close button: closes without going back.
    void OnCloseClick() { CloseAbsolute(); }
    /// A menu click (`_OnClickStoreType`): goods groups 1 and 3 are asked of the server first, the others shown.
    void OnClickStoreType(EStoreItemType st);

    [[nodiscard]] EStoreItemType CurStoreType() const { return _curStoreType; }
    [[nodiscard]] UIStoreBuyList* BuyList() const { return _buyList.get(); }
    [[nodiscard]] UIStoreMenuList* MenuList() const { return _menuList.get(); }
    [[nodiscard]] UIStoreResBar* ResBar() const { return _resBar.get(); }

    /// The title key of a page; empty for a value outside the categories.
    [[nodiscard]] static const char* TitleKey(EStoreItemType t);

    /// Registers the class and its parts with the dialog registry (once).
    static void RegisterClass();

protected:
    void Awake() override;
    void OnUIEnable() override;
    void OnUIDisable() override;
    void OnDestroy() override;

private:
    /// The dialog's widgets and what it binds to them.
    static const std::vector<BoundWidget<UIStore>>& Bindings();
    /// How a synthesised layout lays the widgets out (see "ui/framework/LayoutHints.h").
    static const std::vector<eng::WidgetRow>& LayoutHints();
    void OnPurchaseSuccess();

    eng::Ref<eng::Button> _btnReturn;
    eng::Ref<eng::Text> _txtTile;  ///< the title (sic)
    eng::Ref<eng::SceneObject> _goScroll1;
    eng::Ref<UIStoreMenuList> _menuList;
    eng::Ref<eng::SceneObject> _goScroll2;
    eng::Ref<UIStoreBuyList> _buyList;
    eng::Ref<eng::SceneObject> _goRes;
    eng::Ref<UIStoreResBar> _resBar;
    EStoreItemType _curStoreType = EStoreItemType::None;
};

}  // namespace wendle
