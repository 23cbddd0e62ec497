// The talent reroll's cost choice.
#include "heroes/ui/talent/UIHeroTalentCostChoice.h"

#include <any>
#include <string>

#include "app/ports/DialogsPort.h"
#include "base/BagMgr.h"
#include "config/items/CItemData.h"
#include "config/tables/TalentData.h"
#include "engine/core/GlobalState.h"
#include "engine/scene/Instantiate.h"
#include "engine/scene/RectTransform.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/LayoutSynthesizer.h"
#include "engine/ui/Text.h"
#include "heroes/HeroData.h"
#include "heroes/HeroMgr.h"
#include "heroes/ui/PlainTemplateRows.h"
#include "heroes/ui/talent/UIHeroTalent.h"
#include "heroes/UIHeroBagItemData.h"
#include "player/items/PropData.h"
#include "player/items/PropMgr.h"
#include "ui/common/localization/Localization.h"
#include "ui/common/widgets/UILink.h"
#include "ui/framework/DialogRegistry.h"
#include "ui/framework/LayoutHints.h"
#include "ui/framework/UIContex.h"
#include "ui/framework/UIPopupTips.h"
#include "ui/framework/WidgetBinding.h"
#include "ui/shared/ItemIcon.h"
#include "ui/shared/WidgetShow.h"
#include "util/text/UtilityText.h"

