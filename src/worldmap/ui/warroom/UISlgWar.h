// The war room: the alliance's rallies still gathering, and the hostile marches on their way to the player.
#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "engine/core/Life.h"
#include "engine/ui/LayoutSynthesizer.h"
#include "ui/common/widgets/ServerListBound.h"
#include "ui/framework/CGameUI.h"
#include "ui/framework/WidgetBinding.h"

namespace eng {
class SceneObject;
}  // namespace eng

namespace wendle {

class ScrollViewFiller;
class SlgAssembleCell;
class TabButtonGroup;
struct PathInfo;

/// Tab 0 lists the rallies (fetched from the server each time the tab is chosen), tab 1 the early warnings. Closing
/// disposes the dialog; a disposed war room reads as absent through `Instance`.
class UISlgWar final : public CGameUI {
public:
    static constexpr const char* kResKey = "UI/Slg/UISlgWar";  ///< layout
    static constexpr int32_t kRallyTab = 0;
    static constexpr int32_t kWarningTab = 1;

    using CGameUI::Dispose;
    [[nodiscard]] const CUILayer* GetLayer() const override { return &CUILayer::SUB_WINDOW; }
    void OnUIEnable() override;
    void OnUIDisable() override;

    /// Registers the dialog and its cell with the registries (once).
    static void RegisterClass();
    /// The war room made last, while it is not disposed; null otherwise.
    [[nodiscard]] static UISlgWar* Instance();

    /// Shows tab `index` when it differs from the selected tab or nothing was shown yet; otherwise nothing.
    void OnTabClick(int32_t index);
    /// Hides both pages, then shows the chosen one: the warnings, or (in an alliance) the rallies, which are fetched.
    void SetInfo();
    /// Fills the rally page from the map manager's rallies, reusing pooled cells.
    void SetAssembleInfo();
    /// `_RefreshEarlyWarning`: drops the arrived marches from the cached warning list and shows the rest.
    void RefreshEarlyWarning();
    /// The help notice.
    void OnClickDes();
    void OnClickClose();

    [[nodiscard]] int32_t CurShowIndex() const { return _curShowIndex; }
    [[nodiscard]] const std::vector<eng::Ref<SlgAssembleCell>>& AssembleCells() const { return _listAssembleCells; }

    eng::Ref<TabButtonGroup> _goTabs;            ///< "goTabs": tab 0 rallies, tab 1 warnings
    eng::Ref<eng::SceneObject> _goAssembleNode;  ///< "goAssembleNode": the rally page
    eng::Ref<eng::SceneObject> _goAssembleCell;  ///< "goAssembleCell": the rally cell template
    eng::Ref<eng::SceneObject> _goWarningNode;   ///< "goWarningNode": the warning page
    eng::Ref<ScrollViewFiller> _svfEW;           ///< "ScrollView": the warning list
    eng::Ref<eng::SceneObject> _ewItem;          ///< "UISlgEarlyWarningItem": the warning cell template
    [[nodiscard]] const eng::SceneObject* GoAssembleNode() const { return _goAssembleNode.get(); }
    [[nodiscard]] const eng::SceneObject* GoWarningNode() const { return _goWarningNode.get(); }

protected:
    void Awake() override;
    void Dispose(bool disposing) override;

private:
    /// The widgets and what the screen binds to them.
    static const BindTable<UISlgWar>& Bindings();
    /// How a synthesised layout lays the widgets out (see "ui/framework/LayoutHints.h").
    static const std::vector<eng::WidgetRow>& LayoutHints();

    int32_t _curShowIndex = -1;                                 ///< the tab shown; −1 before the first
    std::vector<eng::Ref<SlgAssembleCell>> _listAssembleCells;  ///< the rally cell pool
    ServerListBound rallies_{"UISlgWar", "rallies", ServerListBound::kScrolledRows};
    std::vector<std::shared_ptr<PathInfo>> warnings_;  ///< the warnings the list shows
};

}  // namespace wendle
