// The backpack's equipment filter: suit and part options, remembered choices and the matching.
#include "base/dialogs/backpack/UIBackpackSiftEquip.h"

#include <algorithm>
#include <string>

#include "engine/core/GlobalState.h"
#include "engine/ui/Button.h"
#include "engine/ui/Dropdown.h"
#include "engine/ui/UiFields.h"
#include "engine/ui/UiTypeTable.h"
#include "heroes/equipment/HeroEquipData.h"
#include "heroes/equipment/HeroEquipForgeMgr.h"
#include "heroes/equipment/HeroEquipSuitData.h"
#include "ui/common/localization/Localization.h"

namespace wendle {
namespace {

/// The panel's class-wide choices: 0 at start, kept for the run.
struct SiftEquipChoices {
    int32_t suit = 0;
    int32_t pos = 0;
};
// This type is local to the file, so its choices are separate from the card panel's although the
// accessor has the same name.
SiftEquipChoices& Choices() { return eng::Global<SiftEquipChoices>(); }

template <class T, class R>
eng::UiField Ref(const char* name, const char* type, eng::Ref<R> T::*member) {
    return eng::fields::ComponentRef<T, R>(
        name, type, [member](const T& t) { return (t.*member).get(); }, [member](T& t, R* r) { t.*member = r; });
}

void RegisterType(eng::UiTypeTable& table) {
    using E = UIBackpackSiftEquip;
    table.Register<E>("UIBackpackSiftEquip", {Ref<E, eng::Button>("_btnConfirmSift", "Button", &E::_btnConfirmSift),
                                              Ref<E, eng::Dropdown>("_suitDropdown", "Dropdown", &E::_suitDropdown),
                                              Ref<E, eng::Dropdown>("_posDropdown", "Dropdown", &E::_posDropdown)});
}

// The registration function is handed over while this constant is initialised; its value is not
// read.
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

// The change listener does not run here. The handlers of this panel only store the value, so
// nothing has to be called in its place.
void ShowWithoutNotify(eng::Dropdown* d, int32_t v) {
    if (d) {
        d->SetValueWithoutNotify(v);
    }
}

}  // namespace

int32_t& UIBackpackSiftEquip::suitChioceIdx() { return Choices().suit; }
int32_t& UIBackpackSiftEquip::posChioceIdx() { return Choices().pos; }

void UIBackpackSiftEquip::OnAwake() {
    // Either drop-down may be missing from the layout; its listener is then skipped and the
    // remembered choice still applies.
    if (eng::Dropdown* d = _suitDropdown.get()) {
        d->onValueChanged.RemoveAllListeners();
        d->onValueChanged.AddListener([this](int v) { OnSuitChange(v); });
    }
    if (eng::Dropdown* d = _posDropdown.get()) {
        d->onValueChanged.RemoveAllListeners();
        d->onValueChanged.AddListener([this](int v) { OnPosChange(v); });
    }
}

void UIBackpackSiftEquip::OnShow() {
    InitSuitOptions();
    InitPosOptions();
}

void UIBackpackSiftEquip::InitSuitOptions() {
    HeroEquipForgeMgr* forge = HeroEquipForgeMgr::Instance();
    // Fetched again at each opening, so positions refer to the current list. Without the manager
    // it is empty and "all" is the only option.
    _allSuitMap = forge ? forge->GetSuitMap() : std::vector<int32_t>{};
    std::vector<std::string> texts{Localization::GetText("btn_all")};
    for (int32_t id : _allSuitMap) {
        // The manager cannot be null inside the loop, since the list is empty without it.
        const auto suit = forge->GetSuitCfg(id);
        // A suit without a config still adds a blank option. Skipping it would shift the later
        // ones and break the rule that option n stands for _allSuitMap[n - 1].
        texts.push_back(suit ? suit->Name() : std::string());
    }
    SetOptions(_suitDropdown.get(), texts);
    ShowWithoutNotify(_suitDropdown.get(), suitChioceIdx());
}

void UIBackpackSiftEquip::InitPosOptions() {
    std::vector<std::string> texts{Localization::GetText("btn_all")};
    // The keys end in 30 to 33 and land on options 1 to 4, so the option index is the part number:
    // option 3 shows key 32 and matches Part() 3.
    for (int32_t i = 0; i <= 3; ++i) {
        texts.push_back(Localization::GetText("hero_equip_text_3" + std::to_string(i)));
    }
    SetOptions(_posDropdown.get(), texts);
    ShowWithoutNotify(_posDropdown.get(), posChioceIdx());
}

void UIBackpackSiftEquip::OnSuitChange(int32_t v) { suitChioceIdx() = v; }
void UIBackpackSiftEquip::OnPosChange(int32_t v) { posChioceIdx() = v; }

// A given list goes straight to the event. With null, both choices at 0 send the whole tab in its
// order; otherwise the matching entries are sorted and sent.
void UIBackpackSiftEquip::OnClickSift(const BackpackEntries* siftData) {
    if (siftData) {
        UIBackpackSiftBase::OnClickSift(siftData);
        return;
    }
    const int32_t suitIdx = suitChioceIdx();
    const int32_t part = posChioceIdx();
    if (suitIdx == 0 && part == 0) {
        UIBackpackSiftBase::OnClickSift(&_bagItemData);
        return;
    }
    _siftData.clear();
    BackpackEntries result;
    if (suitIdx > 0) {
        // A remembered suit beyond the current suit list is held to its last suit; with no
        // suits at all nothing matches.
        if (!_allSuitMap.empty()) {
            // Option 1 is index 0. With 5 suits, a remembered 8 gives min(7, 4) = 4, the last
            // suit; the stored choice itself is not changed. The list must not be empty, or size()
            // - 1 would wrap.
            const size_t at = std::min(static_cast<size_t>(suitIdx - 1), _allSuitMap.size() - 1);
            const int32_t suit = _allSuitMap[at];
            for (const std::shared_ptr<UIBackpackRowItemData>& e : _bagItemData) {
                // The suit must match in this branch, while part 0 accepts every part.
                if (e && e->equipData && e->equipData->Suit() == suit && (part == 0 || e->equipData->Part() == part)) {
                    result.push_back(e);
                }
            }
        }
    } else {
        // Only a part is chosen here, because both choices at 0 have returned above.
        for (const std::shared_ptr<UIBackpackRowItemData>& e : _bagItemData) {
            if (e && e->equipData && e->equipData->Part() == part) {
                result.push_back(e);
            }
        }
    }
    // With no match, _siftData stays empty from the clear above and the event carries an empty
    // list.
    if (!result.empty()) {
        _siftData = std::move(result);
        SortBackpackEquips(_siftData);
    }
    UIBackpackSiftBase::OnClickSift(nullptr);
}

}  // namespace wendle
