// The debug dialogs that list the active buffs of the home-base map and of the world map.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/core/Life.h"
#include "ui/framework/CGameUI.h"

namespace eng {
class SceneObject;
}  // namespace eng

namespace wendle {

class ScrollViewFiller;
class UIDebugFunItem;
template <class Owner>
struct BoundWidget;

/// What both buff panels hold and do: two debug-function rows and a list of buff descriptions,
/// refreshed by its refresh button. Which buffs they describe is the build's choice: none here.
class DebugBuffPanelBase : public CGameUI {
public:
    [[nodiscard]] const CUILayer* GetLayer() const override { return &CUILayer::FREE_UI; }

    void InitGmItem() {}
    void UpdateBuffDetailList() {}
    [[nodiscard]] bool _SetGM() const { return false; }  ///< answers none
    void _OnListRefresh() { UpdateBuffDetailList(); }

    ScrollViewFiller* _scrollViewFiller = nullptr;            ///< the list
    UIDebugFunItem* _addBuff = nullptr;                       ///< the add row
    UIDebugFunItem* _removeBuff = nullptr;                    ///< the remove row
    eng::Ref<eng::SceneObject> _buffDescPrefab;               ///< the line template
    std::vector<std::shared_ptr<std::string>> _buffDescData;  ///< the lines shown

protected:
    /// Sets up the two rows and the list.
    void Awake() override;
    /// The widgets both panels bind (the close and refresh buttons, the list, the two rows and the line template), as
    /// the table of `Panel`.
    template <class Panel>
    static const std::vector<BoundWidget<Panel>>& Bindings();
};

/// The home-base map's buffs.
class UIDebugBuffPanel : public DebugBuffPanelBase {
public:
    static constexpr const char* kResKey = "Assets/ArtResources/Prefabs/UI/Debug/UIDebugBuffPanel";  ///< layout
    static void RegisterClass();
    void InitMapBuffDescData() {}
};

/// The world map's buffs.
class UIDebugSlgBuffPanel : public DebugBuffPanelBase {
public:
    static constexpr const char* kResKey = "Assets/ArtResources/Prefabs/UI/Debug/UIDebugSlgBuffPanel";  ///< layout
    static void RegisterClass();
    void InitSlgBuffDescData() {}
};

}  // namespace wendle
