// The level table of an alliance-city building: a column per level and a row per bonus.
#pragma once

#include <memory>
#include <vector>

#include "engine/core/Life.h"
#include "engine/ui/LayoutSynthesizer.h"
#include "ui/framework/SingleInstanceUI.h"

namespace eng {
class SceneObject;
class Text;
}  // namespace eng

namespace wendle {

class AllianceBuildingData;
class AllianceBuildingBuffData;
class UIAllianceBuildingBuffItem;
template <class Owner>
struct BoundWidget;

/// Opened by the building information dialog with the building (`AllianceBuildingData`) as its payload. Headers and
/// rows are cloned once from their templates and reused.
class UIAllianceBuildingDesc : public SingleInstanceUI<UIAllianceBuildingDesc> {
public:
    static constexpr const char* kResKey =
        "Assets/ArtResources/Prefabs/UI/Alliance/City/UIAllianceBuildingDesc";  ///< layout

    [[nodiscard]] const CUILayer* GetLayer() const override { return &CUILayer::DIALOGUE_WINDOW; }
    void OnUIEnable() override;

    /// Registers the class with the dialog registry (once).
    static void RegisterClass();

    /// The title and, for a table with rows, its headers and rows.
    void ShowContent();
    /// One header per level of the first row, "LV.1" on.
    void InitTitle();
    /// One row widget per bonus, in order.
    void InitBuffList();

    [[nodiscard]] const std::vector<eng::SceneObject*>& TitleItems() const { return _listTitleItem; }
    [[nodiscard]] const std::vector<UIAllianceBuildingBuffItem*>& BuffItems() const { return _listBuffItem; }

protected:
    void Awake() override;

private:
    /// The dialog's widgets and what it binds to them.
    static const std::vector<BoundWidget<UIAllianceBuildingDesc>>& Bindings();
    /// How a synthesised layout lays the widgets out (see "ui/framework/LayoutHints.h").
    static const std::vector<eng::WidgetRow>& LayoutHints();

    eng::Ref<eng::Text> _txtTitle;
    eng::Ref<eng::SceneObject> _goTitle;                               ///< the header template
    eng::Ref<eng::SceneObject> _goBuffContent;                         ///< the rows' parent
    eng::Ref<UIAllianceBuildingBuffItem> _goBuffItem;                  ///< the row template
    std::shared_ptr<AllianceBuildingData> _showBuildingData;           ///< the building
    const std::vector<AllianceBuildingBuffData>* _buffData = nullptr;  ///< its table, held by the building
    std::vector<eng::SceneObject*> _listTitleItem;                     ///< headers made so far
    std::vector<UIAllianceBuildingBuffItem*> _listBuffItem;            ///< rows made so far
};

}  // namespace wendle
