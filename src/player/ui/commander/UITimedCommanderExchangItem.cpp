// The target picker of the card conversion: its widgets, the candidates and the pick.
#include "player/ui/commander/UITimedCommanderExchangItem.h"

#include <any>
#include <string>

#include "engine/scene/Instantiate.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"
#include "engine/ui/LayoutSynthesizer.h"
#include "engine/ui/Text.h"
#include "events/catalog/CEvent.h"
#include "events/CEventManager.h"
#include "heroes/HeroCardData.h"
#include "player/ui/commander/CommanderBookItemCell.h"
#include "ui/common/localization/Localization.h"
#include "ui/framework/DialogRegistry.h"
#include "ui/framework/LayoutHints.h"
#include "ui/framework/UIContex.h"
#include "ui/framework/WidgetBinding.h"
#include "ui/shared/WidgetShow.h"

namespace wendle {
namespace {

// Lists the cards a source card can be converted into and keeps the one the player picks. Each
// time the picker is enabled, Intialize reads the source and the current target from the context,
// destroys the old cells and clones one cell per candidate from the hidden template. The cells
// report a pick through ChooseHeroCardEvent; the handler stores it in _heroData and disposes the
// picker. Closing with the button leaves _heroData at the target that was passed in, so HeroData()
// gives either the new pick or the unchanged one.
constexpr const char* kList = "ScrollView";               ///< the cells' list
constexpr const char* kContent = "ScrollView/goContent";  ///< the list's content, where the cells stand
constexpr const char* kCell = "goCommanderBookItemCell";  ///< the cell template

std::shared_ptr<HeroCardData> CardArg(const UIContex* ctx, size_t i) {
    if (!ctx || i >= ctx->args.size()) {
        return nullptr;
    }
    // Null when the argument holds another type; this form of the cast does not throw.
    const auto* card = std::any_cast<std::shared_ptr<HeroCardData>>(&ctx->args[i]);
    return card ? *card : nullptr;
}

}  // namespace

// The picker's widgets, each named once: the title, the list with its content, the cell template and the close
// button.
const BindTable<UITimedCommanderExchangItem>& UITimedCommanderExchangItem::Bindings() {
    static const BindTable<UITimedCommanderExchangItem> table = [] {
        using D = UITimedCommanderExchangItem;
        return BindTable<D>{
            Bind::Text("txtTitle", &D::_txtTitle),
            Bind::Widget(eng::WidgetRow{kList, eng::WidgetKind::Svf, {}}, &D::_scrollRect),
            Bind::Object(kContent, &D::_content),
            Bind::Part(kCell, &D::_commanderBookItemCell),
            Bind::OnClick<D>("btnClose", &D::OnClickClose),
        };
    }();
    return table;
}

// How the cells are laid out: one below the other in the list's content, the template (saved hidden) with its own
// rows.
const LayoutHintTable& UITimedCommanderExchangItem::LayoutHints() {
    static const LayoutHintTable hints = [] {
        LayoutHintTable rows{HintWithParts(kContent, {"VerticalLayoutGroup"})};
        Append(rows, CommanderBookItemCell::Widgets(kCell, false));
        return rows;
    }();
    return hints;
}

void UITimedCommanderExchangItem::RegisterClass() {
    RegisterBoundWithHints<UITimedCommanderExchangItem, CGameUI>(kResKey, true, Bindings(), LayoutHints());
}

void UITimedCommanderExchangItem::Awake() {
    CGameUI::Awake();
    widget_show::SetText(_txtTitle, Localization::GetText("herocard_switch_22"));
}

void UITimedCommanderExchangItem::OnUIEnable() {
    RegEventHandler<CEvent::ChooseHeroCardEvent>([this](const EventSender&, const CEvent::ChooseHeroCardEvent& e) {
        // The event also carries choices made in other lists, such as kSourceList; those must not
        // close the picker.
        if (e.type == CommanderBookItemCell::kPickerList) {
            // Stored before Dispose, so that HeroData() already returns the pick while the picker
            // is being closed.
            _heroData = e.data;
            Dispose();
        }
    });
    Intialize();
}

// Pairs with the registration in OnUIEnable. The handler captures this and must not outlive the
// enabled state.
void UITimedCommanderExchangItem::OnUIDisable() { CEventManager::UnregEventHandler(this); }

void UITimedCommanderExchangItem::OnClickClose() { Dispose(); }

void UITimedCommanderExchangItem::Intialize() {
    _intiHeroDataList = {CardArg(uicontext.get(), 0), CardArg(uicontext.get(), 1)};
    // The list holds clones only, so the template survives and can be copied again. Without this
    // step a second opening would show the old candidates above the new ones.
    for (const auto& cell : _commanderBookItemCellsList) {
        if (cell) {
            eng::Destroy(&cell->GameObject());
        }
    }
    _commanderBookItemCellsList.clear();
    const std::shared_ptr<HeroCardData>& source = _intiHeroDataList[0];
    // No source means no candidates, and the list is simply empty.
    heroDataList = source ? source->GetHeroCardDataListToCardTarget() : std::vector<std::shared_ptr<HeroCardData>>{};
    _heroData = _intiHeroDataList[1];
    CommanderBookItemCell* temp = _commanderBookItemCell.get();
    eng::SceneObject* parent = _content.get();
    // By now the old cells are gone and the data is set, so a layout lacking either part shows an
    // empty list.
    if (!temp || !parent) {
        return;
    }
    for (size_t i = 0; i < heroDataList.size(); ++i) {
        eng::SceneObject* copy = eng::Instantiate(temp->GameObject(), &parent->transform());
        auto* cell = copy ? copy->GetComponent<CommanderBookItemCell>() : nullptr;
        if (!cell) {
            continue;
        }
        // The index keeps sibling names distinct: from a template named goCommanderBookItemCell
        // the third copy becomes goCommanderBookItemCell2.
        copy->SetName(std::string(temp->GameObject().name()) + std::to_string(i));
        // The template is saved hidden and its copy starts that way.
        copy->SetActive(true);
        const std::shared_ptr<HeroCardData>& candidate = heroDataList[i];
        // Compared by CfgID and not by pointer, since the current target may be a different object
        // from the candidate of the same kind. With no current target nothing is marked.
        const bool selected = _heroData && candidate && _heroData->CfgID() == candidate->CfgID();
        cell->SetInfo(CommanderBookItemCell::kPickerList, candidate, selected);
        // A copy without the component was skipped above, so positions here need not match those
        // in heroDataList.
        _commanderBookItemCellsList.emplace_back(cell);
    }
}

}  // namespace wendle
