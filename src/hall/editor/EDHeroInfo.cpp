// The level editor's hero platform panel.
#include "hall/editor/EDHeroInfo.h"

#include <optional>
#include <string>
#include <utility>

#include "base/buildings/BuildingData.h"
#include "engine/ui/Button.h"
#include "engine/ui/InputField.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiTypeTable.h"
#include "events/catalog/CEvent.h"
#include "events/CEventManager.h"
#include "hall/editor/EditorPanelFields.h"
#include "heroes/HeroData.h"
#include "heroes/HeroMgr.h"
#include "net/records/HeroRecords.gen.h"
#include "ui/shared/WidgetShow.h"

namespace wendle {
namespace {

// Shows the hero tied to a hero platform and turns the panel's buttons into requests. UpdateUI
// stores the platform and its hero, which may be null, and then fills the texts and inputs. The
// button handlers change no record themselves: they fire events that carry the platform's building
// id, so they send nothing until UpdateUI has supplied a building.
void RegisterFields(eng::UiTypeTable& table) {
    using T = EDHeroInfo;
    table.Register<T>("EDHeroInfo", {editor::Ref<T, eng::Text>("_txtName", "Text", &T::_txtName),
                                     editor::Ref<T, eng::Text>("_txtConfigID", "Text", &T::_txtConfigID),
                                     editor::Ref<T, eng::Text>("_txtID", "Text", &T::_txtID),
                                     editor::Ref<T, eng::InputField>("_inputLevel", "InputField", &T::_inputLevel),
                                     editor::Ref<T, eng::Button>("_btnLevelFix", "Button", &T::_btnLevelFix),
                                     editor::Ref<T, eng::InputField>("_inputStar", "InputField", &T::_inputStar),
                                     editor::Ref<T, eng::Button>("_btnStarFix", "Button", &T::_btnStarFix),
                                     editor::Ref<T, eng::Button>("_btnHeroAdd", "Button", &T::_btnHeroAdd),
                                     editor::Ref<T, eng::Button>("_btnHeroRemove", "Button", &T::_btnHeroRemove)});
}

// The field table is handed over while this constant is initialized, with no call needed from the
// panel itself.
[[maybe_unused]] const bool kShipped = [] {
    eng::UiTypeTable::Ship(&RegisterFields);
    return true;
}();

using widget_show::SetText;
// Writes to the input without notifying its listeners, since the panel and not the user is
// changing it. An input missing from the layout is skipped.
void SetInput(const eng::Ref<eng::InputField>& t, std::string s) {
    if (t) {
        t->SetTextWithoutNotify(std::move(s));
    }
}

}  // namespace

void EDHeroInfo::Awake() {
    // Each button is optional: one that the layout leaves unset is passed over and the others
    // still get their handlers.
    auto bind = [this](const eng::Ref<eng::Button>& b, void (EDHeroInfo::*m)()) {
        if (b) {
            b->onClick.AddListener(eng::Delegate<void()>(this, m));
        }
    };
    bind(_btnHeroAdd, &EDHeroInfo::OnAdd);
    bind(_btnHeroRemove, &EDHeroInfo::OnRemove);
    bind(_btnLevelFix, &EDHeroInfo::OnLevelFix);
    bind(_btnStarFix, &EDHeroInfo::OnStarFix);
}

void EDHeroInfo::UpdateUI(std::shared_ptr<BuildingData> building, std::shared_ptr<CJsonHero> hero) {
    _buildingData = std::move(building);
    _hero = std::move(hero);
    if (_hero) {
        // A temporary wrapper around the record and its type's configuration, needed here only for
        // the hero's name.
        HeroData data(_hero->id, HeroMgr::Instance()->GetHeroConfig(_hero->hero_type), _hero);
        SetText(_txtName, data.Name());
        SetText(_txtConfigID, "[配置ID:" + std::to_string(_hero->hero_type) + "]");
        SetText(_txtID, "[ID:" + std::to_string(_hero->id) + "]");
        SetInput(_inputLevel, std::to_string(_hero->level));
        // The star input is filled from the record's hero_color, so a hero_color of 4 appears as 4
        // stars.
        SetInput(_inputStar, std::to_string(_hero->hero_color));
    } else {
        // Each field is rewritten in this branch too, so nothing of the hero shown before remains.
        // The inputs become empty rather than 0.
        SetText(_txtName, "[未关联英雄]");
        SetText(_txtConfigID, "[配置ID:无]");
        SetText(_txtID, "");
        SetInput(_inputLevel, "");
        SetInput(_inputStar, "");
    }
}

void EDHeroInfo::OnAdd() {
    if (_buildingData) {
        // The event names only the platform. The hero type to bind is not known to this panel and
        // has to come from whoever handles the event.
        CEventManager::FireEvent(EventSender(this), CEvent::LevelHeroAdd(_buildingData->BuildingId()));
    }
}

void EDHeroInfo::OnRemove() {
    if (_buildingData) {
        CEventManager::FireEvent(EventSender(this), CEvent::LevelHeroDelete(_buildingData->BuildingId()));
    }
}

void EDHeroInfo::OnLevelFix() {
    const std::optional<int32_t> level = editor::ParseInput(_inputLevel ? _inputLevel->text() : std::string());
    if (!level) {
        editor::Message("输入参数不合法", EMessageTipsStyle::ERROR);
        return;
    }
    // The text is parsed before the platform is checked, so bad input is reported even with no
    // platform set. The event identifies the hero by its platform, not by the hero's own id.
    if (_buildingData) {
        CEventManager::FireEvent(EventSender(this), CEvent::LevelSetHeroLevel(_buildingData->BuildingId(), *level));
    }
}

void EDHeroInfo::OnStarFix() {
    const std::optional<int32_t> star = editor::ParseInput(_inputStar ? _inputStar->text() : std::string());
    if (!star) {
        editor::Message("输入参数不合法", EMessageTipsStyle::ERROR);
        return;
    }
    // The number goes out as parsed; this panel's record and texts stay as they are until the next
    // UpdateUI.
    if (_buildingData) {
        CEventManager::FireEvent(EventSender(this), CEvent::LevelSetHeroStar(_buildingData->BuildingId(), *star));
    }
}

}  // namespace wendle
