// One title row of the notice dialog's list.
#pragma once

#include <cstdint>
#include <memory>

#include "engine/core/Life.h"
#include "engine/scene/Component.h"
#include "ui/common/widgets/IScrollViewFillItem.h"

namespace eng {
class Button;
class Text;
class SceneObject;
}  // namespace eng

namespace wendle {

struct CJsonAnnounce;

/// A row filled through `SetFillParam`: the notice's title on its button, shown selected while
/// it is `NoticeMgr.LastShowNotice`, and a red dot while it is unseen. A press makes it the
/// shown notice.
class UINoticeItem : public eng::Component, public IScrollViewFillItem {
public:
    // ---- layout fields ----
    eng::Ref<eng::Button> button;      ///< the row's button
    eng::Ref<eng::Text> txt;           ///< the button's text, optional
    eng::Ref<eng::SceneObject> goRed;  ///< the red dot

    /// Shows `param` when it is a notice; anything else is ignored.
    void SetFillParam(const AnyRef& param, int32_t index) override;
    /// The notice shown, or null.
    [[nodiscard]] const std::shared_ptr<CJsonAnnounce>& Notice() const { return _notice; }
    /// Shows selected while the notice is the shown one.
    [[nodiscard]] bool Selected() const { return selected_; }
    /// Redraws the title, the selection and the red dot.
    void Refresh();
    /// The press: the notice becomes `NoticeMgr.LastShowNotice`.
    void _OnClick();

protected:
    void Awake() override;

private:
    std::shared_ptr<CJsonAnnounce> _notice;  ///< the notice shown
    bool selected_ = false;                  ///< drawn as the shown notice
};

}  // namespace wendle
