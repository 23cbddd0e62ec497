// The super-weapon factory's dialog.
#include "base/dialogs/UISuperFactory.h"

#include <any>
#include <string>
#include <utility>

#include "app/ports/DialogsPort.h"
#include "base/BagMgr.h"
#include "base/buildings/BuildingData.h"
#include "base/dialogs/UISuperFactoryCreate.h"
#include "base/dialogs/UISuperFactoryEquip.h"
#include "base/weapons/SuperWeaponMgr.h"
#include "config/items/JCItemData.gen.h"
#include "engine/math/Color.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/Text.h"
#include "events/catalog/CEvent.h"
#include "ui/common/localization/Localization.h"
#include "ui/common/Util.h"
#include "ui/framework/DialogRegistry.h"
#include "ui/framework/LayoutHints.h"
#include "ui/framework/WidgetBinding.h"
#include "ui/shared/WidgetShow.h"
#include "util/text/CompositeFormat.h"

namespace wendle {
namespace {

// Below each tab button.
constexpr const char* kSelect = "imgSelect";
// SetShown drives this mark with the negation of the flag given to imgSelect, so one of the two is
// meant to show at a time.
constexpr const char* kUnSelect = "imgUnSelect";
constexpr const char* kTabName = "txtName";
constexpr const char* kCreateTab = "btnCreate";  ///< the create page's tab
constexpr const char* kEquipTab = "btnEquip";    ///< the equip page's tab

// Each channel is a byte divided by 255: the unselected red 0x17 is 23, and 23 / 255 gives 0.0902.
constexpr eng::Color kTabSelected{0.80784315f, 1, 0.9843137f, 1};              // #CEFFFB
constexpr eng::Color kTabUnselected{0.09019608f, 0.3764706f, 0.67058825f, 1};  // #1760AB

// Initialising this constant registers the dialog at program start, before anything can ask to
// open it. Nothing reads the value; it exists for the call.
[[maybe_unused]] const bool kRegistered = [] {
    UISuperFactory::RegisterClass();
    return true;
}();

using widget_show::SetShown;

}  // namespace

// The dialog's widgets, each named once: the title and the header's counts, the two tab buttons, the close button, the
// four store buttons and the two pages.
const BindTable<UISuperFactory>& UISuperFactory::Bindings() {
    // Built on the first call and kept for the whole run, so the returned reference stays valid.
    // Being built on demand, it can also be used from the registration above while other static
    // objects are still being initialised.
    static const BindTable<UISuperFactory> table = [] {
        using U = UISuperFactory;
        BindTable<U> t{
            Bind::Text("txtTitle", &U::txtTitle),
            Bind::Text("txtStoreCnt", &U::txtStoreCnt),
            Bind::Text("txtEquipCnt", &U::txtEquipCnt),
            Bind::Text("txtMetalCnt", &U::txtMetalCnt),
            Bind::Text("txtOilCnt", &U::txtOilCnt),
            Bind::Text("txtUCnt", &U::txtUCnt),
            Bind::Text("txtR6Cnt", &U::txtR6Cnt),
            Bind::Object(kCreateTab, &U::btnCreate, &U::OnClickCreate),
            Bind::Object(kEquipTab, &U::btnEquip, &U::OnClickEquip),
            Bind::OnClick("btnClose", &U::Close),
        };
        // The four store buttons share one handler, so which resource's button was pressed makes
        // no difference to what opens.
        for (const char* charge : {"btnCharge", "btnCharge1", "btnCharge2", "btnCharge3"}) {
            t.push_back(Bind::OnClick(charge, &U::OnClickCharge));
        }
        // The two pages are components rather than plain objects. Their pointers are tested before
        // each use, so a layout lacking one still shows the rest.
        t.push_back(Bind::Part("goCreate", &U::goCreate));
        t.push_back(Bind::Part("goEquip", &U::goEquip));
        return t;
    }();
    return table;
}

// How the widgets are laid out: each tab button's selected and unselected marks and its name.
const LayoutHintTable& UISuperFactory::LayoutHints() {
    static const LayoutHintTable hints = [] {
        LayoutHintTable t;
        // Both tabs get the same three children, because RefreshTabUI looks these names up below
        // whichever button it is given.
        for (const char* tab : {kCreateTab, kEquipTab}) {
            t.push_back(HintFor(tab));
            Append(t, eng::WidgetTable(tab, {kSelect, kUnSelect, kTabName}));
        }
        return t;
    }();
    return hints;
}

void UISuperFactory::RegisterClass() {
    RegisterBoundWithHints<UISuperFactory, CGameUI>(kResKey, true, Bindings(), LayoutHints());
}

// The production page gets a way back to this dialog, which it closes when the player leaves for
// the store to get missing resources. The equipment page needs no such link here.
void UISuperFactory::Awake() {
    CGameUI::Awake();
    selectTabIndex_ = 0;
    if (goCreate) {
        goCreate->SetParent(this);
    }
}

// Draws first and subscribes afterwards. Both handlers redraw the header alone, so a change of
// wallet or carried weapons does not rebuild the page below it.
void UISuperFactory::OnUIEnable() {
    RefreshContent();
    CEventManager::UnregEventHandler(this);  // an open request reaching the shown dialog runs this again
    RegEventHandler<CEvent::SynEquipSuperWeaponCnt>(
        [this](const EventSender&, const CEvent::SynEquipSuperWeaponCnt&) { RefreshUICommon(); });
    RegEventHandler<CEvent::PlayerResUpdate>(
        [this](const EventSender&, const CEvent::PlayerResUpdate&) { RefreshUICommon(); });
}

// The handlers capture this dialog, so they are dropped when it hides; the next enable redraws
// everything before listening again.
void UISuperFactory::OnUIDisable() { CEventManager::UnregEventHandler(this); }

void UISuperFactory::RefreshContent() {
    if (uicontext && uicontext->customContex.has_value()) {
        // The pointer form of any_cast yields null for a context of another type instead of
        // throwing. Such a context, or one holding an empty pointer, is left in place and the
        // former factory stays.
        if (const auto* b = std::any_cast<std::shared_ptr<BuildingData>>(&uicontext->customContex); b && *b) {
            // The factory is copied out before the reset, since b points into the context itself.
            // Dropping the context means it is taken over only once.
            buildingData_ = *b;
            uicontext.reset();
        }
    }
    if (!buildingData_) {
        return;
    }
    RefreshUICommon();
    RefreshSelectUI();
}

// Tests the factory itself because the event handlers call it directly, without passing through
// RefreshContent.
void UISuperFactory::RefreshUICommon() {
    if (!buildingData_) {
        return;
    }
    if (txtTitle) {
        txtTitle->SetText(buildingData_->Name());
    }
    const SuperWeaponMgr& supers = *SuperWeaponMgr::Instance();
    // With 3 units of capacity used out of 10, the format gives the coloured label followed by
    // 3/10. The used part comes from the weapon manager, the limit from the building.
    if (txtStoreCnt) {
        txtStoreCnt->SetText(text::Format(kUsageFormat, Localization::GetText("sp_tips1"),
                                          supers.GetCurProduceCapacity(), buildingData_->GetSuperWeaponCapacity()));
    }
    if (txtEquipCnt) {
        txtEquipCnt->SetText(text::Format(kUsageFormat, Localization::GetText("sp_tips2"), supers.GetCurCarryCapacity(),
                                          buildingData_->GetSuperWeaponCarryCnt()));
    }
    BagMgr& bag = *BagMgr::Instance();
    // Pairs each counter with its resource kind, so a further resource needs only one more row; a
    // text the layout lacks is skipped.
    const struct {
        eng::Text* text;
        EType kind;
    } counters[] = {{txtMetalCnt, EType::TYPE_R1},
                    {txtOilCnt, EType::TYPE_R2},
                    {txtUCnt, EType::TYPE_R5},
                    {txtR6Cnt, EType::TYPE_R6}};
    for (const auto& c : counters) {
        if (c.text) {
            c.text->SetText(Util::NumberShort(bag.GetGoodsCount(c.kind, 0)));
        }
    }
}

// The old page is hidden before the new one is shown, and the shown page is refreshed last, with
// the current factory. An index other than 0 or 1 changes nothing.
void UISuperFactory::RefreshSelectUI() {
    if (selectTabIndex_ == 1) {
        SetShown(goCreate ? &goCreate->GameObject() : nullptr, false);
        SetShown(goEquip ? &goEquip->GameObject() : nullptr, true);
        if (goEquip) {
            goEquip->RefreshContent(buildingData_);
        }
    } else if (selectTabIndex_ == 0) {
        SetShown(goCreate ? &goCreate->GameObject() : nullptr, true);
        SetShown(goEquip ? &goEquip->GameObject() : nullptr, false);
        if (goCreate) {
            goCreate->RefreshContent(buildingData_);
        }
    }
}

// Works on a button alone and touches no dialog state. A missing button is ignored, and a missing
// name only loses its colour change.
void UISuperFactory::RefreshTabUI(eng::SceneObject* btn, bool select) {
    if (!btn) {
        return;
    }
    SetShown(btn->FindChild(kSelect), select);
    SetShown(btn->FindChild(kUnSelect), !select);
    if (eng::SceneObject* name = btn->FindChild(kTabName)) {
        if (auto* t = name->GetComponent<eng::Text>()) {
            t->SetColor(select ? kTabSelected : kTabUnselected);
        }
    }
}

void UISuperFactory::OnClickCreate() { OnClickTab(0); }

void UISuperFactory::OnClickEquip() { OnClickTab(1); }

// The index is stored before RefreshSelectUI, which reads it to pick the page. Pressing the tab
// already chosen refreshes its page again.
void UISuperFactory::OnClickTab(int32_t index) {
    RefreshTabUI(btnCreate, index == 0);
    RefreshTabUI(btnEquip, index == 1);
    selectTabIndex_ = index;
    RefreshSelectUI();
}

// Opens the store on tab index 1, as the production page does for missing resources, but without
// closing this dialog first.
void UISuperFactory::OnClickCharge() {
    DialogContext context;
    context.tabIndex = 1;
    DialogsPort::Current()->OpenUI("UIStore", &context, true);
}

}  // namespace wendle
