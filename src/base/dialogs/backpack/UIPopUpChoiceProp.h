// The choice-box pop-up: which of a box's rewards to take, then the use of one or more boxes.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

#include "base/dialogs/backpack/UIPopUpUseProp.h"
#include "engine/core/Life.h"
#include "engine/scene/Component.h"
#include "engine/ui/LayoutSynthesizer.h"

namespace eng {
class Button;
class SceneObject;
}  // namespace eng

namespace wendle {

struct JCItemData;
class UIPropItem;

/// One reward of a choice box ("UIPopUpChoicePropItem"); its parts are set in the layout.
class UIPopUpChoicePropItem : public eng::Component {
public:
    // ---- layout fields ----
    eng::Ref<UIPropItem> _propItem;        ///< the reward
    eng::Ref<eng::SceneObject> _goSelect;  ///< the selection mark
    eng::Ref<eng::Button> _btnSelect;      ///< the choice button

    void Show(const JCItemData& data, int32_t idx);
    void SetSelect(bool b);
    /// Shows the reward's description when not yet chosen, then tells the pop-up.
    void OnClickSelect();

    [[nodiscard]] int32_t Idx() const { return _idx; }
    [[nodiscard]] bool IsSelect() const;

protected:
    void Awake() override;

private:
    int32_t _idx = 0;  ///< the reward's index in the box's list
};

/// Opened like the use pop-up on a stack of a choice box (item type 89).
class UIPopUpChoiceProp final : public UIPopUpUseProp {
public:
    static constexpr const char* kResKey = "Backpack/UIPopUpChoiceProp";  ///< layout

    /// The hook the reward cells call with their index: set by the pop-up on creation and
    /// cleared when it goes, so a cell outliving it calls nothing. Global state.
    [[nodiscard]] static std::function<void(int32_t)>& OnClickProp();

    ~UIPopUpChoiceProp() override;
    void OnUIEnable() override;
    void OnUIDisable() override;
    void OnClickUse() override;

    void SetChoiceNum();
    void InitRewards();
    void OnSelectProp(int32_t idx);
    void OnClickClear();

    [[nodiscard]] const std::vector<int64_t>& ChoiceIdx() const { return _choiceIdx; }
    [[nodiscard]] int32_t MaxChoiceNum() const { return _maxChoiceNum; }
    [[nodiscard]] const std::vector<UIPopUpChoicePropItem*>& ListItem() const { return _listItem; }

    /// Registers the class with the dialog registry (once).
    static void RegisterClass();

    UIPopUpChoicePropItem* goPropTemp = nullptr;  ///< the cell template
    eng::SceneObject* goPropContent = nullptr;    ///< the cells' parent
    eng::Text* txtChoiceNum = nullptr;            ///< the choice count

protected:
    void Awake() override;

private:
    /// The pop-up's widgets and what it binds to them.
    static const std::vector<BoundWidget<UIPopUpChoiceProp>>& Bindings();
    /// How a synthesised layout lays the widgets out (see "ui/framework/LayoutHints.h").
    static const std::vector<eng::WidgetRow>& LayoutHints();

    std::vector<int64_t> _choiceIdx;                ///< chosen reward indexes, in choice order
    int32_t _maxChoiceNum = 1;                      ///< rewards to choose
    std::vector<UIPopUpChoicePropItem*> _listItem;  ///< the cells made so far, by position
    int32_t _rectContentWeight = 0;                 ///< the reward viewport's width (sic)
};

}  // namespace wendle
