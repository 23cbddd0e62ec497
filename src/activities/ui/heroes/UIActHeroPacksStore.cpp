// The hero packs page: its rules, its table and its showing.
#include "activities/ui/heroes/UIActHeroPacksStore.h"

#include <utility>

#include "ui/framework/DialogRegistry.h"
#include "ui/framework/LayoutHints.h"
#include "ui/framework/WidgetBinding.h"
#include "ui/shared/UIHeroPacksStoreItem.h"

namespace wendle {

UIActHeroPacksStore::UIActHeroPacksStore()
    : HeroPacksStore(HeroPacksStoreRules{.hidesSaleWithoutPrice = true, .tipsThroughDialogs = false}) {}

const BindTable<UIActHeroPacksStore>& UIActHeroPacksStore::Bindings() {
    static const BindTable<UIActHeroPacksStore> table = [] {
        BindTable<UIActHeroPacksStore> rows;
        for (auto& row : BoundRows()) {
            rows.emplace_back(std::move(row));
        }
        return rows;
    }();
    return table;
}

// How the widgets are laid out: the store's greyable buttons and pack cards.
const LayoutHintTable& UIActHeroPacksStore::LayoutHints() {
    static const LayoutHintTable hints = LayoutRows();
    return hints;
}

void UIActHeroPacksStore::RegisterClass() {
    (void)UIHeroPacksStoreItem::Shipped();
    RegisterBoundWithHints<UIActHeroPacksStore, UIAttach>(kResKey, true, Bindings(), LayoutHints());
}

void UIActHeroPacksStore::OnEnable() { EnableStore(); }

void UIActHeroPacksStore::OnDisable() { DisableStore(); }

}  // namespace wendle
