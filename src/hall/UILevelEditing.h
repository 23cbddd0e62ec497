// The level editor's screen: the item type bar and its list, the detail panels and the text-input commands.
#pragma once

#include <array>
#include <memory>
#include <vector>

#include "base/editors/UILevelEditingInfoType.h"
#include "engine/core/Life.h"
#include "engine/routine/Routine.h"
#include "engine/ui/LayoutSynthesizer.h"
#include "ui/framework/SingleInstanceUI.h"

namespace eng {
class Button;
class InputField;
class SceneObject;
}  // namespace eng

namespace wendle {

struct CJsonPlayer;
template <class Owner>
struct BoundWidget;
class EDBuildingInfo;
class EDUnitInfo;
class UIEditingItem;

/// The level editor's screen; the payload of its context is the edited level's record, which the screen does
/// not read. It edits only through the event bus: the level-editing map and its input handler do the work.
class UILevelEditing : public SingleInstanceUI<UILevelEditing> {
public:
    static constexpr const char* kResKey = "Assets/ArtResources/Prefabs/UI/LevelEditing/UILevelEditing";  ///< layout
    static constexpr int kTypeButtons = 7;  ///< the type buttons, numbered from 1

    using InfoType = UILevelEditing_InfoType;

    /// Opens the editor for the level `record` and ends once it exists, or once it can no longer come.
    [[nodiscard]] static eng::Routine ShowUI(std::shared_ptr<CJsonPlayer> record);

    using CGameUI::Dispose;

    [[nodiscard]] const CUILayer* GetLayer() const override { return &CUILayer::MAIN_WINDOW; }

    /// Registers the class with the dialog registry (once).
    static void RegisterClass();

    /// Selects type button `index` (0 for the first) and lists its items; nothing when it is the selected one.
    void SelectType(int index);
    void OnSaveClick();     ///< the save button
    void OnLoadClick();     ///< the load button
    void OnBgChange();      ///< the background button
    void OnLevelUpWalls();  ///< the wall level-up button
    void OnFixAll();        ///< the repair-all button
    void OnReturnClick();   ///< the return button
    void ToggleBuilding();  ///< the building list button
    void ToggleUnit();      ///< the unit list button

    /// The cells of the current type, in list order.
    [[nodiscard]] const std::vector<UIEditingItem*>& Items() const { return _uiItems; }
    /// True once a save was requested since the screen was shown.
    [[nodiscard]] bool Saved() const { return _saved; }
    [[nodiscard]] eng::InputField* Input() const { return _input.get(); }

protected:
    void Awake() override;
    void OnUIEnable() override;
    void OnUIDisable() override;
    void Dispose(bool disposing) override;

private:
    /// The editor's widgets and what it binds to them.
    static const std::vector<BoundWidget<UILevelEditing>>& Bindings();
    /// How a synthesised layout lays the widgets out (see "ui/framework/LayoutHints.h").
    static const std::vector<eng::WidgetRow>& LayoutHints();

    void UpdateList(InfoType type);
    void ShowPanel(eng::SceneObject* panel, bool on);
    void ClearInput();
    [[nodiscard]] std::string InputText() const;

    bool _saved = false;                                              ///< `_saved`
    int _lastClickBtn = -1;                                           ///< `_lastClickBtn`, none at first
    std::vector<UIEditingItem*> _uiItems;                             ///< `_uiItems`
    std::array<eng::Ref<eng::SceneObject>, kTypeButtons> _btnSelect;  ///< each button's selection mark
    eng::Ref<eng::SceneObject> _goContent;                            ///< the item list's content
    eng::Ref<UIEditingItem> _goItem;                                  ///< the item template
    eng::Ref<eng::SceneObject> _goInput;                              ///< the name input's object
    eng::Ref<eng::InputField> _input;                                 ///< its input
    eng::Ref<eng::SceneObject> _btnUnit;                              ///< the unit list button
    eng::Ref<eng::SceneObject> _btnBuilding;                          ///< the building list button
    eng::Ref<EDBuildingInfo> _buildingInfo;                           ///< the building panel
    eng::Ref<EDUnitInfo> _unitInfo;                                   ///< the unit panel
};

}  // namespace wendle
