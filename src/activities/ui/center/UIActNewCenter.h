// The activity center dialog: class tabs of the three activity-center functions, feature tabs of the chosen
// class, and the pages those features name, attached on first use and kept for the dialog's life.
#pragma once

#include <cstdint>
#include <map>
#include <vector>

#include "engine/core/Life.h"
#include "engine/ui/LayoutSynthesizer.h"
#include "ui/framework/CGameUI.h"

namespace eng {
class SceneObject;
}  // namespace eng

namespace wendle {

class TabButton;
class TabButtonGroup;
class UIActItemTab;
class UIAttach;
template <class Owner>
struct BoundWidget;

/// Opened by name, with no context, over freshly received activity configs. A page is a `UIAttach` named by a
/// function row's `subUiName`; it gets its function id in `uicontext.tabIndex` from its first frame on, is shown
/// and hidden by activation and is destroyed with the dialog.
class UIActNewCenter final : public CGameUI {
public:
    static constexpr const char* kResKey = "Assets/ArtResources/Prefabs/UI/ActNew/UIActNewCenter";  ///< layout
    static constexpr int32_t kClassFL = 10082;     ///< `ActivityCenterFL`
    static constexpr int32_t kClassAct = 10083;    ///< `ActivityCenterAct`
    static constexpr int32_t kClassOther = 10084;  ///< `ActivityCenterOther`

    [[nodiscard]] const CUILayer* GetLayer() const override { return &CUILayer::DIALOGUE_WINDOW; }
    /// Subscribes the end of a pay event, then lays out the class tabs and the feature tabs.
    void OnUIEnable() override;
    /// Drops every subscription; the selection and the pages stay.
    void OnUIDisable() override;
    /// A page has loaded: it is cached under its function id and shown.
    void OnAttachUI(UIAttach* uiAttach) override;

    /// A click on class tab `k` (0, 1, 2).
    void OnClassTabClick(int32_t k);
    /// A click on feature tab `k`.
    void OnActTabClick(int32_t k);

    [[nodiscard]] int32_t ClassTabIdx() const { return _classTabIdx; }
    [[nodiscard]] int32_t ClassShowTag() const { return _classShowTag; }
    [[nodiscard]] int32_t LastActIdx() const { return _lastActIdx; }
    [[nodiscard]] const std::vector<int32_t>& ActFunIds() const { return _actFunIds; }
    /// The page cache by function id; an entry without a page was asked for and has not arrived.
    [[nodiscard]] const std::map<int32_t, eng::Ref<UIAttach>>& FunAttachs() const { return _funAttachs; }

    /// Registers the class (and its feature tab) with the dialog registry (once).
    static void RegisterClass();

protected:
    void Awake() override;

private:
    /// The dialog's widgets and what it binds to them.
    static const std::vector<BoundWidget<UIActNewCenter>>& Bindings();
    /// How a synthesised layout lays the widgets out (see "ui/framework/LayoutHints.h").
    static const std::vector<eng::WidgetRow>& LayoutHints();
    /// Step 1: which class tabs show and which one is selected.
    void RefreshClassTabs();
    /// Step 2: the unlocked children of the selected class as feature tabs, then the page of the selection.
    void RefreshActTabs();
    /// Shows the page of `funId`, asking for it on first use.
    void SwitchPage(int32_t funId);
    /// The class function the selected class tab stands for.
    [[nodiscard]] int32_t ClassFunction() const;

    eng::Ref<TabButtonGroup> _tabsClassGroup;           ///< the class tabs
    eng::Ref<TabButton> _tabFL;                         ///< class tab 0
    eng::Ref<TabButton> _tabAct;                        ///< class tab 1
    eng::Ref<TabButton> _tabOther;                      ///< class tab 2
    eng::Ref<TabButtonGroup> _tabsActItemGroup;         ///< the feature tabs
    eng::Ref<UIActItemTab> _tabActItem;                 ///< the template and first feature tab
    eng::Ref<eng::SceneObject> _goContainer;            ///< the page area
    int32_t _classTabIdx = -1;                          ///< selected class tab; -1 when none
    int32_t _classShowTag = 0;                          ///< bits of the class tabs shown: 1, 2, 4
    int32_t _classLastTag = 0;                          ///< bit of the class tab the player clicked last
    std::vector<int32_t> _actFunIds;                    ///< function ids of the feature tabs, in display order
    int32_t _lastActIdx = -1;                           ///< selected feature tab
    std::map<int32_t, eng::Ref<UIAttach>> _funAttachs;  ///< pages by function id; empty: pending
};

}  // namespace wendle
