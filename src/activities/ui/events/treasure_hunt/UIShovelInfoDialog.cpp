// The treasure-hunt rules: its widgets, the generated preview rows and the two tabs.
#include "activities/ui/events/treasure_hunt/UIShovelInfoDialog.h"

#include <string>
#include <utility>

#include "activities/ui/events/treasure_hunt/UIShovelPreviewItem.h"
#include "config/items/JCDrop.gen.h"
#include "config/JCManager.h"
#include "config/tables/JCActivity.gen.h"
#include "engine/scene/Instantiate.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "events/CEventManager.h"
#include "player/ShovelMgr.h"
#include "ui/common/localization/Localization.h"
#include "ui/framework/DialogRegistry.h"
#include "ui/framework/LayoutHints.h"
#include "ui/framework/WidgetBinding.h"

namespace wendle {
namespace {

// Explains the hunt on two tabs, one with the rules and one with a generated list of what the
// levels can give. Each showing rebuilds the list by copying three hidden row templates into the
// rewards' column, and hiding destroys the copies. InitUI writes a section for a rich level and
// one for an ordinary level, AddLevel turns a level's drop into preview rows, and AddRow records
// the copies so that ClearList can find them. The tabs share one index, which UpdateTab applies to
// both buttons and both pages.
constexpr const char* kDesc = "goDesc";                    ///< the description row template
constexpr const char* kPreviewText = "goPreviewText";      ///< the heading row template
constexpr const char* kPreviewReward = "goPreviewReward";  ///< the preview row template

constexpr const char* kReward = "goScrollViewReward";  ///< the rewards' page

/// The rewards' column.
std::string Content() { return std::string(kReward) + "/goContent"; }

}  // namespace

// The close button and the two tab buttons, the two tab pages (the reward page's rows one under another), and the
// three row templates: a description with its text, a heading and a preview row.
const BindTable<UIShovelInfoDialog>& UIShovelInfoDialog::Bindings() {
    static const BindTable<UIShovelInfoDialog> table = [] {
        using K = eng::WidgetKind;
        using U = UIShovelInfoDialog;
        return BindTable<U>{
            Bind::OnClick("btnClose", &U::OnClickClose),
            Bind::Button("btnInfo", &U::_btnInfo, &U::OnClickInfo),
            Bind::Button("btnReward", &U::_btnReward, &U::OnClickReward),
            Bind::Object("goScrollViewInfo", &U::_goScrollViewInfo),
            Bind::Object(kReward, &U::_goScrollViewReward),
            Bind::Object(Content(), &U::_goContent),
            Bind::Object(kDesc, &U::_goDesc),
            Bind::Object(kPreviewText, &U::_goPreviewText),
            Bind::Widget(eng::WidgetRow{kPreviewReward, K::Registered, "UIShovelPreviewItem"}, &U::_goPreviewReward),
        };
    }();
    return table;
}

// How the widgets are laid out: the rewards in a column; the description (with its text), heading and preview row
// templates saved hidden.
const LayoutHintTable& UIShovelInfoDialog::LayoutHints() {
    static const LayoutHintTable hints = [] {
        eng::WidgetRow content = HintWithParts(Content(), {"VerticalLayoutGroup"});
        return LayoutHintTable{
            std::move(content),
            HiddenHint(kDesc),
            eng::WidgetRow{std::string(kDesc) + "/" + kDescText, eng::WidgetKind::Txt, {}},
            HiddenHint(kPreviewText),
            HiddenHint(kPreviewReward),
        };
    }();
    return hints;
}

void UIShovelInfoDialog::RegisterClass() {
    RegisterBoundWithHints<UIShovelInfoDialog, CGameUI>(kResKey, true, Bindings(), LayoutHints());
}

void UIShovelInfoDialog::Awake() {
    CGameUI::Awake();
    // Goes over pointers to the members, so the references are read in place. Hidden templates do
    // not appear as rows, and AddRow switches the copies on.
    for (const eng::Ref<eng::SceneObject>* tmpl : {&_goDesc, &_goPreviewText, &_goPreviewReward}) {
        if (eng::SceneObject* o = tmpl->get()) {
            o->SetActive(false);
        }
    }
}

void UIShovelInfoDialog::OnUIEnable() {
    InitConfig();
    InitUI();
    UpdateTab();
}

void UIShovelInfoDialog::OnUIDisable() {
    CEventManager::UnregEventHandler(this);
    // The rows are made anew at the next showing, so none are kept while hidden.
    ClearList();
}

void UIShovelInfoDialog::ClearList() {
    for (const eng::Ref<eng::SceneObject>& row : _itemList) {
        if (eng::SceneObject* o = row.get()) {
            eng::Destroy(o);
        }
    }
    _itemList.clear();
}

eng::SceneObject* UIShovelInfoDialog::AddRow(const eng::Ref<eng::SceneObject>& tmpl) {
    // Gives null when the template, the column or the copy is missing, and records nothing then,
    // so callers test the result before filling the row. Rows are added in call order, which makes
    // the order of calls the order of the list.
    eng::SceneObject* original = tmpl.get();
    eng::SceneObject* content = _goContent.get();
    eng::SceneObject* copy = original && content ? eng::Instantiate(*original, &content->transform()) : nullptr;
    if (copy) {
        copy->SetActive(true);
        _itemList.emplace_back(copy);
    }
    return copy;
}

void UIShovelInfoDialog::AddLevel(const std::shared_ptr<const JCTreasureHuntData>& row) {
    // A section whose level was not found keeps its description and heading but has no preview
    // rows.
    if (!row) {
        return;
    }
    if (eng::SceneObject* o = AddRow(_goPreviewReward)) {
        if (auto* item = o->GetComponent<UIShovelPreviewItem>()) {
            // The level's first preview row carries its weight through SetWish; the drop's rewards
            // follow in rows of their own.
            item->SetWish(row->weight);
        }
    }
    // The table's shared pointer is held in a local because the drop pointer below leads into that
    // table and is used until the loop ends.
    const std::shared_ptr<JCDrop> drops = JCManager::Instance() ? JCManager::Instance()->GetConfig<JCDrop>() : nullptr;
    const JCDropData* drop = drops ? drops->GetDropData(row->dropId) : nullptr;
    // Also protects front() below, which is undefined on an empty pool. The weight row added above
    // stays.
    if (!drop || drop->pool.empty()) {
        return;
    }
    // Reads the pool's first list alone: a pool of three lists previews the rewards of the first.
    for (const JCItemData& reward : drop->pool.front()) {
        if (eng::SceneObject* o = AddRow(_goPreviewReward)) {
            if (auto* item = o->GetComponent<UIShovelPreviewItem>()) {
                // The loop variable is a reference, so this address is that of the table's own
                // entry, not of a temporary copy.
                item->SetConfig(&reward);
            }
        }
    }
}

void UIShovelInfoDialog::InitUI() {
    ClearList();
    ShovelMgr* mgr = ShovelMgr::Instance();
    // Two passes, rich 1 before rich 0. Each adds a description, a heading and then the level's
    // rewards, and the pair ties the text key to the kind of level it describes.
    for (const auto& [desc, rich] : {std::pair{"treasure_hunt_12", 1}, std::pair{"treasure_hunt_13", 0}}) {
        if (eng::SceneObject* o = AddRow(_goDesc)) {
            // The text sits on a child found by name. If the child or its text component is
            // missing, the row stays with the template's wording.
            eng::Transform* child = o->transform().Find(kDescText);
            if (auto* t = child ? child->GameObject().GetComponent<eng::Text>() : nullptr) {
                t->SetText(Localization::GetText(desc));
            }
        }
        // The heading is used as the template has it, so the returned copy needs no filling.
        AddRow(_goPreviewText);
        AddLevel(mgr->GetConfigFromRich(rich));
    }
}

void UIShovelInfoDialog::UpdateTab() {
    if (eng::Button* b = _btnInfo.get()) {
        // The open tab's button is disabled and the other enabled: with index 1, the info button
        // can be pressed and the reward button cannot.
        b->SetInteractable(_tabIndex != 0);
    }
    if (eng::Button* b = _btnReward.get()) {
        b->SetInteractable(_tabIndex != 1);
    }
    if (eng::SceneObject* o = _goScrollViewInfo.get()) {
        o->SetActive(_tabIndex == 0);
    }
    if (eng::SceneObject* o = _goScrollViewReward.get()) {
        o->SetActive(_tabIndex == 1);
    }
}

void UIShovelInfoDialog::OnClickInfo() {
    // The index changes first, because UpdateTab derives both buttons and both pages from it.
    _tabIndex = 0;
    UpdateTab();
}

void UIShovelInfoDialog::OnClickReward() {
    _tabIndex = 1;
    UpdateTab();
}

}  // namespace wendle
