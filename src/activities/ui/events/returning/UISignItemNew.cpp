// One day cell of the returning player's sign-in page.
#include "activities/ui/events/returning/UISignItemNew.h"

#include <memory>
#include <string>

#include "activities/ActivitySignMgr.h"
#include "config/items/JCItemData.gen.h"
#include "config/tables/PassTables.gen.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiFields.h"
#include "engine/ui/UiTypeTable.h"
#include "events/catalog/ActivityEvents.gen.h"
#include "events/CEventManager.h"
#include "ui/common/localization/Localization.h"
#include "ui/shared/UIBPAwardItem.h"
#include "util/log/DebugLogger.h"

namespace wendle {
namespace {

// Pairs each layout field name and component type name with the member that receives the
// reference. The names are plain strings, so the compiler does not notice when one stops matching
// its member.
void RegisterFields(eng::UiTypeTable& table) {
    using namespace eng::fields;
    using T = UISignItemNew;
    table.Register<T>("UISignItemNew",
                      {MemberComponentRef<eng::Text, &T::_txtDayCnt>("_txtDayCnt", "Text"),
                       MemberComponentRef<UIBPAwardItem, &T::_awardItem>("_awardItem", "UIBPAwardItem"),
                       MemberComponentRef<eng::Text, &T::_txtItemName>("_txtItemName", "Text"),
                       MemberComponentRef<eng::Button, &T::_btnGot>("_btnGot", "Button")});
}

// The flag exists only for its initialiser, which hands over the registration function during
// static initialisation, without an explicit call.
[[maybe_unused]] const bool kShipped = [] {
    eng::UiTypeTable::Ship(&RegisterFields);
    return true;
}();

}  // namespace

void UISignItemNew::Awake() {
    if (eng::Button* b = _btnGot.get()) {
        // Added once here, yet right for every later row, because the listener reads the row and
        // the day at click time. Before a row is bound, a click does nothing.
        b->onClick.AddListener([this] {
            if (!_config) {
                return;
            }
            // The handler reads the row's group and day; a copy keeps the event free of the table's lifetime.
            CEventManager::FireEvent(EventSender(),
                                     CEvent::RTDailySignClick(std::make_shared<JCNormalLoginData>(*_config), _dayCnt));
        });
    }
}

// Keeps the pointer, not a copy, so the row must outlive its use here. A null row is stored too:
// the redraw then only logs, and the widgets keep their earlier content.
void UISignItemNew::UpdateUI(const JCNormalLoginData* row, int32_t dayCnt) {
    _config = row;
    _dayCnt = dayCnt;
    RefreshContent();
}

void UISignItemNew::RefreshContent() {
    if (!_config) {
        DebugLogger::LogError("_config == null");
        return;
    }
    // Only the first reward is shown. With an empty list the name and the award item are left as
    // they were, while the status, day label and button are still updated.
    const JCItemData* item = _config->reward.empty() ? nullptr : &_config->reward.front();
    if (eng::Text* t = _txtItemName.get(); t && item) {
        JCItemData shown = item->Clone();  // the name lookup caches on the item
        t->SetText(shown.Name() + "x" + std::to_string(shown.number));
    }
    // Worked out once, so that the award's mark and the button below follow the same state.
    const auto state = static_cast<int32_t>(ActivitySignMgr::GetReturnSignState(*_config, _dayCnt));
    if (UIBPAwardItem* award = _awardItem.get()) {
        if (item) {
            award->InitItem(*item);
        }
        award->SetStatus(UIBPAwardItem::ESignState2AwardStatus(state));
    }
    if (eng::Text* t = _txtDayCnt.get()) {
        t->SetText(Localization::GetText("battlepass_login_text_6", _dayCnt));
    }
    if (eng::Button* b = _btnGot.get()) {
        // Only state 0 shows the button; any other state deactivates its whole object, so it
        // cannot be clicked.
        b->GameObject().SetActive(state == 0);
    }
}

}  // namespace wendle