namespace wendle {
namespace {

using widget_show::SetShown;
using widget_show::SetText;

// Offers the ways to pay for a talent reroll and passes the picked one to the reroll dialog. Each
// showing rebuilds the option list from the standard cost and the player's talent items, places
// the scroll content by the list's width, then fills one row per option. A row's index is its
// option's index in that list, and the row's use button reports that index back. A pick that can
// be paid is stored as the reroll's cost before the reroll dialog opens with the same hero
// payload.
struct CostChoiceShared {
    std::vector<JCItemData> options;
};

constexpr int32_t kCredit = static_cast<int32_t>(EType::TYPE_CREDIT);
constexpr int32_t kTalentItem = static_cast<int32_t>(EType::TYPE_TALENT_PROP);

constexpr const char* kStem = "CurTalent";  ///< the current talent's widgets
constexpr const char* kLine = "goCurName";  ///< their name and level line
constexpr const char* kView = "goView";     ///< the options' scroll view

/// Its viewport.
std::string ViewportPath() { return std::string(kView) + "/goViewport"; }
/// The options' parent.
std::string ContentPath() { return ViewportPath() + "/goContent"; }
/// The hidden option row template.
std::string RowPath() { return ContentPath() + "/goCostTemp"; }

}  // namespace

// The list sits in global state, so it outlives the dialog that filled it. Callers get the live
// list by reference, and the next showing clears it.
std::vector<JCItemData>& UIHeroTalentCostChoice::ShowData() { return eng::Global<CostChoiceShared>().options; }

// An option row's widgets, each named once: the item's icon, its name, the count it pays, the player's amount and the
// use button.
const BindTable<UIHeroTalentCostChoice::OptionRow>& UIHeroTalentCostChoice::OptionRow::Bindings() {
    static const BindTable<OptionRow> table = {
        Bind::Part("goItemIcon", &OptionRow::icon),      Bind::Text("txtName", &OptionRow::name),
        Bind::Text("txtCount", &OptionRow::count),       Bind::Text("txtCost", &OptionRow::cost),
        Bind::OnClick("btnUse", &OptionRow::OnClickUse),
    };
    return table;
}

// The choice's widgets, each named once: the talent's place, the current talent's widgets, the options' scroll view
// with the hidden row template (its own link naming the row's widgets), and the close.
const BindTable<UIHeroTalentCostChoice>& UIHeroTalentCostChoice::Bindings() {
    static const BindTable<UIHeroTalentCostChoice> table = [] {
        using U = UIHeroTalentCostChoice;
        using K = eng::WidgetKind;
        BindTable<U> t{Bind::Text("txtTalentIndex", &U::_txtTalentIndex)};
        // The same stem and line name go to TalentWidgets::LayoutRows in LayoutHints, so the bound
        // widgets and the laid-out ones stay the same set.
        Append(t, TalentWidgets::BoundRows(kStem, kLine, &U::_curTalent));
        Append(t, {
                      Bind::Object(ContentPath(), &U::_goContent),
                      Bind::Widget(eng::WidgetRow{RowPath(), K::Registered, "UILink"}, &U::_goCostTemp),
                      Bind::OnClick("btnClose", &U::OnClickClose),
                  });
        return t;
    }();
    return table;
}

// How the widgets are laid out: the talent's name line, the options' scroll view with its viewport (after the talent's
// description), and the hidden option row template with its own widgets.
const LayoutHintTable& UIHeroTalentCostChoice::LayoutHints() {
    static const LayoutHintTable hints = [] {
        using K = eng::WidgetKind;
        LayoutHintTable out = TalentWidgets::LayoutRows(kStem, kLine);
        Append(out, {
                        HintFor(std::string("txt") + kStem + "Desc"),
                        eng::WidgetRow{kView, K::Go, {}},
                        eng::WidgetRow{ViewportPath(), K::Go, {}},
                        // The option rows are cloned into one parent: its group stands them side by side.
                        eng::WidgetRow{ContentPath(), K::Go, {}, {"HorizontalLayoutGroup"}},
                    });
        // The template's layout is derived from the row's own binding table, so a widget added to
        // OptionRow::Bindings reaches the layout without a second entry here.
        Append(out, PlainTemplateRows(RowPath(), WidgetRows(OptionRow::Bindings())));
        return out;
    }();
    return hints;
}

void UIHeroTalentCostChoice::RegisterClass() {
    RegisterBoundWithHints<UIHeroTalentCostChoice, CGameUI>(kResKey, true, Bindings(), LayoutHints());
}

void UIHeroTalentCostChoice::OnClickClose() { Dispose(); }

void UIHeroTalentCostChoice::OnUIEnable() {
    const auto* payload = Payload<std::shared_ptr<UIHeroBagItemData>>();
    // A missing payload ends as a null hero. The talent part is then skipped, but the options are
    // still built and shown.
    _openParam = payload ? *payload : nullptr;
    _heroData = _openParam ? _openParam->GetHeroData() : nullptr;
    if (_heroData) {
        HeroData& hero = *_heroData;
        SetText(_txtTalentIndex.get(), Localization::GetText("herotalent_text_17", hero.TalentUsingIndex()));
        // Index 2 picks the second talent, and every other index falls back to the first.
        const auto talent = hero.TalentUsingIndex() == 2 ? hero.GetHeroSecondTalentSkill() : hero.GetHeroTalentSkill();
        if (talent) {
            _curTalent.Show(*talent);
        }
    }
    // The order matters: PlaceContent measures the list that BuildOptions has just filled, and
    // ShowRows reads the same list.
    BuildOptions();
    PlaceContent();
    ShowRows();
}

// Puts the standard cost first, when there is one, and then one option per stack. With a standard
// cost and stacks of 3 and 5 items the list has three options, the last two with numbers 3 and 5.
void UIHeroTalentCostChoice::BuildOptions() {
    std::vector<JCItemData>& options = ShowData();
    options.clear();
    if (const auto standard = HeroMgr::Instance()->TalentRefreshCost()) {
        options.push_back(*standard);
    }
    PropMgr& props = *PropMgr::Instance();
    for (const int64_t stackId : props.GetPropWithType(kTalentItem)) {
        const auto stack = props.GetPropData(stackId);
        // An id without data or with an empty stack gives no option, so the rows after it move up
        // by one.
        if (!stack || stack->Count() < 1) {
            continue;
        }
        JCItemData option;
        option.type = kTalentItem;
        option.id = stack->PropID();
        option.number = stack->Count();
        option.quality = stack->Quality();
        options.push_back(option);
    }
}

// Does nothing unless the content, the row template and the outer view all have a rect. The width
// compared is that of the object two levels above the content, which is goView in ContentPath.
void UIHeroTalentCostChoice::PlaceContent() {
    eng::RectTransform* content = widget_show::Rect(_goContent.get());
    eng::RectTransform* row = widget_show::Rect(_goCostTemp.get());
    eng::SceneObject* parent = _goContent ? _goContent->parent() : nullptr;
    eng::RectTransform* viewport = widget_show::Rect(parent ? parent->parent() : nullptr);
    if (!content || !row || !viewport) {
        return;
    }
    // A list narrower than its viewport is centred; a wider one starts at the left edge and scrolls.
    const float total = row->rect().width * static_cast<float>(ShowData().size());
    // With rows 200 wide and a view of 500, two options make 400 and the pivot is centred; three
    // make 600 and it moves to the left edge. An exact fit counts as wide.
    content->SetPivot(total >= viewport->rect().width ? eng::Vector2{0, 0.5f} : eng::Vector2{0.5f, 0.5f});
}

void UIHeroTalentCostChoice::ShowRows() {
    // Rows are reused between showings. Hiding them all first keeps those beyond a now shorter
    // list out of sight.
    for (const eng::Ref<eng::SceneObject>& row : _rows) {
        SetShown(row.get(), false);
    }
    if (!_goCostTemp) {
        return;
    }
    const std::vector<JCItemData>& options = ShowData();
    for (size_t i = 0; i < options.size(); ++i) {
        if (i >= _rows.size()) {
            eng::SceneObject* made = eng::Instantiate(*_goCostTemp, _goContent ? &_goContent->transform() : nullptr);
            if (!made) {
                return;
            }
            _rows.emplace_back(made);
            // Held through a pointer, so the address the widgets are bound to stays the same when
            // the vector grows.
            auto widgets = std::make_unique<OptionRow>();
            widgets->host = this;
            // Set once, which is enough because row i shows option i at every showing.
            widgets->index = i;
            if (UILink* link = made->GetComponent<UILink>()) {
                BindWidgets(OptionRow::Bindings(), *widgets, *link);
            }
            // Added even when the row has no link, because _rows and _optionRows are read with the
            // same index and must stay equally long.
            _optionRows.push_back(std::move(widgets));
        }
        if (eng::SceneObject* row = _rows[i].get()) {
            SetShown(row, true);
            ShowRow(*_optionRows[i], options[i]);
        }
    }
}

void UIHeroTalentCostChoice::ShowRow(const OptionRow& row, const JCItemData& option) {
    // Without item data the icon keeps its state and the name is empty, except for credits, whose
    // name comes from the localization text.
    const std::shared_ptr<CItemData> item = CItemData::Create(option);
    if (ItemIcon* icon = row.icon.get(); icon && item) {
        icon->Show(item);
        icon->SetCountEnable(false);
        icon->SetClickEmpty();
    }
    SetText(row.name.get(),
            option.type == kCredit ? Localization::GetText("resource_type60") : (item ? item->Name() : std::string()));
    // Only credits print the option's number as the price. For a talent item that number is the
    // size of the stack, so the row shows 1.
    SetText(row.count.get(), option.type == kCredit ? std::to_string(option.number) : "1");
    const int64_t owned = BagMgr::Instance()->GetResNum(static_cast<EType>(option.type), option.id);
    SetText(row.cost.get(), Localization::GetText("herotalent_text_16", Utility::ToFormatNumber(owned, false)));
}

void UIHeroTalentCostChoice::OnClickUse(size_t index) {
    const std::vector<JCItemData>& options = ShowData();
    // The row's index was fixed when the row was made, while the shared list may have become
    // shorter since.
    if (index >= options.size()) {
        return;
    }
    // A copy, so the choice no longer depends on the shared list, which the next showing clears.
    const JCItemData option = options[index];
    if (!BagMgr::Instance()->CheckResEnough(&option, BagMgr::ShowPopAction([](bool) {}))) {
        // The bag manager has shown its own shortage pop-up; credits get nothing more.
        if (option.type != kCredit) {
            UIPopupTips::ShowLocalized("not_enough_resource_tip");
        }
        return;
    }
    // Taken before Dispose, so nothing below needs the closed dialog's members.
    const std::shared_ptr<UIHeroBagItemData> hero = _openParam;
    Dispose();
    // Must be set before OpenUI, because the reroll dialog makes its first paid reroll when it
    // opens.
    UIHeroTalent::TalentCost() = option;
    DialogContext ctx;
    ctx.customContex = hero;
    DialogsPort::Current()->OpenUI(kTalentDialog, &ctx, false);
}

}  // namespace wendle
