// The pop-up that asks the player to confirm an unlock, listing its costs against what is owned.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "config/items/JCItemData.gen.h"
#include "engine/core/Life.h"
#include "ui/framework/CGameUI.h"

namespace eng {
class Text;
}

namespace wendle {

template <class Owner>
struct BoundWidget;

class ItemIcon;

/// One cost cell of the unlock pop-up: the item, its name and "owned/needed".
class UIPopupUnlockTipCell : public eng::Component {
public:
    // ---- layout fields ----
    eng::Ref<ItemIcon> goItemIcon;  ///< the item, its count hidden
    eng::Ref<eng::Text> txtName;    ///< the item's name
    eng::Ref<eng::Text> txtCount;   ///< owned/needed, green when enough, else red
};

/// A free pop-up reached through its static `Show`; one loaded instance, refilled by every call.
/// The unlock button closes it and calls back only while every cost is covered; otherwise it shows
/// the floating tip and stays.
class UIPopupUnlockTip final : public CGameUI {
public:
    static constexpr const char* kResKey = "Assets/ArtResources/Prefabs/UI/Common/UIPopupUnlockTip";  ///< layout

    /// Stores the content and shows it on the loaded pop-up, or opens it (without the waiting screen).
    static void Show(const std::string& title, const std::string& content, std::vector<JCItemData> cost,
                     std::function<void()> callback);
    /// The loaded pop-up, or null once it has been destroyed.
    [[nodiscard]] static UIPopupUnlockTip* Instance();

    [[nodiscard]] const CUILayer* GetLayer() const override { return &CUILayer::FREE_UI; }
    void OnUIEnable() override;
    void OnUIDisable() override;
    /// Activates the pop-up and shows the stored title, content and costs.
    void ShowContent();

    eng::Text* _txtTitle = nullptr;
    eng::Text* _txtContent = nullptr;
    UIPopupUnlockTipCell* _costItemTemp = nullptr;          ///< the cell template
    eng::SceneObject* _costItemContent = nullptr;           ///< the cells' parent
    std::vector<eng::Ref<UIPopupUnlockTipCell>> _listItem;  ///< the cells, reused
    bool _isEnough = true;                                  ///< every cost is covered

    /// Registers the class with the dialog registry (once).
    static void RegisterClass();

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    /// The dialog's widgets and what it binds to them.
    static const std::vector<BoundWidget<UIPopupUnlockTip>>& Bindings();
    void OnClickUnlock();
    UIPopupUnlockTipCell* Cell(size_t i);
};

}  // namespace wendle
