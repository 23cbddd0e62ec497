// The panel the city-move marker carries.
#include "worldmap/ui/tiles/UISlgMoveCity.h"

#include <string>
#include <vector>

#include "engine/core/Delegate.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiTypeTable.h"
#include "player/items/PropMgr.h"
#include "ui/common/localization/Localization.h"
#include "ui/common/widgets/GrayGraphics.h"
#include "util/game/UtilityScene.h"
#include "util/text/CompositeFormat.h"
#include "worldmap/grid/SlgMapTileMgr.h"

namespace wendle {

void UISlgMoveCity::RegisterClass() {
    // Its widgets are found by name, so the type declares no fields.
    eng::UiTypeTable::Ship([](eng::UiTypeTable& table) { table.Register<UISlgMoveCity>("UISlgMoveCity", {}); });
}

// Called from Awake and again from SetInfo, so the widgets are found even if a cell is set before
// Awake has run. The flag keeps a bound panel from adding its click listeners a second time, which
// would handle one click twice.
void UISlgMoveCity::Bind() {
    if (bound_) {
        return;
    }
    eng::SceneObject& root = GameObject();
    eng::SceneObject* pos = Utility::FindDeepChild(root, "txtPos");
    eng::SceneObject* move = Utility::FindDeepChild(root, "btnMoveCity");
    eng::SceneObject* count = Utility::FindDeepChild(root, "txtItemCount");
    eng::SceneObject* cancel = Utility::FindDeepChild(root, "btnConscle");
    _txtPos = pos ? pos->GetComponent<eng::Text>() : nullptr;
    _txtItemCount = count ? count->GetComponent<eng::Text>() : nullptr;
    _btnMoveCity = move ? move->GetComponent<eng::Button>() : nullptr;
    if (move) {
        // An existing grey-out component is reused and one is added otherwise, so SetInfo and
        // MoveGray share one state for the button.
        auto* gray = move->GetComponent<GrayGraphics>();
        graphics_ = gray ? gray : move->AddComponent<GrayGraphics>();
    }
    // The buttons are children of the marker that holds the panel: they go with it.
    if (eng::Button* b = _btnMoveCity.get()) {
        b->onClick.AddListener(eng::Delegate<void()>(this, &UISlgMoveCity::OnClickMoveCity));
    }
    if (auto* b = cancel ? cancel->GetComponent<eng::Button>() : nullptr) {
        b->onClick.AddListener(eng::Delegate<void()>(this, &UISlgMoveCity::OnClickClose));
    }
    // If none of these three widgets is found, the flag stays false and the next SetInfo searches
    // again.
    bound_ = _txtPos || _btnMoveCity || _txtItemCount;
}

void UISlgMoveCity::SetInfo(eng::Vector2Int pos) {
    Bind();
    _pos = pos;
    if (eng::Text* t = _txtPos.get()) {
        t->SetText(text::Format("({0},{1})", pos.x, pos.y));
    }
    // The count is stored for OnClickMoveCity, which decides by it without asking again. Zero is
    // drawn in red, one or more in white.
    _iconCount = PropMgr::Instance()->GetPropsCountById(kMoveItem);
    if (eng::Text* t = _txtItemCount.get()) {
        t->SetText(std::to_string(_iconCount));
        t->SetColor(_iconCount >= 1 ? kOwnedColor : kNoneColor);
    }
    SlgMapTileMgr* map = SlgMapTileMgr::Instance();
    // The map checks a cell position, so the grid position is converted first. The answer lives on
    // as the button's grey state, which the click handler reads.
    const bool may = map->isCanMoveTheCity(map->GetCellPosByGridPos(pos));
    if (GrayGraphics* gray = graphics_.get()) {
        gray->SetGray(!may);
    }
}

// Without a grey-out component the button counts as not grey.
bool UISlgMoveCity::MoveGray() const {
    const GrayGraphics* gray = graphics_.get();
    return gray && gray->IsGray();
}

void UISlgMoveCity::OnClickMoveCity() {
    if (MoveGray()) {
        return;
    }
    // The confirmation may outlive the panel: its answer reaches it only while it still exists.
    eng::Ref<UISlgMoveCity> self(this);
    const auto send = [self] {
        if (UISlgMoveCity* panel = self.get()) {
            panel->SendMove();
        }
    };
    // The area check wins over the item count: inside the area a player with three items still has
    // to confirm, and one with none sees only "slg_map_text_89", not the second question.
    if (SlgMapTileMgr::Instance()->IsInBossCityArea(_pos)) {
        SlgMapTileMgr::ShowConfirmPop(Localization::GetText("slg_map_text_89"), send);
    } else if (_iconCount > 0) {
        SendMove();
    } else {
        SlgMapTileMgr::ShowConfirmPop(Localization::GetText("slg_map_text_72"), send);
    }
}

void UISlgMoveCity::SendMove() {
    // The reply arrives later, when the panel may be gone, so the callback holds a reference that
    // it tests instead of a bare `this`.
    eng::Ref<UISlgMoveCity> self(this);
    // The request always buys what is missing: the item is used when owned and bought when not.
    PropMgr::Instance()->ReqUseProp(kMoveItem, 1, true,
                                    std::make_shared<std::vector<int64_t>>(std::vector<int64_t>{_pos.x, _pos.y}),
                                    [self](const std::shared_ptr<CSTcpMsg>& msg) {
                                        if (UISlgMoveCity* panel = self.get()) {
                                            panel->OnUsePropReply(msg);
                                        }
                                    });
}

void UISlgMoveCity::OnUsePropReply(const std::shared_ptr<CSTcpMsg>& msg) {
    // A reply without a response, or with a code other than 0, leaves the placement open, so the
    // player can choose another cell or try again.
    if (!msg || !msg->Rsp) {
        return;
    }
    if (msg->Rsp->code == 0) {
        // Ending the placement comes last, because it may take away the marker that carries this
        // panel.
        SlgMapTileMgr::Instance()->GoBackCityPlayEffect(true);
        OnClickClose();
    }
}

void UISlgMoveCity::OnClickClose() { SlgMapTileMgr::Instance()->ClearMoveCityInfo(); }

}  // namespace wendle
