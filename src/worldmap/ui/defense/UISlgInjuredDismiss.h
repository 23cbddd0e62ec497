// The hospital's dismiss panel: a choose page with one row of a wounded kind, and a confirm page.
#pragma once

#include <cstdint>
#include <memory>

#include "engine/core/Life.h"
#include "engine/scene/Component.h"
#include "events/CEventOwner.h"
#include "worldmap/ui/defense/SlgInjuredData.h"

namespace eng {
class Button;
class SceneObject;
class Text;
}  // namespace eng

namespace wendle {

class GrayGraphics;
class UISlgInjuredDismissItem;

/// Added by the hospital dialog to its "goDismiss" node; its widgets are that node's children by name. It talks to
/// the dialog only through the bus: the confirmation fires `CEvent.ReqDismiss`.
class UISlgInjuredDismiss : public eng::Component, public CEventOwner {
public:
    /// Finds the widgets and binds the buttons (once).
    void Bind();
    /// The choose page with `data`'s row at 0.
    void SetDismissData(std::shared_ptr<SlgInjuredData> data);
    void OnNeedDismissSoldierCntChanged(int32_t type, int32_t number);
    /// The confirm page, when a count and a type are chosen.
    void OnDismissClick();
    void OnCancelClick();
    void OnConfirmClick();
    void OnCloseClick();

    [[nodiscard]] UISlgInjuredDismissItem* Item() const { return _dismissItem.get(); }

    eng::Ref<eng::SceneObject> _goDismiss;  ///< the choose page
    eng::Ref<eng::Button> _btnDismiss;
    eng::Ref<GrayGraphics> _btnDismissGray;
    eng::Ref<UISlgInjuredDismissItem> _dismissItem;
    eng::Ref<eng::Button> _btnClose;
    eng::Ref<eng::SceneObject> _goDismissConfirm;
    eng::Ref<eng::Text> _txtConfirm;
    eng::Ref<eng::Button> _btnCancel;
    eng::Ref<eng::Button> _btnConfirm;

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    void ShowPage(bool confirm);

    std::shared_ptr<SlgInjuredData> _data;
    int32_t _cnt = 0;
    int32_t _type = 0;
    bool bound_ = false;
};

}  // namespace wendle
