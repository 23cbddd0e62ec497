// One level slot of a PvE level row: title, picture, completed mark, selection and grey-out.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "battle/pve/BattlePlayerListMgr.h"
#include "battle/ui/pve/PveSlotRows.h"
#include "engine/core/Delegate.h"
#include "engine/core/GlobalState.h"
#include "engine/core/Life.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/LayoutSynthesizer.h"
#include "engine/ui/Text.h"
#include "ui/common/localization/Localization.h"
#include "ui/common/widgets/GrayGraphics.h"
#include "ui/common/widgets/UILink.h"
#include "ui/framework/ImageRefHelperExt.h"
#include "ui/framework/WidgetBinding.h"
#include "ui/shared/WidgetShow.h"

namespace wendle {

/// A plain object over one slot's widget table; `T` is a level model (`ChapterLevelsData` or `GroupLevelsData`).
/// The click handler is one per level type, set by the dialog that shows that type.
template <class T>
class UIPvELevelsItem {
public:
    /// The level clicked and the row index of its slot.
    using Action = std::function<void(const std::shared_ptr<T>&, int32_t)>;

    /// The one handler of every slot of this level type; empty when no dialog shows the type.
    static const Action& ClickAction() { return eng::Global<ActionSlot>().action; }
    /// Makes `action` of the dialog `owner` the type's handler.
    static void SetClickAction(const void* owner, Action action) {
        eng::Global<ActionSlot>() = {owner, std::move(action)};
    }
    /// Clears the handler when `owner` set it, so no slot calls into a dialog that is gone.
    static void ClearClickAction(const void* owner) {
        if (eng::Global<ActionSlot>().owner == owner) {
            eng::Global<ActionSlot>() = {};
        }
    }

    /// The slot's widgets, each named once, and the members they fill.
    static const BindTable<UIPvELevelsItem>& Bindings() {
        static const BindTable<UIPvELevelsItem> table = [] {
            using I = UIPvELevelsItem;
            // The picture's member keeps its given spelling (sic).
            return BindTable<I>{Bind::Text("txtTitle", &I::_txtTitle), Bind::Image("imgBannar", &I::_imgBannar),
                                Bind::Object("goComplete", &I::_goComplete),
                                Bind::Object("goCompleteGlobal", &I::_goCompleteGlobal),
                                Bind::Object("goSelect", &I::_goSelect)};
        }();
        return table;
    }

    /// The rows of a slot at `path`: its table (the button and the grey-out sit on the slot object) and its widgets.
    static std::vector<eng::WidgetRow> Widgets(const std::string& path) {
        return slot_rows::Under(path, WidgetRows(Bindings()), {"Image", "Button", "GrayGraphics"}, false);
    }

    /// Binds the slot's widgets and its button.
    void InitBase(UILink* uiLink) {
        if (!uiLink) {
            return;
        }
        _root = &uiLink->GameObject();
        BindWidgets(Bindings(), *this, *uiLink);
        _btnClick = _root->GetComponent<eng::Button>();
        _grayGraphics = _root->GetComponent<GrayGraphics>();
        if (eng::Button* button = _btnClick.get()) {
            button->onClick.RemoveAllListeners();
            button->onClick.AddListener(eng::Delegate<void()>(this, &UIPvELevelsItem::OnClick));
        }
    }

    /// Shows `data` as the slot of row `index`; a `curLevel` below 0 is the level's stage group's current level.
    void Show(std::shared_ptr<T> data, int32_t index, int32_t curLevel) {
        _showData = std::move(data);
        _listIndex = index;
        if (!_showData) {
            return;
        }
        widget_show::SetText(_txtTitle, _showData->Name());
        // A level without a picture asks for none.
        if (const std::string icon = _showData->Icon(); !icon.empty()) {
            // The picture (sic).
            ImageRefHelperExt::SetSpriteDynamic(_imgBannar.get(), icon, T::IconRoot);
        }
        const bool complete = _showData->IsComplete();
        const Localization* language = Localization::Instance();
        const bool chinese = language && language->CurrentLanguage() == "Chinese";
        widget_show::SetShown(_goComplete.get(), complete && chinese);
        widget_show::SetShown(_goCompleteGlobal.get(), complete && !chinese);
        if (curLevel < 0) {
            BattlePlayerListMgr* pve = BattlePlayerListMgr::Instance();
            curLevel = pve ? pve->GetCurLevels(_showData->StageGroup()) : 1;
        }
        SetGray(!complete && _showData->StageLevel() != curLevel);
    }

    /// The slot object; null without one.
    [[nodiscard]] const eng::SceneObject* Root() const { return _root.get(); }
    void SetActive(bool on) { widget_show::SetShown(_root.get(), on); }
    void SetGray(bool on) {
        if (GrayGraphics* gray = _grayGraphics.get()) {
            gray->SetGray(on);
        }
    }
    void SetSelect(bool on) { widget_show::SetShown(_goSelect.get(), on); }

    /// Hands the slot's level and row index to the type's handler.
    void OnClick() {
        const Action action = ClickAction();  // a copy: the handler may dispose its dialog
        if (action) {
            action(_showData, _listIndex);
        }
    }

    // ---- the slot's widgets and data, in declaration order
    eng::Ref<eng::Text> _txtTitle;
    eng::Ref<eng::Image> _imgBannar;               ///< the picture (sic)
    eng::Ref<eng::SceneObject> _goComplete;        ///< the completed mark in Chinese
    eng::Ref<eng::SceneObject> _goCompleteGlobal;  ///< the completed mark in every other language
    eng::Ref<eng::SceneObject> _goSelect;
    eng::Ref<eng::Button> _btnClick;       ///< on the slot object
    eng::Ref<GrayGraphics> _grayGraphics;  ///< on the slot object
    eng::Ref<eng::SceneObject> _root;      ///< the slot object
    std::shared_ptr<T> _showData;          ///< the level shown, or null
    int32_t _listIndex = -1;               ///< the row index

private:
    /// The handler's storage, one per level type.
    struct ActionSlot {
        const void* owner = nullptr;  ///< the dialog that set it
        Action action;
    };
};

}  // namespace wendle
