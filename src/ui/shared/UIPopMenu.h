// The context menu a host dialog places next to an entry: fixed buttons or a list of custom ones.
#pragma once

#include <any>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Life.h"
#include "engine/math/Vector3.h"
#include "engine/scene/Component.h"

namespace eng {
class Button;
class RectTransform;
class SceneObject;
struct WidgetRow;
}  // namespace eng

namespace wendle {

/// The fixed buttons, used as bits.
enum class EPopMenuShowType : int32_t {
    Clear = 0,  ///< none
    Visit = 1,  ///< visit the player
    More = 2,   ///< more actions
    Union = 4,  ///< the alliance
    All = -1,   ///< every button
};

/// One custom button: its label key, and what it calls with what.
class UIPopMenuCustomData {
public:
    std::string btnText;                     ///< localization key of the label
    std::any param;                          ///< handed to the callback
    std::function<void(std::any)> callback;  ///< called by the button
};

/// A component in the host dialog's layout, not a dialog. While shown, its own object is a
/// full-screen mask: a tap outside the panel "imgBg" hides the menu and reaches what lies below.
/// A fixed button calls back with its type and hides the menu; a custom button calls back with
/// its `param` and leaves the menu open.
class UIPopMenu : public eng::Component {
public:
    /// The menu's widget rows under `path` (the menu's own row first), for a host dialog's table.
    [[nodiscard]] static std::vector<eng::WidgetRow> Widgets(const std::string& path);

    /// Shows the fixed buttons of `stp`'s bits at world position `wPos`, opening downward.
    void SetShow(eng::Vector3 wPos, int32_t stp, std::function<void(EPopMenuShowType)> callback);
    /// Shows one custom button per entry at `wPos`, opening upward when they would reach below the screen.
    void SetShow(eng::Vector3 wPos, const std::vector<std::shared_ptr<UIPopMenuCustomData>>& customDatas);
    /// Destroys the custom buttons at once.
    void Dispose();
    /// Hides the menu (its mask too).
    void Hide();

    [[nodiscard]] const std::vector<eng::Ref<eng::Button>>& CustomBtns() const { return _customBtns; }
    /// The container the last custom form used, or null.
    [[nodiscard]] eng::SceneObject* CurrentContainer() const { return current_.get(); }

protected:
    void OnDestroy() override;

private:
    void SetUp();
    /// Sizes and places the menu's own object over the whole screen.
    void CoverScreen();
    eng::SceneObject* SetContainer(eng::Vector3 wPos, size_t count);
    void OnFixed(EPopMenuShowType type);
    void OnCustom(size_t i);
    void OnExecuteEnd();
    [[nodiscard]] eng::SceneObject* Find(const std::string& name) const;

    eng::Ref<eng::Button> _btnVisit;                                ///< "btnVisit"
    eng::Ref<eng::Button> _btnMore;                                 ///< "btnMore"
    eng::Ref<eng::Button> _btnUnion;                                ///< "btnUnion"
    eng::Ref<eng::SceneObject> _goCustom;                           ///< "goCustom": the custom button template
    eng::Ref<eng::SceneObject> _goContainer;                        ///< "goContainer": opens downward
    eng::Ref<eng::SceneObject> _goContainerUp;                      ///< "goContainerUp": opens upward
    eng::Ref<eng::RectTransform> _rootRect;                         ///< "imgBg": the panel
    std::function<void(EPopMenuShowType)> _onClick;                 ///< the fixed buttons' callback
    std::vector<eng::Ref<eng::Button>> _customBtns;                 ///< the custom buttons made so far
    std::vector<std::shared_ptr<UIPopMenuCustomData>> customData_;  ///< what each custom button calls
    eng::Ref<eng::SceneObject> current_;                            ///< the container in use
    bool bound_ = false;                                            ///< the widgets are looked up
};

}  // namespace wendle
