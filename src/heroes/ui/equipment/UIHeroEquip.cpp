// The hero equipment dialog.
#include "heroes/ui/equipment/UIHeroEquip.h"

#include <algorithm>
#include <any>
#include <iterator>
#include <string>
#include <utility>

#include "app/ports/DialogsPort.h"
#include "engine/math/Vector3.h"
#include "engine/scene/Instantiate.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"
#include "engine/ui/Image.h"
#include "engine/ui/LayoutSynthesizer.h"
#include "engine/ui/Text.h"
#include "events/catalog/CEvent.h"
#include "events/CEventManager.h"
#include "heroes/equipment/HeroEquipData.h"
#include "heroes/equipment/HeroEquipMgr.h"
#include "heroes/equipment/HeroSpecialEquipData.h"
#include "heroes/HeroData.h"
#include "heroes/ui/equipment/HeroEquipItem.h"
#include "heroes/ui/equipment/HeroSpecialEquipItem.h"
#include "heroes/ui/equipment/UIHeroEquipPartData.h"
#include "heroes/ui/PlainTemplateRows.h"
#include "ui/common/localization/Localization.h"
#include "ui/common/widgets/GrayGraphics.h"
#include "ui/common/widgets/UILink.h"
#include "ui/framework/DialogRegistry.h"
#include "ui/framework/ImageRefHelperExt.h"
#include "ui/framework/LayoutHints.h"
#include "ui/framework/UICommonTextDialog.h"
#include "ui/framework/UIContex.h"
#include "ui/framework/UIPopupMessage.h"
#include "ui/framework/WidgetBinding.h"
#include "ui/shared/RedDotCom.h"
#include "ui/shared/WidgetShow.h"

namespace wendle {
namespace {

// Shows one hero's worn pieces, exclusive piece and summed attributes, and turns the buttons into
// manager requests or further dialogs. Enabling takes the hero from the dialog's arguments, then
// ShowContent fills the slots, the exclusive cell, the attribute sums and their rows, in that
// order, because the sums are read from the filled slots. A wear event runs ShowContent again, so
// the click handlers send their requests without redrawing anything. The slots, lamps and
// attribute rows are kept by the dialog and reused on each redraw.
constexpr const char* kSpEquip = "goSpEquip";  ///< the exclusive piece
constexpr const char* kBase = "goBaseEquip";   ///< the equipment slots' root
constexpr const char* kDesc = "btnDesc";       ///< the rules button

using widget_show::SetShown;
using widget_show::SetText;

/// An attribute row's texts, bound through the row's own link.
struct AttrRow {
    eng::Ref<eng::Text> title;  ///< the attribute
    eng::Ref<eng::Text> value;  ///< its value

