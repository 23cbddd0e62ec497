// A cell of one world-map soldier level.
#include "base/dialogs/UISlgUnitItem.h"

#include <string>
#include <utility>

#include "base/soldiers/SlgUnitData.h"
#include "base/soldiers/SlgUnitMgr.h"
#include "config/tables/SlgUnitTables.gen.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiFields.h"
#include "engine/ui/UiTypeTable.h"
#include "events/catalog/CEvent.h"
#include "events/CEventManager.h"
#include "ui/common/widgets/GrayGraphics.h"
#include "ui/framework/ImageRefHelperExt.h"
#include "ui/shared/WidgetShow.h"
#include "util/text/CompositeFormat.h"

namespace wendle {
namespace {

using widget_show::SetShown;
using widget_show::SetText;

// Fills one soldier cell and turns its clicks into events. SetShowData stores the soldier, the
// enable flag and the click action, and Refresh then draws texts, sprites, highlight and promote
// button from them. A click runs the action if one is set and otherwise fires SelectSlgUnitItem;
// cells that listen compare type ids, so the highlight moves without a parent steering it. The
// subscription lasts from OnEnable to OnDisable, and a cell bound with enable false ignores clicks
// and selection events alike.
void RegisterType(eng::UiTypeTable& table) {
    using T = UISlgUnitItem;
    using eng::fields::MemberComponentRef;
    table.Register<T>("UISlgUnitItem", {MemberComponentRef<eng::Image, &T::_imgIcon>("_imgIcon", "Image"),
                                        MemberComponentRef<eng::Image, &T::_imgSelect>("_imgSelect", "Image"),
                                        MemberComponentRef<eng::Text, &T::_txtCnt>("_txtCnt", "Text"),
                                        MemberComponentRef<eng::Text, &T::_txtName>("_txtName", "Text"),
                                        MemberComponentRef<eng::Text, &T::_txtLevel>("_txtLevel", "Text"),
                                        MemberComponentRef<GrayGraphics, &T::_gray>("_gray", "GrayGraphics"),
                                        MemberComponentRef<eng::Image, &T::_imgBgLeft>("_imgBgLeft", "Image"),
                                        MemberComponentRef<eng::Image, &T::_imgBgRight>("_imgBgRight", "Image"),
                                        // Last, so a press at the cell's centre lands on the cell.
                                        MemberComponentRef<eng::Button, &T::_btnInfo>("_btnInfo", "Button")});
}

// Static initialisation runs the lambda, which hands RegisterType over without an explicit call;
// the bool just gives the lambda a place to run.
[[maybe_unused]] const bool kShipped = [] {
    eng::UiTypeTable::Ship(&RegisterType);
    return true;
}();

}  // namespace

void UISlgUnitItem::Awake() {
    // Clearing first keeps a repeated Awake from making one press fire the promote event twice.
    if (eng::Button* b = _btnInfo.get()) {
        b->onClick.RemoveAllListeners();
        b->onClick.AddListener(eng::Delegate<void()>(this, &UISlgUnitItem::OnLevelUpClick));
    }
}

void UISlgUnitItem::OnEnable() {
    CEventManager::RegEventHandler<CEvent::SelectSlgUnitItem>(
        this, [this](const EventSender&, const CEvent::SelectSlgUnitItem& e) {
            // Type ids are compared instead of pointers, so another SlgUnitData object for the
            // same soldier still matches. A cell showing id 102 lights up on an event for 102 and
            // goes dark on one for 103.
            if (e.data && _enable && _showData) {
                SetSelect(e.data->TypeId() == _showData->TypeId());
            }
        });
}

// Pairs with OnEnable: the handler captures this, and enabling again must not leave two
// registrations.
void UISlgUnitItem::OnDisable() { CEventManager::UnregEventHandler(this); }

void UISlgUnitItem::SetShowData(std::shared_ptr<SlgUnitData> data, bool enable, Action action) {
    _showData = std::move(data);
    _enable = enable;
    _action = std::move(action);
    // Reset before Refresh, which draws the highlight from this flag; a reused cell would
    // otherwise keep the last soldier's highlight.
    _selected = false;
    Refresh();
}

void UISlgUnitItem::SetSelect(bool select) {
    _selected = select;
    SetShown(_imgSelect.get(), select);
}

// Refresh decides this button's visibility too, so a host's choice holds until the next
// SetShowData and has to be made after it.
void UISlgUnitItem::SetPromoteBtnVisible(bool visible) { SetShown(_btnInfo.get(), visible); }

void UISlgUnitItem::SetNameVisible(bool visible) { SetShown(_txtName.get(), visible); }

void UISlgUnitItem::Refresh() {
    if (!_showData) {
        return;
    }
    const SlgUnitData& unit = *_showData;
    const int32_t id = unit.TypeId();
    const auto& row = unit.LocalConfig();
    // The row's name is localized once: looking its text up again as a key gives a blank or stray name.
    SetText(_txtName.get(), row ? row->Name() : std::string());
    SlgUnitMgr& soldiers = *SlgUnitMgr::Instance();
    const auto owned = soldiers.GetUnitDataByConfigType(id);
    SetText(_txtCnt.get(), std::to_string(owned ? owned->Number() : 0));
    SetShown(_imgSelect.get(), _selected);
    if (GrayGraphics* gray = _gray.get()) {
        gray->SetGray(!unit.AcademyUnlock);
    }
    SetText(_txtLevel.get(), text::Format("Lv.{0}", unit.Level()));
    ImageRefHelperExt::SetSpriteDynamic(_imgIcon.get(), unit.Icon(), std::string(SlgUnitData::IconRoot), false);
    ImageRefHelperExt::SetSpriteDynamic(_imgBgLeft.get(), unit.BgQuality(), std::string(SlgUnitData::BgQualityRoot),
                                        false);
    ImageRefHelperExt::SetSpriteDynamic(_imgBgRight.get(), unit.BgQuality(), std::string(SlgUnitData::BgQualityRoot),
                                        false);
    // With none owned the button stays hidden and UnitCanPromote is not asked.
    SetShown(_btnInfo.get(), soldiers.GetUnitNumber(id) >= 1 && soldiers.UnitCanPromote(id));
}

void UISlgUnitItem::OnPointerClick(eng::PointerEventData&) {
    if (!_enable) {
        return;
    }
    // The action replaces the event, so a host that passes one has to move the highlight itself.
    if (_action) {
        _action(*this);
    } else if (_showData) {
        CEventManager::FireEvent(EventSender(this), CEvent::SelectSlgUnitItem{_showData});
    }
}

void UISlgUnitItem::OnLevelUpClick() {
    // The click action plays no part here: a promote press fires its event even in a cell that has
    // one.
    if (_enable && _showData) {
        CEventManager::FireEvent(EventSender(this), CEvent::SlgUnitPromoteClick{_showData});
    }
}

}  // namespace wendle
