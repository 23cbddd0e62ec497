// The map-object family's shared steps: finding the highlight, the subscriptions, the checked
// picture names and the tap that opens the object's pop-up.
#include "worldmap/view/SlgMapObjectController.h"

#include <memory>
#include <utility>

#include "engine/core/Log.h"
#include "engine/gfx/SpriteRenderer.h"
#include "engine/scene/CloneMap.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/UiFields.h"
#include "engine/ui/UiTypeTable.h"
#include "events/catalog/WorldMapEvents.gen.h"
#include "events/CEventManager.h"
#include "ui/framework/CUIManager.h"
#include "ui/framework/ImageRefHelperExt.h"
#include "ui/framework/UIContex.h"
#include "util/io/UtilityFile.h"
#include "worldmap/grid/SlgMapTileMgr.h"
#include "worldmap/view/CameraController.h"
#include "worldmap/view/TileSelectionController.h"

namespace wendle {

namespace {

using Base = SlgMapObjectController;

// Carries a map object from its template to an opened pop-up. Creation finds the highlight and
// hides it, and enabling and disabling bracket the event subscription. A tap runs as a routine
// that tests, waits, tests again, then lights the highlight, opens the member's pop-up and
// announces it; the closing announcement puts the highlight out. The member supplies the pop-up
// name, record and cell through the virtual methods.
bool MoveCityMarkerShown() {
    const TileSelectionController* tiles =
        SlgMapTileMgr::HasInstance() ? SlgMapTileMgr::Instance()->m_TileSelectionController() : nullptr;
    const eng::SceneObject* marker = tiles ? tiles->selectHighlight.get() : nullptr;
    return marker && marker->ActiveSelf();
}

}  // namespace

std::vector<eng::UiField> SlgMapObjectController::FamilyFields() {
    return {eng::fields::ComponentRef<Base, eng::SpriteRenderer>(
        "citySprite", "SpriteRenderer", [](const Base& b) { return b.citySprite.get(); },
        [](Base& b, eng::SpriteRenderer* r) { b.citySprite = r; })};
}

eng::UiField SlgMapObjectController::ObjectListField(std::string name, ObjectListOf list) {
    eng::UiField f;
    f.name = std::move(name);
    f.kind = eng::UiFieldKind::List;
    f.set = [list](eng::Component& c, const eng::LayoutValue& v, const std::vector<eng::UiRef>& refs) {
        ObjectList* items = list(c);
        // A value that is neither a list nor null is refused before the clear, so the old list
        // survives a bad layout.
        if (!items || !(v.IsList() || v.IsNull())) {
            return false;
        }
        items->clear();
        for (const eng::UiRef& r : refs) {
            items->emplace_back(r.object);
        }
        return true;
    };
    f.get = [list](const eng::Component& c) {
        std::vector<eng::LayoutValue> out;
        // The accessor takes a mutable component, hence the cast; the list is only read here.
        if (const ObjectList* items = list(const_cast<eng::Component&>(c))) {
            for (const auto& o : *items) {
                // An empty reference is written as a null "$ref" instead of being dropped, so the
                // other entries keep their positions.
                out.push_back(
                    eng::LayoutValue::Record({{"$ref", o ? eng::LayoutValue::String(o->name()) : eng::LayoutValue{}}}));
            }
        }
        return eng::LayoutValue::List(std::move(out));
    };
    f.copy = [list](const eng::Component& from, eng::Component& to, const eng::CloneMap& map) {
        const ObjectList* a = list(const_cast<eng::Component&>(from));
        ObjectList* b = list(to);
        if (a && b) {
            b->clear();
            for (const auto& o : *a) {
                // References pass through the clone map rather than being taken over as they
                // stand; empty ones pass too, which keeps length and order.
                b->emplace_back(map.Map(o.get()));
            }
        }
    };
    return f;
}

void SlgMapObjectController::Awake() {
    selectHighlight = FindChild("selectHighlight");
    if (eng::SceneObject* h = selectHighlight.get()) {
        h->SetActive(false);
    }
}

void SlgMapObjectController::OnEnable() {
    CEventManager::RegEventHandler<CEvent::OnShowOrCloseUI>(
        this, [this](const EventSender& s, const CEvent::OnShowOrCloseUI& e) { OnShowOrCloseUIHandler(s, e); });
}

void SlgMapObjectController::OnDisable() { CEventManager::UnregEventHandler(this); }

void SlgMapObjectController::OnShowOrCloseUIHandler(const EventSender&, const CEvent::OnShowOrCloseUI& e) {
    // `TapRoutine` fires this same event with true just after lighting the highlight; without this
    // return the object would put its own highlight out again.
    if (e.isShow) {
        return;
    }
    if (eng::SceneObject* h = selectHighlight.get()) {
        h->SetActive(false);
    }
}

eng::SceneObject* SlgMapObjectController::FindChild(const char* name) const { return GameObject().FindChild(name); }

void SlgMapObjectController::SetPicture(const std::string& name, const char* folder) {
    // Only the name is compared, not the folder. An empty name while `icon` is still empty also
    // ends here and leaves the template's picture.
    if (name == icon) {
        return;
    }
    // Stored before the folder check, so a refused name that comes again neither logs nor clears a
    // second time.
    icon = name;
    eng::SpriteRenderer* sprite = citySprite.get();
    // Picture names come from the config tables: one that would leave its folder is not loaded,
    // and the picture is cleared so a reused object shows nothing rather than another's picture.
    if (!name.empty() && !Utility::SafeJoin(folder, name)) {
        eng::Logger::Write(eng::LogType::Warning,
                           "map object " + GameObject().name() + ": picture name refused, it leaves its folder");
        ImageRefHelperExt::SetSpriteDynamic(sprite, std::string(), folder, false);
        return;
    }
    ImageRefHelperExt::SetSpriteDynamic(sprite, name, folder, false);
}

void SlgMapObjectController::OnColliderTap() { (void)StartRoutine(TapRoutine()); }

eng::Routine SlgMapObjectController::TapRoutine() {
    // Tested at the moment of the tap, before the wait, because the pointer may have moved on
    // afterwards.
    if (SlgMapTileMgr::IsPointerOverWidget()) {
        co_return;
    }
    // An area that is not open yet: the tile selection shows its opening time instead.
    if (!SlgMapTileMgr::Instance()->GetAreaTime(RecordCell()).empty()) {
        co_return;
    }
    co_await eng::WaitSeconds{kTapDelay};
    // Tested after the wait, since a drag of the map or the move marker may have begun during it.
    if (CameraController::IsPanning() || MoveCityMarkerShown()) {
        co_return;
    }
    if (eng::SceneObject* h = selectHighlight.get()) {
        h->SetActive(true);
    }
    if (CUIManager* dialogs = CUIManager::Current()) {
        // The record is fetched after the wait, so one that arrived meanwhile is the one the
        // pop-up gets.
        dialogs->OpenUI(PopupName(), std::make_shared<UIContex>(PopupRecord()));
    }
    CEventManager::FireEvent(EventSender(this), CEvent::OnShowOrCloseUI(true));
}

}  // namespace wendle
