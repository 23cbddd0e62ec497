// A hall corner's group of function buttons: ordering, building from templates, the expand/collapse toggle and
// the corner's activity boxes.
#pragma once

#include <cstdint>
#include <map>
#include <vector>

#include "engine/core/Life.h"
#include "engine/scene/Component.h"
#include "events/CEventOwner.h"
#include "hall/UIHallMain.h"

namespace eng {
class Button;
class RectTransform;
class SceneObject;
}  // namespace eng

namespace wendle {

/// The hall's corner of a button (`guide/FuncID.h`): 0 none, 1 top left, 2 top right, 3 bottom left, 4 bottom right,
/// 5 bottom right above.
enum class EMainFuncPos : int32_t;
class IHallMainBtn;
class UIHallMainBox;
class UILink;
template <class Owner>
struct BoundWidget;

/// One corner group of the hall screen. Each enable builds a button per visible function of the corner from a
/// template (four while collapsed), each disable destroys them; the toggle expands and collapses with a scale and
/// arrow animation, and an unlock rebuilds the buttons of a function of this corner.
class UIHallMainFunc : public eng::Component, public UIHallMainComBase, public CEventOwner {
public:
    static constexpr const char* kNormalTemplate = "goNormalBtnTemp";  ///< the template of non-activity functions
    static constexpr const char* kTemplateFormat = "goTemp{0}";        ///< a function's own template
    static constexpr int32_t kCollapsedCount = 4;                      ///< buttons shown while collapsed
    static constexpr float kAnimSeconds = 0.2f;                        ///< each half of the toggle animation
    static constexpr float kAnimScale = 0.8f;                          ///< the row's scale at the turn
    static constexpr int32_t kCampaignBaseFunc = 11000;                ///< base function of the campaign entries

    // ---- layout fields ----
    eng::Ref<eng::SceneObject> _goActivityContent;         ///< the row receiving the buttons
    eng::Ref<UILink> _uiLink;                              ///< finds the templates by name
    eng::Ref<eng::SceneObject> _goActivityTemplate;        ///< the default template of activity functions
    std::vector<eng::Ref<UIHallMainBox>> _goActivityBoxs;  ///< the corner's activity boxes; may be empty
    eng::Ref<eng::Button> _btnFuncOut;                     ///< the toggle; optional
    eng::Ref<eng::RectTransform> _goFuncOutImg;            ///< the toggle's arrow; optional
    EMainFuncPos funcListPosType{};                        ///< the corner; None (0) leaves the group empty
    int32_t outTargetRotate = -90;                         ///< the arrow's z rotation while expanded, in degrees

    UIHallMainFunc();
    ~UIHallMainFunc() override;

    void OnUIEnable() override;
    void OnUIDisable() override;
    void Dispose() override;

    /// Fetches the corner's functions, orders them by `order` (stable), and builds.
    void ShowMainBtn();
    /// `Show` on each activity box, in list order.
    void ShowActivityBox();
    /// Rebuilds and lays out the buttons.
    void InitFuncView();
    /// The toggle's click: ignored while the animation runs.
    void OnClickOut();
    /// The animation's turn: rebuilds, turns the arrow and scales the row back.
    void OnFuncHide();
    /// An unlock: the boxes always, the buttons when the function is of this corner.
    void OnFunctionUnlock(int32_t funcID);
    /// The guide's show-all: expands a collapsed group.
    void OnUIMainShowHideFunc();

    // ---- state, for the hall and tests
    [[nodiscard]] const std::vector<int32_t>& ShowFunc() const { return _showFunc; }
    [[nodiscard]] bool IsOut() const { return _isOut; }
    [[nodiscard]] bool IsInAnim() const { return _isInAnim; }
    [[nodiscard]] bool IsNeedOutBtn() const { return _isNeedOutBtn; }
    [[nodiscard]] bool IsInitEnd() const { return _isInitEnd; }
    [[nodiscard]] const std::vector<eng::Ref<UIHallMainBox>>& ActivityBoxes() const { return _goActivityBoxs; }
    [[nodiscard]] const eng::Button* ToggleButton() const { return _btnFuncOut.get(); }
    /// The button made for `funcID`, or null.
    [[nodiscard]] IHallMainBtn* ItemOf(int32_t funcID) const;
    /// How many button objects the group made since its last disable.
    [[nodiscard]] size_t ObjectCount() const { return _objLists.size(); }

private:
    /// The normal template, the one template named in the code (a function's own is named by its id).
    static const std::vector<BoundWidget<UIHallMainFunc>>& Bindings();
    /// Binds `Bindings()` over `_uiLink`, the host's link that names the templates, on the first build that has it.
    void BindOnce();

    /// A made button: its component (null when the clone has none) and the clone's liveness.
    struct Item {
        IHallMainBtn* btn = nullptr;
        eng::Ref<eng::SceneObject> object;
    };
    /// The template for `function`: its own, else the activity or the normal one.
    [[nodiscard]] eng::SceneObject* TemplateOf(int32_t funcID, bool isActivity) const;
    /// Scales the row back to 1; the animation ends when that completes.
    void ScaleBack();

    std::vector<int32_t> _showFunc;                     ///< the corner's functions, in display order
    std::map<int32_t, int32_t> _itemMap;                ///< the corner's function ids (values -1)
    bool _isInitEnd = false;                            ///< built since the last enable
    bool _isOut = false;                                ///< expanded
    bool _isInAnim = false;                             ///< a toggle animation runs
    bool _isNeedOutBtn = false;                         ///< more than four visible functions
    std::map<int32_t, Item> _listItem;                  ///< the button of each function
    std::vector<eng::Ref<eng::SceneObject>> _objLists;  ///< every button object made
    eng::Ref<eng::SceneObject> _goNormalTemplate;       ///< the template of non-activity functions
    bool _bound = false;                                ///< `Bindings()` bound over `_uiLink`
};

}  // namespace wendle
