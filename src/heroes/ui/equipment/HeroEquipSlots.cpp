// The hero screens' shared equipment slots, exclusive lamps and exclusive click.
#include "heroes/ui/equipment/HeroEquipSlots.h"

#include <string>

#include "app/ports/DialogsPort.h"
#include "engine/scene/Instantiate.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "heroes/equipment/HeroEquipData.h"
#include "heroes/equipment/HeroEquipMgr.h"
#include "heroes/equipment/HeroSpecialEquipData.h"
#include "heroes/ui/equipment/HeroEquipItem.h"
#include "heroes/ui/equipment/UIHeroEquipPartData.h"
#include "ui/framework/CGameUI.h"
#include "ui/framework/UIPopupTips.h"
#include "ui/shared/RedDotCom.h"
#include "ui/shared/WidgetShow.h"
#include "util/game/UtilityScene.h"

namespace wendle {
namespace {

// Finds a holder's numbered equipment slots, keeps them in a map keyed by part, and fills them
// with the pieces a hero wears; the lamp row and the two dialog openings work apart from that map.
// No state lives here: the caller owns the map and the lamp list and hands them in on each call.
// Bind has to come first, since Find and ShowWorn know just the slots it found.
constexpr int32_t kLampsFew = 5;    ///< lamps up to star 4
constexpr int32_t kLampsMany = 10;  ///< lamps from star 5

}  // namespace

HeroEquipSlots::Slots HeroEquipSlots::Bind(eng::SceneObject* holder) {
    Slots slots;
    if (!holder) {
        return slots;
    }
    // Parts count from 1, as in the object names. A slot that is not found leaves a gap in the
    // map, so Find gives null for that part and the others still work.
    for (int32_t n = 1; n <= kParts; ++n) {
        eng::SceneObject* slot = Utility::FindDeepChild(*holder, "goEquip" + std::to_string(n));
        if (!slot) {
            continue;
        }
        auto part = std::make_unique<UIHeroEquipPartData>();
        part->root = slot;
        part->part = n;
        part->equipItem = slot->GetComponentInChildren<HeroEquipItem>(true);
        part->redDotCom = slot->GetComponentInChildren<RedDotCom>(true);
        widget_show::SetShown(part->equipItem.get(), false);
        if (auto* button = slot->GetComponent<eng::Button>()) {
            button->onClick.RemoveAllListeners();
        }
        slots[n] = std::move(part);
    }
    return slots;
}

void HeroEquipSlots::OnRootClick(UIHeroEquipPartData& slot, eng::Delegate<void()> listener) {
    if (auto* button = slot.root ? slot.root->GetComponent<eng::Button>() : nullptr) {
        // Clearing before adding keeps one click from running several listeners when a slot is
        // bound again.
        button->onClick.RemoveAllListeners();
        button->onClick.AddListener(listener);
    }
}

UIHeroEquipPartData* HeroEquipSlots::Find(const Slots& slots, int32_t part) {
    const auto it = slots.find(part);
    return it != slots.end() ? it->second.get() : nullptr;
}

void HeroEquipSlots::ShowWorn(const Slots& slots, int64_t heroId) {
    // The manager's list names worn pieces only, so without this pass a slot whose piece was taken
    // off would go on showing it.
    for (const auto& [n, slot] : slots) {
        slot->Reset();
    }
    for (const auto& piece : HeroEquipMgr::Instance()->GetHeroWearEquip(heroId)) {
        if (UIHeroEquipPartData* slot = piece ? Find(slots, piece->Part()) : nullptr) {
            slot->SetShow(piece);
        }
    }
}

void HeroEquipSlots::ShowLamps(std::vector<eng::Ref<eng::Image>>& lamps, eng::Image* first, int32_t star,
                               CGameUI& dialog) {
    if (!first) {
        return;
    }
    // The layout's own lamp is entry 0 and copies follow it. The caller's list keeps them, so
    // later calls add only what is lacking.
    if (lamps.empty()) {
        lamps.emplace_back(first);
    }
    // Star 4 gives 5 lamps with 4 lit; star 5 gives 10 with 5 lit. Going back to star 4 hides
    // lamps 5 to 9 but keeps them in the list.
    const int32_t count = star < kLampsFew ? kLampsFew : kLampsMany;
    eng::SceneObject* holder = first->GameObject().parent();
    while (static_cast<int32_t>(lamps.size()) < count) {
        eng::SceneObject* copy = eng::Instantiate(first->GameObject(), holder ? &holder->transform() : nullptr);
        if (!copy) {
            // The list did not grow, so going on would repeat the loop without end.
            break;
        }
        lamps.emplace_back(copy->GetComponent<eng::Image>());
    }
    for (size_t i = 0; i < lamps.size(); ++i) {
        eng::Image* img = lamps[i].get();
        const bool used = static_cast<int32_t>(i) < count;
        widget_show::SetShown(img, used);
        if (used && img) {
            dialog.SetSprite(img, static_cast<int32_t>(i) < star ? "ico_level_star_on" : "ico_level_star_off");
        }
    }
}

void HeroEquipSlots::OpenSpecial(const std::shared_ptr<HeroSpecialEquipData>& data) {
    if (!data) {
        return;
    }
    // Level 0 is the state before activation; from level 1 on the dialog opens without asking the
    // manager.
    if (data->Level() == 0 && !HeroEquipMgr::Instance()->CheckHeroSpActive(data->HeroTypeId())) {
        UIPopupTips::ShowLocalized("equip_activate_16");
        return;
    }
    DialogContext ctx;
    ctx.customContex = data;
    DialogsPort::Current()->OpenUI(kEquipSpecial, &ctx, false);
}

void HeroEquipSlots::OpenStrengthen(const std::shared_ptr<HeroData>& hero, int32_t part) {
    DialogContext ctx;
    ctx.customContex = hero;
    ctx.tabIndex = part;
    DialogsPort::Current()->OpenUI(kEquipStrengthen, &ctx, false);
}

}  // namespace wendle
