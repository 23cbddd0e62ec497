// One cell of the level editor's item list.
#include "hall/editor/UIEditingItem.h"

#include <string>
#include <utility>

#include "base/buildings/BuildingData.h"
#include "base/editors/UILevelEditingInfoType.h"
#include "base/units/UnitData.h"
#include "config/tables/JCBuilding.gen.h"
#include "config/tables/JCHero.gen.h"
#include "config/tables/JCUnit.gen.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiFields.h"
#include "engine/ui/UiTypeTable.h"
#include "events/catalog/CEvent.h"
#include "events/CEventManager.h"
#include "heroes/HeroData.h"
#include "ui/common/localization/Localization.h"
#include "ui/framework/ImageRefHelperExt.h"

namespace wendle {
namespace {

// Fills a list cell from a config row and keeps the selection of the list exclusive without a
// central owner. An Init method resets the cell, keeps the row and sets icon and name. A click
// only fires EditingItemClick with the cell; every enabled cell receives it, the clicked one
// toggles itself and the others clear their mark. Just the clicked cell reports the outcome
// through SetEditingItem, so a click yields one such message.
constexpr const char* kBuildingIcons = "Assets/ArtResources/Textures/Icons/Building/";
constexpr const char* kUnitIcons = "Assets/ArtResources/Textures/Icons/Unit/";
constexpr int32_t kMine = 24;  // `BUILDING_MINE`
constexpr int32_t kWall = 17;  // `BUILDING_WALL`

void RegisterFields(eng::UiTypeTable& table) {
    using namespace eng::fields;
    using T = UIEditingItem;
    table.Register<T>("UIEditingItem", {ComponentRef<T, eng::Image>(
                                            "_imgIcon", "Image", [](const T& t) { return t._imgIcon.get(); },
                                            [](T& t, eng::Image* i) { t._imgIcon = i; }),
                                        ObjectRef<T>(
                                            "_imgSelect", [](const T& t) { return t._imgSelect.get(); },
                                            [](T& t, eng::SceneObject* o) { t._imgSelect = o; }),
                                        ComponentRef<T, eng::Text>(
                                            "_txtName", "Text", [](const T& t) { return t._txtName.get(); },
                                            [](T& t, eng::Text* x) { t._txtName = x; }),
                                        ComponentRef<T, eng::Button>(
                                            "_btn", "Button", [](const T& t) { return t._btn.get(); },
                                            [](T& t, eng::Button* b) { t._btn = b; })});
}

[[maybe_unused]] const bool kShipped = [] {
    eng::UiTypeTable::Ship(&RegisterFields);
    return true;
}();

}  // namespace

void UIEditingItem::Awake() {
    if (_btn) {
        _btn->onClick.AddListener(eng::Delegate<void()>(this, &UIEditingItem::OnClick));
    }
}

void UIEditingItem::OnEnable() {
    CEventManager::RegEventHandler<CEvent::EditingItemClick>(
        this, [this](const EventSender&, const CEvent::EditingItemClick& e) {
            // Cells are told apart by address, not by config id, so two cells showing the same row
            // still select separately. A cell that was not clicked clears its mark silently: with
            // A selected and B clicked, A fires nothing and B alone sends its item, whichever
            // handler runs first.
            if (e.item.get() != this) {
                if (_select) {
                    SetSelect(false);
                }
                return;
            }
            if (_select) {
                SetSelect(false);
                // A second click on the selected cell withdraws the item: type none, with -1 for
                // both id and level.
                CEventManager::FireEvent(EventSender(this), CEvent::SetEditingItem(InfoType::none, -1, -1));
            } else {
                SetSelect(true);
                CEventManager::FireEvent(EventSender(this), CEvent::SetEditingItem(_infoType, _configId, _levelInfo));
            }
        });
}

void UIEditingItem::OnDisable() { CEventManager::UnregEventHandler(this); }

void UIEditingItem::OnDestroy() { CEventManager::UnregEventHandler(this); }

void UIEditingItem::OnClick() { CEventManager::FireEvent(EventSender(this), CEvent::EditingItemClick(this)); }

// Changes the flag and the marker only and fires no event, so Reset can call it without announcing
// a new choice. The flag is kept even if the layout has no marker.
void UIEditingItem::SetSelect(bool on) {
    _select = on;
    if (_imgSelect) {
        _imgSelect->SetActive(on);
    }
}

// Run by each Init method before it stores its row, so a cell can be reused: dropping all three
// rows leaves at most the one set next, and a mark from the former item does not carry over.
void UIEditingItem::Reset(InfoType type, int32_t configId, int32_t level) {
    _infoType = type;
    _configId = configId;
    _levelInfo = level;
    _buildingCfg.reset();
    _unitCfg.reset();
    _heroCfg.reset();
    SetSelect(false);
}

void UIEditingItem::InitBuildingItem(std::shared_ptr<const JCBuildingData> config) {
    if (!config) {
        return;
    }
    // The id is read before the move on the next line, which leaves config null; from there on the
    // row is reached through _buildingCfg.
    Reset(InfoType::building, config->id, 0);
    _buildingCfg = std::move(config);
    const int32_t kind = _buildingCfg->id;
    std::string icon;
    if (kind == kMine) {
        // The mine kind is shown by its level 1 look, "mine01.png", and its name below takes the
        // same 1 as argument.
        icon = "mine0" + std::to_string(1) + ".png";
    } else if (kind == kWall) {
        icon = "wall_lv1.png";
    } else {
        icon = std::string(BuildingData::GetNameById(kind)) + "_lv1.png";
    }
    ImageRefHelperExt::SetSpriteDynamic(_imgIcon.get(), icon, kBuildingIcons, false, 1);
    if (_txtName) {
        _txtName->SetText(kind == kMine ? Localization::GetText("mine{0}_name", 1)
                                        : Localization::GetText(_buildingCfg->Name()));
    }
}

void UIEditingItem::InitMineItem(std::shared_ptr<const JCBuildingData> config, int32_t level) {
    if (!config) {
        return;
    }
    // Unlike for a plain building the level is kept, so a click passes it on in SetEditingItem.
    // Level 3 gives the sprite "mine03" and puts 3 into the name text.
    Reset(InfoType::mine, config->id, level);
    _buildingCfg = std::move(config);
    ImageRefHelperExt::SetSpriteDynamic(_imgIcon.get(), "mine0" + std::to_string(level), kUnitIcons, false, 1);
    if (_txtName) {
        _txtName->SetText(Localization::GetText("mine{0}_name", level));
    }
}

void UIEditingItem::InitUnitConfig(std::shared_ptr<JCUnitData> config, InfoType type) {
    if (!config) {
        return;
    }
    Reset(type, config->id, 0);
    _unitCfg = std::move(config);
    // A throwaway model with id 0 and no server record, made only to get the icon and name by
    // UnitData's own rules.
    UnitData unit(0, _unitCfg, nullptr);
    ImageRefHelperExt::SetSpriteDynamic(_imgIcon.get(), unit.Icon(), std::string(UnitData::IconRoot), false, 1);
    if (_txtName) {
        _txtName->SetText(unit.Name());
    }
}

void UIEditingItem::InitHeroConfig(std::shared_ptr<JCHeroData> config, InfoType type) {
    if (!config) {
        return;
    }
    Reset(type, config->id, 0);
    _heroCfg = std::move(config);
    // A temporary model again; HeroData supplies the icon's folder as well as its name, so no path
    // constant is needed.
    HeroData hero(0, _heroCfg, nullptr);
    ImageRefHelperExt::SetSpriteDynamic(_imgIcon.get(), hero.SmallIcon(), hero.SmallIconPath(), false, 1);
    if (_txtName) {
        _txtName->SetText(hero.Name());
    }
}

}  // namespace wendle
