// One slot of the dispatch tasks' hero choice.
#include "battle/campaign/ui/tasks/CampaignSelectHeroItem.h"

#include <utility>

#include "battle/campaign/ui/tasks/CampaignChooseHeroItem.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/UiTypeTable.h"
#include "events/catalog/CampaignEvents.gen.h"
#include "events/catalog/CEvent.h"
#include "events/CEventManager.h"
#include "heroes/HeroData.h"
#include "ui/shared/WidgetShow.h"

namespace wendle {
namespace {

using widget_show::SetShown;

void RegisterFields(eng::UiTypeTable& table) { table.Register<CampaignSelectHeroItem>("CampaignSelectHeroItem", {}); }

[[maybe_unused]] const bool kShipped = [] {
    eng::UiTypeTable::Ship(&RegisterFields);
    return true;
}();

}  // namespace

// The type is shipped when the program starts; calling this keeps the widget linked into the program.
void CampaignSelectHeroItem::RegisterClass() {}

void CampaignSelectHeroItem::Awake() {
    eng::SceneObject& self = GameObject();
    _goNull = self.FindChild("goNull");
    _goHeroSetItem = widget_show::ChildComponent<CampaignChooseHeroItem>(self, "goHeroSetItem");
    _btnCancell = widget_show::ChildComponent<eng::Button>(self, "btnCancel");
    if (eng::Button* cancel = _btnCancell.get()) {
        cancel->onClick.AddListener([this] { OnClickCancel(); });
    }
}

void CampaignSelectHeroItem::SetInfo(int32_t index, std::shared_ptr<HeroData> hero) {
    _index = index;
    const bool has = hero != nullptr;
    _heroData = std::move(hero);
    SetShown(_goHeroSetItem.get(), has);
    SetShown(_btnCancell.get(), has);
    SetShown(_goNull.get(), !has);
    if (has && _goHeroSetItem) {
        // A slot's cell only shows the hero: pressing it tells the player the hero cannot be chosen there.
        _goHeroSetItem->SetInfo(_heroData, false, EHeroCampaignChooseType::UnSelect);
    }
}

void CampaignSelectHeroItem::OnClickCancel() {
    SetShown(_goNull.get(), true);
    CEventManager::FireEvent(EventSender(this), CEvent::SelectHero(_heroData, true));
}

}  // namespace wendle
