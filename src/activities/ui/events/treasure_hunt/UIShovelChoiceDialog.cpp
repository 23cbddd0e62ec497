// The treasure-hunt wish choice: its widgets, the item copies, the selection and the save.
#include "activities/ui/events/treasure_hunt/UIShovelChoiceDialog.h"

#include <string>

#include "activities/ui/events/treasure_hunt/UIShovelChoiceItem.h"
#include "config/tables/JCActivity.gen.h"
#include "engine/scene/Instantiate.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"
#include "engine/ui/Text.h"
#include "events/catalog/ActivityEvents.gen.h"
#include "events/CEventManager.h"
#include "player/ShovelMgr.h"
#include "ui/common/localization/Localization.h"
#include "ui/framework/DialogRegistry.h"
#include "ui/framework/LayoutHints.h"
#include "ui/framework/WidgetBinding.h"
#include "util/log/DebugLogger.h"

namespace wendle {
namespace {

// Lets the player pick one treasure from the level row's wish list and asks for the pick to be
// saved. On showing, the saved wish becomes the pending pick in ShovelMgr, the level row is
// fetched, and the hidden template is copied for the listed treasures. A click on a copy writes
// its number to the manager and calls back into UpdateUI, where the copies compare themselves with
// that number. The copies thus hold no selection of their own. Confirming sends the request, and
// closing waits for the success event.
constexpr const char* kContent = "goContent";        ///< the choices' row
constexpr const char* kItem = "UIShovelChoiceItem";  ///< the choice template

}  // namespace

// The dialog's widgets, each named once: the two buttons, the title and depth tip, and the treasures' row with its
// hidden item template. The treasures stand in a row, so each stands apart to be picked.
const BindTable<UIShovelChoiceDialog>& UIShovelChoiceDialog::Bindings() {
    using U = UIShovelChoiceDialog;
    static const BindTable<U> table{
        Bind::OnClick("btnClose", &U::OnClickClose), Bind::OnClick("btnConfirm", &U::OnClickConfirm),
        Bind::Text("txtTitle", &U::_txtTitle),       Bind::Text("txtTip1", &U::_txtTip),
        Bind::Object(kContent, &U::_goContent),      Bind::Part(kItem, &U::_choiceItem),
    };
    return table;
}

// How the widgets are laid out: the choices side by side, their template saved hidden.
const LayoutHintTable& UIShovelChoiceDialog::LayoutHints() {
    // The lambda runs once, on the first call, so the returned reference stays valid for later
    // callers.
    static const LayoutHintTable hints = [] {
        eng::WidgetRow content = HintWithParts(kContent, {"HorizontalLayoutGroup"});
        eng::WidgetRow item = HiddenHint(kItem);
        return LayoutHintTable{std::move(content), std::move(item)};
    }();
    return hints;
}

void UIShovelChoiceDialog::RegisterClass() {
    RegisterBoundWithHints<UIShovelChoiceDialog, CGameUI>(kResKey, true, Bindings(), LayoutHints());
}

void UIShovelChoiceDialog::Awake() {
    CGameUI::Awake();
    if (UIShovelChoiceItem* tmpl = _choiceItem.get()) {
        // The template would otherwise stand in the row as an extra choice without a treasure.
        tmpl->GameObject().SetActive(false);
    }
}

void UIShovelChoiceDialog::OnUIEnable() {
    // The handler captures this, so it is registered under this and OnUIDisable removes it by the
    // same key.
    CEventManager::RegEventHandler<CEvent::SaveWishTreasureSuccess>(
        this, [this](const EventSender&, const CEvent::SaveWishTreasureSuccess&) { OnSaveWishTreasureSuccess(); });
    InitConfig();
    // InitConfig has already closed the dialog when there is no row, so nothing is built then.
    if (_config) {
        InitUI();
    }
}

void UIShovelChoiceDialog::OnUIDisable() { CEventManager::UnregEventHandler(this); }

void UIShovelChoiceDialog::InitConfig() {
    ShovelMgr* mgr = ShovelMgr::Instance();
    // Overwrites a pick left unconfirmed in an earlier showing. With no saved wish this stores 0,
    // which UpdateUI later turns into 1.
    mgr->ClickingWish(mgr->GetWishID());
    _config = mgr->GetConfig();
    if (!_config) {
        DebugLogger::LogError("_config is null.");
        Close();
    }
}

void UIShovelChoiceDialog::ClearList() {
    for (const eng::Ref<UIShovelChoiceItem>& item : _itemList) {
        if (UIShovelChoiceItem* i = item.get()) {
            eng::Destroy(&i->GameObject());
        }
    }
    _itemList.clear();
}

void UIShovelChoiceDialog::InitUI() {
    // InitUI builds from nothing, so calling it again replaces the copies instead of adding a
    // second set.
    ClearList();
    if (!_config) {
        return;
    }
    if (eng::Text* t = _txtTitle.get()) {
        // The title follows the saved wish, not the pending pick, so clicking through the
        // treasures does not change it.
        t->SetText(
            Localization::GetText(ShovelMgr::Instance()->GetWishID() != 0 ? "treasure_hunt_07" : "treasure_hunt_06"));
    }
    if (eng::Text* t = _txtTip.get()) {
        t->SetText(Localization::GetText(_config->rich == 1 ? "treasure_hunt_03" : "treasure_hunt_02", _config->deep));
    }
    UIShovelChoiceItem* tmpl = _choiceItem.get();
    eng::SceneObject* content = _goContent.get();
    if (tmpl && content) {
        int32_t position = 0;
        for (const JCItemData& treasure : _config->wishTreasure) {
            // Counted before the copy is made, so a failed copy still uses up its number: if the
            // second of three fails, the others keep 1 and 3 and still match their places in the
            // wish list.
            ++position;
            eng::SceneObject* copy = eng::Instantiate(tmpl->GameObject(), &content->transform());
            auto* item = copy ? copy->GetComponent<UIShovelChoiceItem>() : nullptr;
            if (!item) {
                continue;
            }
            copy->SetActive(true);
            item->SetConfig(treasure, position);
            // A click changes the frame on two items, the old pick and the new one, so the item
            // hands the redraw back to the dialog.
            item->SetCallback([this] { UpdateUI(); });
            _itemList.emplace_back(item);
        }
    }
    UpdateUI();
}

void UIShovelChoiceDialog::UpdateUI() {
    ShovelMgr* mgr = ShovelMgr::Instance();
    // Zero means nothing is picked, and treasures count from 1, so 1 is the first in the list.
    if (mgr->ClickingWish() == 0) {
        mgr->ClickingWish(1);
    }
    for (const eng::Ref<UIShovelChoiceItem>& item : _itemList) {
        if (UIShovelChoiceItem* i = item.get()) {
            i->SetSelect();
        }
    }
}

void UIShovelChoiceDialog::OnClickConfirm() {
    ShovelMgr* mgr = ShovelMgr::Instance();
    mgr->ReqSaveWishTreasure(static_cast<int32_t>(mgr->ClickingWish()));
}

void UIShovelChoiceDialog::OnSaveWishTreasureSuccess() { Close(); }

}  // namespace wendle
