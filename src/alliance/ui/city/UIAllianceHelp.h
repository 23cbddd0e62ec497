// The alliance help dialog: the requests the player can still answer, one help per row and help-all.
#pragma once

#include <memory>
#include <vector>

#include "engine/core/Life.h"
#include "ui/framework/CGameUI.h"

namespace eng {
class SceneObject;
}  // namespace eng

namespace wendle {

class GrayGraphics;
class ScrollViewFiller;
class UIAllianceHelpItemData;
class UILink;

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

    eng::Ref<UILink> _uiLink;
    eng::Ref<ScrollViewFiller> _objHelpList;                          ///< "goHelpList"
    eng::Ref<eng::SceneObject> _objHelpItem;                          ///< "goHelpItem", the row template
    eng::Ref<GrayGraphics> _btnHelpGray;                              ///< the grey state of "btnHelpAll"
    bool _isHaveHelp = false;                                         ///< help-all may be sent
    std::shared_ptr<ItemList> _items = std::make_shared<ItemList>();  ///< the rows shown

protected:
    void Awake() override;
};

}  // namespace wendle
