// The backpack's hero-card filter: slot-group, kind and quality options, remembered choices and
// the matching.
#include "base/dialogs/backpack/UIBackpackSiftCard.h"

#include <algorithm>
#include <string>

#include "engine/core/GlobalState.h"
#include "engine/ui/Button.h"
#include "engine/ui/Dropdown.h"
#include "engine/ui/UiFields.h"
#include "engine/ui/UiTypeTable.h"
#include "heroes/HeroCardData.h"
#include "ui/common/localization/Localization.h"
#include "ui/common/Util.h"
#include "ui/shared/WidgetShow.h"

namespace wendle {
namespace {

using widget_show::SetShown;

/// The panel's class-wide choices: 0 at start, kept for the run (a reset of the global state
/// starts them again).
struct SiftCardChoices {
    int32_t pos = 0;
    int32_t card = 0;
    int32_t quality = 0;
};
// The static accessors below return references into this one object, so assigning through them is
// what stores a choice.
SiftCardChoices& Choices() { return eng::Global<SiftCardChoices>(); }

template <class T, class R>
eng::UiField Ref(const char* name, const char* type, eng::Ref<R> T::*member) {
    return eng::fields::ComponentRef<T, R>(
        name, type, [member](const T& t) { return (t.*member).get(); }, [member](T& t, R* r) { t.*member = r; });
}

void RegisterType(eng::UiTypeTable& table) {
    using C = UIBackpackSiftCard;
    table.Register<C>("UIBackpackSiftCard",
                      {Ref<C, eng::Button>("_btnConfirmSift", "Button", &C::_btnConfirmSift),
                       Ref<C, eng::Dropdown>("_posDropdown", "Dropdown", &C::_posDropdown),
                       Ref<C, eng::Dropdown>("_cardDropdown", "Dropdown", &C::_cardDropdown),
                       Ref<C, eng::Dropdown>("_qualityDropdown", "Dropdown", &C::_qualityDropdown)});
}

// The initialiser runs during static initialisation and hands over the registration function;
// nothing reads the flag, hence the attribute.
[[maybe_unused]] const bool kShipped = [] {
    eng::UiTypeTable::Ship(&RegisterType);
    return true;
}();

/// Replaces a drop-down's options.
void SetOptions(eng::Dropdown* d, const std::vector<std::string>& texts) {
    if (d) {
        d->ClearOptions();
        d->AddOptions(texts);
    }
}

// Sets the shown value without running the change listener, so a caller that needs the handler's
// effects calls the handler itself.
void ShowWithoutNotify(eng::Dropdown* d, int32_t v) {
    if (d) {
        d->SetValueWithoutNotify(v);
    }
}

}  // namespace

int32_t& UIBackpackSiftCard::posChioceIdx() { return Choices().pos; }
int32_t& UIBackpackSiftCard::cardChioceIdx() { return Choices().card; }
int32_t& UIBackpackSiftCard::qualityChioceIdx() { return Choices().quality; }

void UIBackpackSiftCard::OnAwake() {
    if (eng::Dropdown* d = _posDropdown.get()) {
        // Listeners already on the drop-down are dropped first, so a change reaches this handler
        // once.
        d->onValueChanged.RemoveAllListeners();
        d->onValueChanged.AddListener([this](int v) { OnPosChange(v); });
    }
    if (eng::Dropdown* d = _cardDropdown.get()) {
        d->onValueChanged.RemoveAllListeners();
        d->onValueChanged.AddListener([this](int v) { OnCardChange(v); });
    }
    if (eng::Dropdown* d = _qualityDropdown.get()) {
        d->onValueChanged.RemoveAllListeners();
        d->onValueChanged.AddListener([this](int v) { OnQualityChange(v); });
    }
}

// Both dependent drop-downs start hidden, and InitPosOptions shows them again when the remembered
// group is not 0. Hiding them after it would undo that.
void UIBackpackSiftCard::OnShow() {
    SetShown(_cardDropdown.get(), false);
    SetShown(_qualityDropdown.get(), false);
    InitPosOptions();
    InitQualityOptions();
}

void UIBackpackSiftCard::InitPosOptions() {
    // "All" takes option 0, so the option index is the group number itself: option 2 shows
    // posName[1] and matches cards whose Group() is 2.
    std::vector<std::string> texts{Localization::GetText("btn_all")};
    for (const char* key : posName) {
        texts.push_back(Localization::GetText(key));
    }
    SetOptions(_posDropdown.get(), texts);
    ShowWithoutNotify(_posDropdown.get(), posChioceIdx());
    // The value was set silently, so the handler is run by hand to fill the kind list and settle
    // which drop-downs show.
    OnPosChange(posChioceIdx());
}

void UIBackpackSiftCard::OnPosChange(int32_t v) {
    // This comes before InitCardOptions, which ends in OnCardChange and shows the quality
    // drop-down again; for group 0 it stays hidden.
    SetShown(_qualityDropdown.get(), false);
    // Stored before the kinds are listed, because InitCardOptions reads the group from here.
    posChioceIdx() = v;
    if (v > 0) {
        InitCardOptions();
    }
    SetShown(_cardDropdown.get(), v != 0);
}

void UIBackpackSiftCard::InitCardOptions() {
    _allCfgMap.clear();
    _siftCardData.clear();
    for (const std::shared_ptr<UIBackpackRowItemData>& e : _bagItemData) {
        if (!e || !e->cardData || e->cardData->Group() != posChioceIdx()) {
            continue;
        }
        _siftCardData.push_back(e);
        const int32_t cfg = e->cardData->CfgID();
        // Each kind is listed once however many cards have it: config ids 7, 5, 7 end as 5, 7
        // after the sort.
        if (std::find(_allCfgMap.begin(), _allCfgMap.end(), cfg) == _allCfgMap.end()) {
            _allCfgMap.push_back(cfg);
        }
    }
    // Sorting has to precede the texts, since a drop-down position is used as an index into this
    // list. There is no "all" option here, so position 0 is the first kind.
    std::sort(_allCfgMap.begin(), _allCfgMap.end());
    std::vector<std::string> texts;
    for (int32_t id : _allCfgMap) {
        texts.push_back(Localization::GetText("heroweaponname_" + std::to_string(id)));
    }
    SetOptions(_cardDropdown.get(), texts);
    // A remembered kind beyond this group's list is held to its last kind, so the drop-down
    // shows the kind a confirm would match; an empty list keeps 0 and matches nothing.
    if (!_allCfgMap.empty()) {
        // For example, a remembered position 4 in a group with 3 kinds becomes 2. The clamped
        // value is written back, so the earlier position is forgotten.
        cardChioceIdx() = std::clamp<int32_t>(cardChioceIdx(), 0, static_cast<int32_t>(_allCfgMap.size()) - 1);
    }
    ShowWithoutNotify(_cardDropdown.get(), cardChioceIdx());
    OnCardChange(cardChioceIdx());
}

void UIBackpackSiftCard::OnCardChange(int32_t v) {
    SetShown(_qualityDropdown.get(), true);
    cardChioceIdx() = v;
}

void UIBackpackSiftCard::InitQualityOptions() {
    std::vector<std::string> texts{Localization::GetText("btn_all")};
    // With "all" at 0, the option index equals the quality, which lets OnClickSift compare the two
    // directly.
    for (int32_t q = 1; q <= 4; ++q) {
        texts.push_back(Util::QualityColorString(q));
    }
    SetOptions(_qualityDropdown.get(), texts);
    if (eng::Dropdown* d = _qualityDropdown.get()) {
        d->SetValue(qualityChioceIdx());
    }
}

void UIBackpackSiftCard::OnQualityChange(int32_t v) { qualityChioceIdx() = v; }

// A list passed in is sent as it is. With null the choices decide: group 0 sends the tab's whole
// list, otherwise kind and quality are matched within the group's entries.
void UIBackpackSiftCard::OnClickSift(const BackpackEntries* siftData) {
    if (siftData) {
        UIBackpackSiftBase::OnClickSift(siftData);
        return;
    }
    // The kind and quality drop-downs are hidden for group 0, so their remembered values are
    // ignored and the entries keep the order they were handed in.
    if (posChioceIdx() == 0) {
        UIBackpackSiftBase::OnClickSift(&_bagItemData);
        return;
    }
    _siftData.clear();
    const int32_t idx = cardChioceIdx();
    // No kind in the group, or a position outside its list: nothing matches.
    if (idx >= 0 && static_cast<size_t>(idx) < _allCfgMap.size()) {
        const int32_t cfg = _allCfgMap[static_cast<size_t>(idx)];
        for (const std::shared_ptr<UIBackpackRowItemData>& e : _siftCardData) {
            // No null checks are needed, because InitCardOptions puts only entries with a card
            // into this list.
            if (e->cardData->CfgID() != cfg) {
                continue;
            }
            // Quality 0 lets every card of the kind through.
            if (qualityChioceIdx() > 0 && e->cardData->Quality() != qualityChioceIdx()) {
                continue;
            }
            _siftData.push_back(e);
        }
        SortBackpackCards(_siftData);
    }
    // Null makes the base send the result just built. The event is fired for an empty result too,
    // so listeners learn that nothing matched.
    UIBackpackSiftBase::OnClickSift(nullptr);
}

}  // namespace wendle
