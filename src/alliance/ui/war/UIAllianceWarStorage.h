// The alliance war storage: every war item of the alliance with its count, the owned ones and those it lacks.
#pragma once

#include <memory>
#include <vector>

#include "engine/core/Life.h"
#include "engine/ui/LayoutSynthesizer.h"
#include "ui/framework/CGameUI.h"

namespace eng {
class RectTransform;
class SceneObject;
class Text;
}  // namespace eng

namespace wendle {

struct PropData;
class UIAllianceWarStorageItem;
template <class Owner>
struct BoundWidget;

/// Opened by name without context. Rows are made once per dialog object and reused by position.
class UIAllianceWarStorage : public CGameUI {
public:
    static constexpr const char* kResKey =
        "Assets/ArtResources/Prefabs/UI/AllianceWar/UIAllianceWarStorage";  ///< layout

    [[nodiscard]] const CUILayer* GetLayer() const override { return &CUILayer::FREE_UI; }
    void OnUIEnable() override;
    void OnUIDisable() override;

    /// Registers the class with the dialog registry (once).
    static void RegisterClass();

    /// Lists the items by quality, highest first, then by kind (stable).
    void RefreshList();

    [[nodiscard]] const std::vector<std::shared_ptr<PropData>>& ShowData() const { return _showData; }
    [[nodiscard]] const std::vector<eng::Ref<UIAllianceWarStorageItem>>& Rows() const { return _listItem; }

private:
    /// The dialog's widgets and what it binds to them.
    static const std::vector<BoundWidget<UIAllianceWarStorage>>& Bindings();
    /// How a synthesised layout lays the widgets out (see "ui/framework/LayoutHints.h").
    static const std::vector<eng::WidgetRow>& LayoutHints();
    void OnClickClose() { Dispose(); }

    eng::Ref<eng::Text> _txtTip;
    eng::Ref<eng::SceneObject> _goRewardTemp;   ///< the row template
    eng::Ref<eng::RectTransform> _rectContent;  ///< the rows' group
    std::vector<std::shared_ptr<PropData>> _showData;
    std::vector<eng::Ref<UIAllianceWarStorageItem>> _listItem;
};

}  // namespace wendle
