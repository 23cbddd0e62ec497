// The pop-up that offers the city move.
#include "worldmap/ui/tiles/UISlgOpenMoveCity.h"

#include <any>
#include <string>

#include "engine/core/Log.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/Text.h"
#include "events/CEventManager.h"
#include "ui/common/localization/Localization.h"
#include "ui/common/widgets/GrayGraphics.h"
#include "ui/framework/DialogRegistry.h"
#include "ui/framework/EMessageTipsStyle.h"
#include "ui/framework/UIPopupMessage.h"
#include "ui/framework/WidgetBinding.h"
#include "ui/shared/WidgetShow.h"
#include "util/text/CompositeFormat.h"
#include "worldmap/grid/SlgMapTileMgr.h"
#include "worldmap/season/SLGHelpMgr.h"
#include "worldmap/ui/WidgetPut.h"
#include "worldmap/view/MoveCityOragHandler.h"
#include "worldmap/view/TileSelectionController.h"

namespace wendle {

// The pop-up's widgets, each named once: the mask and the close button close it; the tile's position and note and
// the relocation button.
const BindTable<UISlgOpenMoveCity>& UISlgOpenMoveCity::Bindings() {
    // Built on the first call and kept as a function static, so later calls return the same table.
    // The paths and the members are tied together here alone.
    static const BindTable<UISlgOpenMoveCity> table = [] {
        using K = eng::WidgetKind;
        using U = UISlgOpenMoveCity;
        return BindTable<U>{
            widget_put::Click<U>(eng::WidgetRow{"imgMask", K::Btn, {}}, &U::OnBtnClose),
            Bind::Widget(eng::WidgetRow{"goMainNode", K::Registered, "SlgUIPositionController"}, &U::_goMainNode),
            Bind::Text("goMainNode/txtPos", &U::_txtPos),
            Bind::Text("goMainNode/txtInfoShow", &U::_txtInfoShow),
            Bind::Button("goMainNode/btnMoveInfo", &U::_btnMoveInfo, &U::OnBtnMoveInfo),
            Bind::OnClick("goMainNode/btnClose", &U::OnBtnClose),
        };
    }();
    return table;
}

void UISlgOpenMoveCity::RegisterClass() {
    DialogRegistry::RegisterBound<UISlgOpenMoveCity, CGameUI>(kResKey, true, Bindings());
}

void UISlgOpenMoveCity::Awake() {
    CGameUI::Awake();
    // The grey-out component has to be in place before SetInfo uses it. If the button is missing,
    // SetInfo skips the greying and MoveGray answers false.
    if (eng::SceneObject* button = _btnMoveInfo.get()) {
        auto* gray = button->GetComponent<GrayGraphics>();
        graphics_ = gray ? gray : button->AddComponent<GrayGraphics>();
    }
}

void UISlgOpenMoveCity::OnUIEnable() {
    CGameUI::OnUIEnable();
    // Filling on each enable lets a pop-up that is shown again take the cell of its current
    // context.
    SetInfo();
}

void UISlgOpenMoveCity::OnUIDisable() { CEventManager::UnregEventHandler(this); }

void UISlgOpenMoveCity::SetInfo() {
    if (!uicontext || !uicontext->customContex.has_value()) {
        return;
    }
    // The pointer form of `any_cast` gives null for another type instead of throwing. An absent
    // payload is passed over silently above, while a wrong one is logged; both leave the earlier
    // cell and texts as they were.
    const auto* cell = std::any_cast<eng::Vector2Int>(&uicontext->customContex);
    if (!cell) {
        eng::Logger::Write(eng::LogType::Error, "UISlgOpenMoveCity: the context is not a cell; nothing shown");
        return;
    }
    _pos = *cell;
    widget_show::SetText(_txtPos.get(), text::Format("({0},{1})", _pos.x, _pos.y));
    if (GrayGraphics* gray = graphics_.get()) {
        // Greying here follows the truce alone, not the cell. Whether the city fits on a cell is
        // asked later, by the panel on the placement marker.
        gray->SetGray(SLGHelpMgr::Instance()->GetCurTimeState().Contains(SLGHelpMgr::SlgState::truce));
    }
    SlgMapTileMgr* map = SlgMapTileMgr::Instance();
    widget_show::SetText(_txtInfoShow.get(),
                         Localization::GetText(map->IsInBossCityArea(_pos) ? "slg_map_text_92" : "slg_map_text_42"));
    // The map places the main node, as it knows where the cell lies.
    map->SetNodePos(_pos, _goMainNode.get());
}

bool UISlgOpenMoveCity::MoveGray() const {
    const GrayGraphics* gray = graphics_.get();
    return gray && gray->IsGray();
}

void UISlgOpenMoveCity::OnBtnMoveInfo() {
    // A grey button still receives clicks: the player gets the reason as a message and the pop-up
    // stays open.
    if (MoveGray()) {
        UIPopupMessage::Show(Localization::GetText("slg_map_text_88"), EMessageTipsStyle::IDLE);
        return;
    }
    TileSelectionController* select = SlgMapTileMgr::Instance()->m_TileSelectionController();
    if (select) {
        // Turns the tile selection to placement: the empty-cell marker gives way to the highlight,
        // which carries the drag handler.
        select->_isMoveCity = true;
        eng::SceneObject* highlight = select->selectHighlight.get();
        eng::SceneObject* empty = select->selectNull.get();
        if (highlight) {
            highlight->SetActive(true);
            if (empty) {
                // The highlight takes the empty marker's position shifted by one on x, so a marker
                // at x 12 puts it at 11. With no empty marker the highlight stays where it was.
                eng::Vector3 at = empty->transform().position();
                at.x -= 1;
                highlight->transform().SetPosition(at);
            }
            if (auto* drag = highlight->GetComponent<MoveCityOragHandler>()) {
                // The drag starts from the cell this pop-up was opened for, so `_pos` must have
                // been filled by SetInfo.
                drag->Initialize(_pos);
            }
        }
        if (empty) {
            empty->SetActive(false);
        }
    }
    // Reached even without a selection controller, so the pop-up goes away in that case too.
    Dispose();
}

void UISlgOpenMoveCity::OnBtnClose() {
    // Only the marker is hidden; `_isMoveCity` is not touched, so closing starts no placement.
    if (TileSelectionController* select = SlgMapTileMgr::Instance()->m_TileSelectionController()) {
        if (eng::SceneObject* empty = select->selectNull.get()) {
            empty->SetActive(false);
        }
    }
    Dispose();
}

}  // namespace wendle
