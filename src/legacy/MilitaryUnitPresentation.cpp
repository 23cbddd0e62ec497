// MilitaryUnit: what its presentation shows and is hit by: the hit test on the current frame, the muzzle point,
// the selection marker and the sprites set up on attaching.
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "config/legacy/Config.h"
#include "config/legacy/GamePropFormatError.h"
#include "config/legacy/Item.gen.h"
#include "engine/core/Log.h"
#include "engine/math/Rect.h"
#include "legacy/CommonUtil.h"
#include "legacy/EntityManager.h"
#include "legacy/EntityPerformerCtrl.h"
#include "legacy/Game.h"
#include "legacy/Hero.h"
#include "legacy/MilitaryUnit.h"
#include "legacy/UnitTypeSets.h"

namespace wendle::legacy {

namespace {

using unit_types::InRanges;

}  // namespace

bool MilitaryUnit::HitTest(eng::Vector2 point) const {
    if (!Performer || !Performer->ModelInited) {
        return false;
    }
    const eng::Rect frame = Performer->GetCurrentFrameRect();
    const eng::Vector2 hit = GetHitPosition();
    // Share of the frame on the lower side of the hit point: half for a flying unit, which centres
    // the box, a quarter for one on the ground. A frame 80 high then reaches from hit.y - 20 to
    // hit.y + 60.
    const float lift = ItemConfig && ItemConfig->air >= 1 ? 0.5f : 0.25f;
    const eng::Rect box(hit.x - frame.width / 2, hit.y - frame.height * lift, frame.width, frame.height);
    return box.Contains(point);
}

eng::Vector2 MilitaryUnit::GetShootPosition() {
    if (ItemConfig && ItemConfig->air >= 1) {
        return {X, Y + 150};
    }
    if (!m_pShootStartPos) {
        try {
            m_pShootStartPos = Config::GetUnitShootPosition(Type);
        } catch (const GamePropError& e) {
            eng::Logger::Write(eng::LogType::Warning, std::string("MilitaryUnit: no muzzle offsets: ") + e.what());
            // The empty list counts as loaded, so a failed read is neither repeated nor logged
            // again at the next call; the facing then has no entry and the row's shoot point is
            // used.
            m_pShootStartPos.emplace();
        }
    }
    const int32_t d = ShootAngle;
    if (d >= 0 && static_cast<size_t>(d) < m_pShootStartPos->size()) {
        const eng::Vector2 offset = (*m_pShootStartPos)[static_cast<size_t>(d)];
        const std::shared_ptr<STATE_DATA> state = GetStateConfig();
        const auto stateX = static_cast<float>(state ? state->nOffsetX : 0);
        const auto stateY = static_cast<float>(state ? state->nOffsetY : 0);
        // Both offsets are subtracted in y, where a larger Y is higher up: an offset of (10, -40)
        // with no state offset puts the muzzle at X + 10, Y + 40.
        return {X + offset.x + stateX, Y - offset.y - stateY};
    }
    const auto shootX = static_cast<float>(ItemConfig ? ItemConfig->shootX : 0);
    const auto shootY = static_cast<float>(ItemConfig ? ItemConfig->shootY : 0);
    return {X + shootX, Y - shootY};
}

void MilitaryUnit::SetSelected(bool selected) {
    const EntityManager* manager = Game::EntityMgr();
    // Deselecting passes even while selection is blocked, so a marker can still be taken away.
    if (selected && manager != nullptr && manager->IsSelectBlocked()) {
        return;
    }
    if (selected && Performer) {
        const bool large = ItemConfig && ItemConfig->selectedRange > 64;
        Performer->CreateSelectLayer(large ? "selected_128.png" : "select_64.png");
    }
    bSelected = selected;
    if (Performer) {
        Performer->SetSelectLayerVisible(selected);
    }
}

void MilitaryUnit::Attach() {
    if (IsAttached) {
        return;
    }
    Unit::Attach();
    if (Performer && ItemConfig) {
        // Turns the facing into a frame of the loop: an Angle of -90 leaves 45 degrees, which with
        // a loopLength of 16 is frame 2.
        Performer->SetCurrentFrame(static_cast<int>(CommonUtil::NormalizeAngle(-45 - Angle) *
                                                    static_cast<float>(ItemConfig->loopLength) / 360));
        int32_t child = 0;
        if (InRanges(Type, {{302, 309}, {330, 338}, {372, 376}, {381, 385}})) {
            child = 503;
        } else if (InRanges(Type, {{310, 321}, {328, 328}, {339, 346}, {377, 378}, {386, 387}})) {
            child = 504;
        }
        // 0 means a type outside both lists, which gets no shadow sprite; neither does one for
        // which GetItem() answers null.
        if (child != 0) {
            if (const std::shared_ptr<Item> row = Config::GetItem(child)) {
                Performer->AddChildSprite(*row);
            }
        }
    }
    if (auto* hero = dynamic_cast<Hero*>(this)) {
        // A hero may lack either skill, hence the null test. The skills are told after
        // Unit::Attach() and the sprite work above, so they find both done.
        for (ISkill* skill : {hero->m_pSkill.get(), hero->m_pSkill2.get()}) {
            if (skill != nullptr) {
                skill->OnUnitEnter();
            }
        }
    }
}

void MilitaryUnit::Detach() {
    if (!IsAttached) {
        return;
    }
    Unit::Detach();
    if (auto* hero = dynamic_cast<Hero*>(this)) {
        // Told after Unit::Detach(), so OnUnitExit() runs when the base has already taken the unit
        // down.
        for (ISkill* skill : {hero->m_pSkill.get(), hero->m_pSkill2.get()}) {
            if (skill != nullptr) {
                skill->OnUnitExit();
            }
        }
    }
}

}  // namespace wendle::legacy