    static const BindTable<AttrRow>& Bindings() {
        static const BindTable<AttrRow> table = {
            Bind::Text("txtAttrTitle", &AttrRow::title),
            Bind::Text("txtAttrValue", &AttrRow::value),
        };
        return table;
    }
};

}  // namespace

namespace {

constexpr const char* kAttr = "goAttr";  ///< the attribute row template

/// The attribute row template and its widgets.
std::vector<eng::WidgetRow> AttrTemplateRows() { return PlainTemplateRows(kAttr, WidgetRows(AttrRow::Bindings())); }

}  // namespace

// The equipment dialog's widgets, each named once: the title, the portrait, the hidden attribute row (its own link
// naming its name and value), the attributes' parent, the exclusive piece with its cell and star lamps, the red dot,
// the slots' holder (its four slots bound below it), the two ways out (each destroys the dialog), the four buttons,
// the attribute row's texts and the four slots.
const BindTable<UIHeroEquip>& UIHeroEquip::Bindings() {
    // The table is built on the first call and then shared. The slot row's function runs after
    // this builder has returned, so it captures `base` by value; a reference would dangle. It
    // passes the dialog as owner, which routes each slot's click to OnClickRoot with its part
    // number.
    static const BindTable<UIHeroEquip> table = [] {
        using U = UIHeroEquip;
        using K = eng::WidgetKind;
        const std::string spStars = std::string(kSpEquip) + "/goSpStars";
        const std::string base = kBase;
        return BindTable<U>{
            Bind::Text("txtTitle", &U::_txtTitle),
            Bind::Image("imgIcon", &U::_imgHeroIcon),
            Bind::Widget(eng::WidgetRow{kAttr, K::Registered, "UILink"}, &U::_attrTemp),
            Bind::Object("goAttrContent", &U::_attrContent),
            Bind::Object(kSpEquip, &U::_spEquipGray),
            Bind::Part(std::string(kSpEquip) + "/goSpecialEquip", &U::_specialEquip),
            Bind::Object(spStars, &U::_goSpStars),
            Bind::Image(spStars + "/imgSpStar", &U::_imgSpStar),
            Bind::Part("goRed", &U::_goRed),
            {eng::WidgetRow{base, K::Go, {}},
             [base](U& u, UILink& link) { u._equipPart = HeroEquipSlots::Bind(link.Get(base), &u); }},
            Bind::OnClick("btnClose", &U::Dispose),
            Bind::Widget(eng::WidgetRow{"imgMask", K::Btn, {}}, static_cast<eng::SceneObject * U::*>(nullptr),
                         &U::Dispose),
            Bind::OnClick("btnUnload", &U::OnClickUnload),
            Bind::OnClick("btnWear", &U::OnClickWear),
            Bind::OnClick("btnPlay", &U::OnClickPlay),
            Bind::OnClick(kDesc, &U::OnClickDesc),
        };
    }();
    return table;
}

// How the widgets are laid out: the exclusive piece greyable, the attribute row template's widgets and the four
// equipment slots, each with its item and red dot.
const LayoutHintTable& UIHeroEquip::LayoutHints() {
    static const LayoutHintTable hints = [] {
        using K = eng::WidgetKind;
        eng::WidgetRow spEquip = HintWithParts(kSpEquip, {"GrayGraphics"});
        std::vector<eng::WidgetRow> attr = AttrTemplateRows();
        // The template's own link and hidden flag; its widgets stand after the description button.
        LayoutHintTable out{std::move(attr.front()), std::move(spEquip), HintFor(kDesc)};
        // Starts at the second row because the first was moved into `out` above, so the template
        // must give at least one row.
        out.insert(out.end(), std::make_move_iterator(attr.begin() + 1), std::make_move_iterator(attr.end()));
        // Three rows for each slot, 12 in all, with paths such as
        // "goBaseEquip/goEquip1/RedDotCom". The "goEquip" names must stay equal to those
        // HeroEquipSlots::Bind searches for, or the slots are not found.
        for (int32_t n = 1; n <= HeroEquipSlots::kParts; ++n) {
            const std::string slot = std::string(kBase) + "/goEquip" + std::to_string(n);
            out.push_back(eng::WidgetRow{slot, K::Btn, {}});
            out.push_back(eng::WidgetRow{slot + "/HeroEquipItem", K::Registered, "HeroEquipItem"});
            out.push_back(eng::WidgetRow{slot + "/RedDotCom", K::Registered, "RedDotCom"});
        }
        return out;
    }();
    return hints;
}

void UIHeroEquip::RegisterClass() {
    RegisterBoundWithHints<UIHeroEquip, CGameUI>(kResKey, true, Bindings(), LayoutHints());
}

void UIHeroEquip::Awake() {
    CGameUI::Awake();
    _uiLink = GameObject().GetComponent<UILink>();
    // Keeps the whole exclusive block by way of its gray component, so that component must be
    // bound by now; without it InitSpecialEquip has no object to show or hide.
    _goSpEquip = _spEquipGray ? &_spEquipGray->GameObject() : nullptr;
}

// Gives the button a handler without parameters; OnClickMake then uses its default part.
void UIHeroEquip::OnClickPlay() { OnClickMake(); }

void UIHeroEquip::OnUIEnable() {
    // Dropping this dialog's handlers first keeps a second enable from registering the wear
    // handler twice, which would redraw twice for each event.
    CEventManager::UnregEventHandler(this);
    RegEventHandler<CEvent::HeroEquipWear>(
        [this](const EventSender&, const CEvent::HeroEquipWear&) { OnEquipChange(); });
    // The pointer form of any_cast gives null on a type mismatch instead of throwing, and the
    // match is exact: the first argument must hold a std::shared_ptr<HeroData>. Another type
    // clears the hero, while an empty argument list keeps the one from the last opening.
    if (UIContex* ctx = uicontext.get(); ctx && !ctx->args.empty()) {
        const auto* hero = std::any_cast<std::shared_ptr<HeroData>>(&ctx->args.front());
        _heroData = hero ? *hero : nullptr;
    }
    if (!_heroData) {
        return;
    }
    if (eng::Image* icon = _imgHeroIcon.get()) {
        ImageRefHelperExt::SetSpriteDynamic(icon, _heroData->Icon(), _heroData->BigIconPath());
        icon->GameObject().transform().SetLocalScale(eng::Vector3{1, 1, 1});
    }
    ShowContent();
}

void UIHeroEquip::OnUIDisable() { CEventManager::UnregEventHandler(this); }

// InitWearEquip must precede SetEquipAttr, which reads the pieces in the slots, and SetEquipAttr
// must precede InitAttr, which draws the sums. The exclusive piece has no part in these sums.
void UIHeroEquip::ShowContent() {
    InitWearEquip();
    InitSpecialEquip();
    SetEquipAttr();
    InitAttr();
    if (RedDotCom* red = _goRed.get(); red && _heroData) {
        red->SetInfo(kFuncEquip, std::to_string(_heroData->ID()));
    }
}

// The event's content is not read; whichever change it reports, everything is drawn again.
void UIHeroEquip::OnEquipChange() { ShowContent(); }

void UIHeroEquip::InitWearEquip() {
    if (_heroData) {
        HeroEquipSlots::ShowWorn(_equipPart, _heroData->ID());
    }
}

// Three cases: a hero without an exclusive piece hides the whole block; one whose piece the
// manager does not return keeps the block but hides cell and lamps; otherwise the piece is drawn.
void UIHeroEquip::InitSpecialEquip() {
    const bool has = _heroData && _heroData->IsHaveSpecialEquip();
    SetShown(_goSpEquip.get(), has);
    if (!has) {
        return;
    }
    HeroEquipMgr& equips = *HeroEquipMgr::Instance();
    // The exclusive piece is looked up by HeroID(), whereas the worn pieces and the red dot go by
    // ID().
    const auto data = equips.GetHeroSpecialEquip(_heroData->HeroID());
    SetShown(_specialEquip.get(), data != nullptr);
    if (!data) {
        SetShown(_goSpStars.get(), false);
        return;
    }
    if (HeroSpecialEquipItem* cell = _specialEquip.get()) {
        cell->Show(data, true);
        // The frame and the cell's own star bar go off here; the lamps below the block show the
        // stars instead.
        cell->SetShowQuality(false);
        cell->SetEnableStar(false);
        cell->SetCallback([this](const std::shared_ptr<HeroSpecialEquipData>& d) { OnClickSpecial(d); });
        cell->SetShowRed(data->IsCanActive() || data->IsCanUpgrade());
    }
    if (GrayGraphics* gray = _spEquipGray.get()) {
        // Same condition as the tip in HeroEquipSlots::OpenSpecial, so a gray piece answers a
        // click with the tip. A piece at level 0 that may be activated stays coloured and opens
        // its dialog.
        gray->SetGray(data->Level() == 0 && !equips.CheckHeroSpActive(_heroData->HeroID()));
    }
    // Lamps appear from level 1 on; an activated piece at star 0 shows five unlit ones.
    SetShown(_goSpStars.get(), data->Level() > 0);
    if (data->Level() > 0) {
        HeroEquipSlots::ShowLamps(_spStars, _imgSpStar.get(), data->Star(), *this);
    }
}

// Adds up equal effects over the filled slots: pieces giving 120 and 80 of one effect leave a
// single entry of 200. Name and order come from the first piece that has the effect. Clearing
// first keeps a redraw from adding to the old sums.
void UIHeroEquip::SetEquipAttr() {
    _attrInfo.clear();
    for (const auto& [part, slot] : _equipPart) {
        if (!slot->equipData) {
            continue;
        }
        for (const auto& [effect, attr] : slot->equipData->GetAllAttr()) {
            if (HeroEquipAttrData* kept = _attrInfo.Find(effect)) {
                kept->value += attr.value;
            } else {
                _attrInfo.InsertOrAssign(effect, attr);
            }
        }
    }
}

void UIHeroEquip::InitAttr() {
    // Rows are reused, so all are hidden first: after a change from six attributes to four, rows 5
    // and 6 stay hidden.
    for (const eng::Ref<UILink>& row : _listDescItem) {
        SetShown(row.get(), false);
    }
    // The pointers lead into _attrInfo, which must not change until the rows are filled.
    std::vector<const HeroEquipAttrData*> sorted;
    for (const auto& [effect, attr] : _attrInfo) {
        sorted.push_back(&attr);
    }
    // A stable sort keeps attributes of equal order in the map's own sequence, so they do not swap
    // places between redraws.
    std::stable_sort(sorted.begin(), sorted.end(),
                     [](const HeroEquipAttrData* a, const HeroEquipAttrData* b) { return a->order < b->order; });
    for (size_t n = 0; n < sorted.size(); ++n) {
        if (n >= _listDescItem.size()) {
            eng::SceneObject* copy =
                _attrTemp ? eng::Instantiate(*_attrTemp, _attrContent ? &_attrContent->transform() : nullptr) : nullptr;
            if (!copy) {
                // Without a copy no further row can be made, and the remaining attributes are left
                // out.
                break;
            }
            _listDescItem.emplace_back(copy->GetComponent<UILink>());
        }
        UILink* row = _listDescItem[n].get();
        // A copy without a link still takes its place in the list, which keeps row and attribute
        // indexes in step; its attribute is skipped.
        if (!row) {
            continue;
        }
        SetShown(row, true);
        const AttrRow texts = BindRow<AttrRow>(row);
        SetText(texts.title.get(), sorted[n]->name);
        SetText(texts.value.get(), sorted[n]->abilityValueStr());
    }
}

// A filled slot shows its piece's description; an empty one opens strengthening on its own part,
// so an empty slot 3 opens it with tabIndex 3.
void UIHeroEquip::OnClickRoot(int32_t part) {
    UIHeroEquipPartData* slot = HeroEquipSlots::Find(_equipPart, part);
    if (slot && slot->equipData && slot->equipItem) {
        slot->equipItem->ShowDesc(false);
        return;
    }
    OnClickMake(part);
}

void UIHeroEquip::OnClickMake(int32_t part) { HeroEquipSlots::OpenStrengthen(_heroData, part); }

void UIHeroEquip::OnClickUnload() {
    if (!_heroData) {
        return;
    }
    bool sent = false;
    // Sends one request for each filled slot and leaves the slots as they are; the picture changes
    // when OnEquipChange runs. The message comes once after the loop, and not at all when every
    // slot was empty.
    for (const auto& [part, slot] : _equipPart) {
        if (slot->equipData) {
            HeroEquipMgr::Instance()->ReqTakeOffEquip(_heroData->ID(), slot->equipData->ID);
            sent = true;
        }
    }
    if (sent) {
        UIPopupMessage::Show(Localization::GetText("hero_equip_text_60"), EMessageTipsStyle::IDLE);
    }
}

void UIHeroEquip::OnClickWear() {
    // The message depends on FastWear returning true; otherwise the click passes without a word.
    if (_heroData && HeroEquipMgr::Instance()->FastWear(_heroData->ID())) {
        UIPopupMessage::Show(Localization::GetText("hero_equip_text_57"), EMessageTipsStyle::IDLE);
    }
}

void UIHeroEquip::OnClickSpecial(const std::shared_ptr<HeroSpecialEquipData>& data) {
    HeroEquipSlots::OpenSpecial(data);
}

void UIHeroEquip::OnClickDesc() {
    DialogContext ctx;
    ctx.customContex =
        CommonTextDialogData(Localization::GetText("hero_equip_text_87"), Localization::GetText("hero_equip_text_88"));
    DialogsPort::Current()->OpenUI("UICommonTextDialog", &ctx, true);
}

}  // namespace wendle
