// The campaign map's marker of one intelligence event.
#include "battle/campaign/ui/intelligence/UICampaignIntelligenceMapItem.h"

#include <any>
#include <utility>

#include "app/ports/DialogsPort.h"
#include "battle/campaign/CampaignData.h"
#include "battle/campaign/CampaignIntelligenceEventData.h"
#include "battle/campaign/CampaignMgr.h"
#include "engine/core/Delegate.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/UiFields.h"
#include "engine/ui/UiTypeTable.h"
#include "ui/framework/DialogRegistry.h"
#include "ui/framework/ImageRefHelperExt.h"
#include "ui/shared/WidgetShow.h"

namespace wendle {
namespace {

using T = UICampaignIntelligenceMapItem;

// Places one intelligence event on the campaign map and opens the dialog for its type when
// clicked. Awake prepares the type-to-dialog map and the button's listener, and Show supplies the
// event, its icon and its position. The two halves meet in OnClickIntelligence, which does nothing
// until Show has stored an event. It then hands the event and the campaign on to the dialog.
void RegisterFields(eng::UiTypeTable& table) {
    using namespace eng::fields;
    table.Register<T>("UICampaignIntelligenceMapItem",
                      {MemberComponentRef<eng::Button, &T::_btnIntelligence>("_btnIntelligence", "Button"),
                       MemberComponentRef<eng::Image, &T::_imgIcon>("_imgIcon", "Image")});
}

// The value itself is not read; its initialiser passes RegisterFields to the type table at program
// start.
[[maybe_unused]] const bool kShipped = [] {
    eng::UiTypeTable::Ship(&RegisterFields);
    return true;
}();

/// The event types and their dialogs; any other type opens the plain event dialog.
constexpr std::pair<int32_t, const char*> kEventClasses[] = {{1, "UICampaignIntelligenceNormal"},
                                                             {2, "UICampaignIntelligenceUnit"},
                                                             {3, "UICampaignIntelligenceNone"},
                                                             {4, "UICampaignIntelligenceRes"},
                                                             {5, "UICampaignIntelligenceBattle"}};
// The same dialog as type 3, so an unknown type and type 3 look alike to the player.
constexpr const char* kOtherEventClass = "UICampaignIntelligenceNone";

}  // namespace

void UICampaignIntelligenceMapItem::RegisterClass() {}

// Answers from the constant table and needs no marker instance. OnClickIntelligence makes the same
// choice through _allEventClass, so a change to the fallback rule has to be made in both.
std::string UICampaignIntelligenceMapItem::EventClass(int32_t eventType) {
    for (const auto& [type, name] : kEventClasses) {
        if (type == eventType) {
            return name;
        }
    }
    return kOtherEventClass;
}

void UICampaignIntelligenceMapItem::Awake() {
    // The map is filled before the listener is attached below, so a click handled through that
    // listener finds it ready.
    for (const auto& [type, name] : kEventClasses) {
        _allEventClass.emplace(type, name);
    }
    if (eng::Button* button = _btnIntelligence.get()) {
        // Removes listeners already added in code, so one click leads to a single
        // OnClickIntelligence call.
        button->onClick.RemoveAllListeners();
        button->onClick.AddListener(eng::Delegate<void()>(this, &UICampaignIntelligenceMapItem::OnClickIntelligence));
    }
}

void UICampaignIntelligenceMapItem::Show(int32_t campaignID,
                                         const std::shared_ptr<CampaignIntelligenceEventData>& intelligence) {
    // A null event leaves the marker as it was, including its visibility and the event a click
    // would open.
    if (!intelligence) {
        return;
    }
    // Sets visibility only. A marker for an event that is not running is hidden but still gets its
    // data, icon and position.
    widget_show::SetShown(&GameObject(), intelligence->IsRun());
    _campaignData = CampaignMgr::Instance()->GetCampaignData(campaignID);
    _intelligenceData = intelligence;
    ImageRefHelperExt::SetSpriteDynamic(_imgIcon.get(), intelligence->Icon(), intelligence->IconRoot);
    // The position is local, so it is measured from the marker's parent on the map.
    transform().SetLocalPosition(intelligence->ShowPos());
}

void UICampaignIntelligenceMapItem::OnClickIntelligence() {
    if (!_intelligenceData) {
        return;
    }
    auto it = _allEventClass.find(_intelligenceData->EventType());
    // Type 4 gives UICampaignIntelligenceRes; a type without an entry, such as 9, falls back to
    // kOtherEventClass.
    const std::string name = it != _allEventClass.end() ? it->second : std::string(kOtherEventClass);
    if (!DialogRegistry::Find(name)) {
        return;  // that event's dialog is not part of this program
    }
    // The event travels in customContex and the campaign as args[0], so a dialog opened here has
    // to read them from those places. The context is a local, and the pointer passed to OpenUI is
    // valid only until this method returns.
    DialogContext context;
    context.customContex = _intelligenceData;
    context.args = {std::any(_campaignData)};
    DialogsPort::Current()->OpenUI(name, &context, false);
}

}  // namespace wendle
