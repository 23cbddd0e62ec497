// The treasure-hunt wish choice: the level's wishable treasures, the one being chosen and the save.
#pragma once

#include <memory>
#include <vector>

#include "engine/core/Life.h"
#include "engine/ui/LayoutSynthesizer.h"
#include "ui/framework/CGameUI.h"

namespace eng {
class SceneObject;
class Text;
}  // namespace eng

namespace wendle {

class UIShovelChoiceItem;
struct JCTreasureHuntData;
template <class Owner>
struct BoundWidget;

/// Opened without a context by the treasure-hunt dialog. The treasure being chosen lives in the manager
/// (`ShovelMgr::ClickingWish`), so it outlives the dialog; confirming always sends it, and the dialog closes on the
/// saved-wish event.
class UIShovelChoiceDialog : public CGameUI {
public:
    static constexpr const char* kResKey = "Assets/ArtResources/Prefabs/UI/Shovel/UIShovelChoiceDialog";

    [[nodiscard]] const CUILayer* GetLayer() const override { return &CUILayer::FREE_UI; }
    void OnUIEnable() override;
    void OnUIDisable() override;

    /// Starts from the saved wish and takes the current level row; without a row it logs and closes.
    void InitConfig();
    /// The title, the depth tip and one item per wishable treasure, then the selection.
    void InitUI();
    /// Preselects the first treasure when none is chosen and moves the frame.
    void UpdateUI();
    void ClearList();
    void OnClickConfirm();
    void OnSaveWishTreasureSuccess();
    void OnClickClose() { Close(); }

    [[nodiscard]] const std::vector<eng::Ref<UIShovelChoiceItem>>& Items() const { return _itemList; }

    /// Registers the class with the dialog registry (once).
    static void RegisterClass();

protected:
    void Awake() override;

private:
    /// The dialog's widgets and what it binds to them.
    static const std::vector<BoundWidget<UIShovelChoiceDialog>>& Bindings();
    /// How a synthesised layout lays the widgets out (see "ui/framework/LayoutHints.h").
    static const std::vector<eng::WidgetRow>& LayoutHints();

    eng::Ref<eng::SceneObject> _goContent;
    eng::Ref<UIShovelChoiceItem> _choiceItem;  ///< the item template
    eng::Ref<eng::Text> _txtTitle;
    eng::Ref<eng::Text> _txtTip;  ///< the level's depth
    std::vector<eng::Ref<UIShovelChoiceItem>> _itemList;
    std::shared_ptr<const JCTreasureHuntData> _config;
};

}  // namespace wendle
