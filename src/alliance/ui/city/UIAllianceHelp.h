// The alliance help dialog: the requests the player can still answer, one help per row and help-all.
#pragma once

#include <memory>
#include <vector>

#include "engine/core/Life.h"
#include "engine/ui/LayoutSynthesizer.h"
#include "ui/framework/CGameUI.h"

namespace eng {
class SceneObject;
}  // namespace eng

namespace wendle {

class GrayGraphics;
class ScrollViewFiller;
class UIAllianceHelpItemData;
template <class Owner>
struct BoundWidget;

/// Opened without payload by the satellite's help button; holds nothing between openings and fills afresh from
/// the alliance manager each time it shows and on every help change while shown.
class UIAllianceHelp final : public CGameUI {
public:
    static constexpr const char* kResKey = "UI/Alliance/City/UIAllianceHelp";  ///< layout
    using ItemList = std::vector<std::shared_ptr<UIAllianceHelpItemData>>;

    [[nodiscard]] const CUILayer* GetLayer() const override { return &CUILayer::DIALOGUE_WINDOW; }
    void OnUIEnable() override;
    void OnUIDisable() override;

    /// Registers the class with the dialog registry (once).
    static void RegisterClass();

    /// Fills the list from the manager's answerable requests and greys help-all when only the own one is left.
    void ShowContent();
    void OnClickHelpAll();

    [[nodiscard]] ScrollViewFiller* HelpList() const { return _objHelpList.get(); }
    /// The grey state of help-all.
    [[nodiscard]] GrayGraphics* HelpAllGray() const { return _btnHelpGray.get(); }
    /// Whether help-all may be sent.
    [[nodiscard]] bool IsHaveHelp() const { return _isHaveHelp; }
    /// The rows shown.
    [[nodiscard]] const std::shared_ptr<ItemList>& Items() const { return _items; }

protected:
    void Awake() override;

private:
    /// The dialog's widgets and what it binds to them.
    static const std::vector<BoundWidget<UIAllianceHelp>>& Bindings();
    /// How a synthesised layout lays the widgets out (see "ui/framework/LayoutHints.h").
    static const std::vector<eng::WidgetRow>& LayoutHints();
    void OnClickClose();

    eng::Ref<ScrollViewFiller> _objHelpList;
    eng::Ref<eng::SceneObject> _objHelpItem;                          ///< the row template
    eng::Ref<GrayGraphics> _btnHelpGray;                              ///< the grey state of help-all
    bool _isHaveHelp = false;                                         ///< help-all may be sent
    std::shared_ptr<ItemList> _items = std::make_shared<ItemList>();  ///< the rows shown
};

}  // namespace wendle
