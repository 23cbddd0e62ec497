// The world-map HUD's stamina display: its layout fields, its subscription and its refresh.
#include "worldmap/ui/hud/UISlgTiLiInfo.h"

#include <memory>
#include <string>

#include "app/ports/DialogsPort.h"
#include "config/JCManager.h"
#include "config/tables/JCNormal.gen.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiFields.h"
#include "engine/ui/UiTypeTable.h"
#include "events/catalog/CEvent.h"
#include "events/CEventManager.h"
#include "ui/shared/WidgetShow.h"
#include "util/log/DebugLogger.h"
#include "worldmap/grid/SlgMapTileMgr.h"

namespace wendle {
namespace {

// Shows the player's stamina as numbers and as a bar. The layout supplies the label, button and
// image; enabling the component subscribes it to the player's variable updates, and each update
// runs the same Refresh that enabling runs once directly. The current value comes from the map
// manager and the maximum from the config table.
void RegisterTypes(eng::UiTypeTable& table) {
    using T = UISlgTiLiInfo;
    table.Register<T>("UISlgTiLiInfo",
                      {eng::fields::MemberComponentRef<eng::Text, &T::_txtTiLiNum>("_txtTiLiNum", "Text"),
                       eng::fields::MemberComponentRef<eng::Button, &T::_btnAddTiLi>("_btnAddTiLi", "Button"),
                       eng::fields::MemberComponentRef<eng::Image, &T::_imgIcon>("_imgIcon", "Image")});
}

}  // namespace

void UISlgTiLiInfo::RegisterClass() { eng::UiTypeTable::Ship(&RegisterTypes); }

void UISlgTiLiInfo::Awake() {
    if (eng::Button* plus = _btnAddTiLi.get()) {
        plus->onClick.AddListener(
            eng::Delegate<void()>([] { DialogsPort::Current()->OpenUI(kStaminaDialog, nullptr, false); }));
    }
}

void UISlgTiLiInfo::OnEnable() {
    // `this` is the owner under which the handler is filed, and OnDisable uses it to remove the
    // handler.
    CEventManager::RegEventHandler<CEvent::PlayerVarUpdateEnd>(
        this, [this](const EventSender&, const CEvent::PlayerVarUpdateEnd&) { Refresh(); });
    // Updates that came while the component was disabled were not heard, so the display is brought
    // up to date here.
    Refresh();
}

void UISlgTiLiInfo::OnDisable() { CEventManager::UnregEventHandler(this); }

void UISlgTiLiInfo::Refresh() {
    const int32_t current = SlgMapTileMgr::GetSLgVit();
    const std::shared_ptr<JCNormal> normal = JCManager::Instance()->GetConfig<JCNormal>();
    // A table that is not loaded counts as a maximum of 0, so the text still appears, for example
    // "30/0".
    const int32_t max = normal ? normal->normal.slgVITMax : 0;
    widget_show::SetText(_txtTiLiNum.get(), std::to_string(current) + "/" + std::to_string(max));
    float fill = 0;
    if (max > 0) {
        // The casts keep the fraction: 30 of 120 gives 0.25, where whole-number division would
        // give 0.
        fill = static_cast<float>(current) / static_cast<float>(max);
    } else if (!loggedNoMax_) {
        // The share of no maximum would divide by zero: the bar stays empty and the table is named, once.
        loggedNoMax_ = true;
        DebugLogger::LogError("stamina display: the normal table's slgVITMax is " + std::to_string(max) +
                              "; the bar is left empty");
    }
    if (eng::Image* bar = _imgIcon.get()) {
        bar->SetFillAmount(fill);
    }
}

}  // namespace wendle
