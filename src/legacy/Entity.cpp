// Entity: reading and exporting the record, hit points of the level, attackers and the neutral base operations.
#include "legacy/Entity.h"

#include <algorithm>
#include <cmath>

#include "config/legacy/Config.h"
#include "config/legacy/Data.h"
#include "engine/math/FloatMath.h"
#include "legacy/EntityManager.h"
#include "legacy/EntityPerformerCtrl.h"
#include "legacy/MilitaryUnit.h"
#include "legacy/SkillStatus.h"

namespace wendle::legacy {
namespace {

// The record's "h" as the entity keeps it: -1 is no hit points left, 0 or below is full.
int32_t HPOfRecord(int32_t h) {
    if (h == -1) {
        return 0;
    }
    return h <= 0 ? Entity::kFullHP : h;
}

}  // namespace

// The controller exists from construction on and points back to this entity, so later steps can
// use Performer before any model is set up.
Entity::Entity() : Performer(std::make_shared<EntityPerformerCtrl>()) { Performer->Entity = this; }
Entity::~Entity() = default;

bool Entity::HitTest(eng::Vector2 point) const {
    (void)point;
    return false;
}

void Entity::Reorder(int32_t nZOrder) {
    // Heroes keep their order; the others are drawn lower in front, a dead one at the back.
    if (!Performer || Type > 5999) {
        return;
    }
    int32_t order = nZOrder;
    // HP has to be resolved by SetProps before this call: kFullHP is -2 and would count here as no
    // hit points.
    if (HP < 1) {
        order = 0;
    } else if (nZOrder < 1) {
        const float sizeY = ItemConfig ? static_cast<float>(ItemConfig->sizeY) : 0.0f;
        // A smaller y gives a higher order. At y 100 with a sizeY of 40 the order is BASE_Z_ORDER
        // - 80.
        order = eng::TruncToInt(static_cast<float>(Constants::BASE_Z_ORDER) - Performer->Position.y + sizeY * 0.5f);
    }
    Performer->SetSortingOrder(order);
}

void Entity::Initialize() {
    // Hit points come first, so that an override of GetState, asked while attaching, sees a
    // resolved HP instead of kFullHP.
    SetProps();
    Attach();
}

std::string Entity::GetState() const { return std::string(Constants::DISPLAY_STATE_NORMAL); }

void Entity::Attach() {
    if (!IsAttached) {
        InitPerformer();
        IsAttached = true;
    }
}

void Entity::ExportData(ENTITY_DATA& data) const {
    data.id = static_cast<int32_t>(Id);
    data.t = Type;
    data.x = eng::TruncToInt(X);
    data.y = eng::TruncToInt(Y);
    // Level 1 can be left out because PreInitialize starts from 1 and changes it only for an "l"
    // of at least 1.
    if (Level > 1) {
        data.l = Level;
    }
    if (HP < HPMax) {
        data.h = HP;
    }
}

void Entity::Detach() {
    IsAttached = false;
    // Uninit runs only on a model that was set up, so a repeated Detach does nothing more.
    // Clearing IsAttached lets a later Attach build the presentation again.
    if (Performer && Performer->ModelInited) {
        Performer->Uninit();
    }
}

float Entity::GetAddition(ADDITION_TYPE type) const {
    (void)type;
    return 0;
}

void Entity::SetProps() {
    // A full entity stays full when its maximum changes.
    if (HP == HPMax && HPMax >= 1) {
        HP = kFullHP;
    }
    const int32_t base = ItemConfig ? ItemConfig->Get("hp", Level - 1) : 0;
    const float bonus = std::max(0.0f, GetAddition(ADDITION_TYPE::ADDITION_HP)) + 1.0f;
    // Rounded up: a base of 101 with a bonus of 0.25 is 126.25 and gives 127. A negative addition
    // counts as none, so the maximum never drops below the row's value.
    HPMax = eng::TruncToInt(std::ceil(static_cast<double>(bonus * static_cast<float>(base))));
    if (HP == kFullHP || HP > HPMax) {
        HP = HPMax;
    }
}

int32_t Entity::Damaged(int32_t damage, Entity* attacker, bool isSplash, bool isRebound, int32_t skillId) {
    (void)damage;
    (void)attacker;
    (void)isSplash;
    (void)isRebound;
    (void)skillId;
    return 0;
}

void Entity::SetPosition(int32_t displayX, int32_t displayY) {
    X = static_cast<float>(displayX);
    Y = static_cast<float>(displayY);
    Position = {X, Y};
    if (Performer) {
        Performer->SetPosition(X, Y);
    }
}

void Entity::MovePerformer(eng::Vector2 point) {
    if (Performer && Performer->ModelInited && Performer->IsVisible) {
        Performer->SetPosition(point);
    }
}

void Entity::Tick(float time) {
    // The interval life-modify status damages the entity once a second by its summed strength.
    (void)time;
    constexpr auto kLife = HV_SKILL_STATUS_TYPE::HV_SKILL_STATUS_INTERVAL_LIFE_MODIFY;
    constexpr auto kAny = HV_STATUS_SOURCE_TYPE::HV_STATUS_SOURCE_TYPE_NORMAL;
    // `time` is not used, so the rate of the damage depends on this being called once a second. No
    // attacker is passed, so every override of Damaged must accept null.
    if (SkillStatus::CheckStatus(kLife, this, 0, kAny)) {
        Damaged(static_cast<int32_t>(SkillStatus::CheckAmount(kLife, this, kAny)), nullptr, false, false, 1);
    }
}

int32_t Entity::CatchUp(int32_t time) {
    (void)time;
    return 0;
}

void Entity::Update(int32_t identity) { (void)identity; }

eng::Vector2 Entity::GetHitPosition() const {
    // Only a flying unit is aimed at above its position; the cast lets callers ask through the
    // base class without knowing the kind.
    if (const auto* unit = dynamic_cast<const MilitaryUnit*>(this)) {
        if (unit->ItemConfig && unit->ItemConfig->air >= 1) {
            return {Position.x, Position.y + static_cast<float>(Constants::AIR_HEIGHT)};
        }
    }
    return Position;
}

void Entity::OnSetStatus(int32_t type) { (void)type; }

void Entity::OnUnSetStatus(int32_t type) { (void)type; }

void Entity::PreInitialize(const Data* data) {
    // An empty dictionary stands in for a null record, so the reads below need no null checks.
    const Data empty(DATA_TYPE::Type_Dictionary);
    const Data& record = data ? *data : empty;
    Level = 1;
    Id = record.getUInteger("id");
    Type = record.getInteger("t");
    ItemConfig = Type >= 1 ? Config::GetItem(Type) : nullptr;
    if (ItemConfig) {
        MaxLevel = static_cast<int32_t>(std::min<size_t>(ItemConfig->costsList.size(), INT32_MAX));
    }
    X = static_cast<float>(record.getInteger("x"));
    Y = static_cast<float>(record.getInteger("y"));
    Position = {X, Y};
    const int32_t l = record.getInteger("l");
    if (l >= 1) {
        // MaxLevel has to be set from the row before this point. An "l" of 12 with 10 cost entries
        // gives level 10; heroes are held to their own cap instead.
        const int32_t cap = EntityManager::IsHero(Type) ? Constants::HERO_MAX_LEVEL : MaxLevel;
        Level = std::min(l, cap);
    }
    const Data* helpUsers = record.getItem("helpusers");
    // The copy belongs to the entity, so the help users stay valid after the record is gone.
    HelpUsers = helpUsers ? helpUsers->clone() : nullptr;
    CanHelp = record.getInteger("help") != 1;
    HP = HPOfRecord(record.getInteger("h"));
    if (ItemConfig && ItemConfig->category == Constants::CATEGORY_BUILDING) {
        // Only the display position moves: with y 100 and a sizeY of 40, Position.y is 80 while Y
        // stays 100. ExportData writes Y, so the shift does not add up over saving and loading.
        Position.y += -0.5f * static_cast<float>(ItemConfig->sizeY);
    }
}

void Entity::InitPerformer() {
    if (!Performer || Performer->ModelInited) {
        return;
    }
    // The state the presentation starts in; the performer stands at m_ptPrevious, or at (X, Y) without one.
    m_sPreviousState = GetState();
    const std::shared_ptr<STATE_DATA> state = ItemConfig ? ItemConfig->getState(m_sPreviousState) : nullptr;
    Performer->InitModel(ItemConfig.get(), state.get());
    // One differing coordinate is enough to make m_ptPrevious a real position; only the exact pair
    // kNoPrevious means none.
    if (m_ptPrevious.x != kNoPrevious.x || m_ptPrevious.y != kNoPrevious.y) {
        Performer->SetPosition(m_ptPrevious);
    } else {
        Performer->SetPosition(X, Y);
    }
}

std::shared_ptr<STATE_DATA> Entity::GetStateConfig() const {
    return ItemConfig ? ItemConfig->getState(GetState()) : nullptr;
}

void Entity::AddAttacker(uint32_t attackerId) {
    if (!m_dictAttackers.Contains(attackerId)) {
        // The count is read before the insertion, because the line below already adds the key. The
        // first attacker gets 0, the second 1.
        const int32_t index = GetAttackerCount();
        m_dictAttackers[attackerId] = index;
    }
}

void Entity::RemoveAttacker(uint32_t attackerId) { m_dictAttackers.Remove(attackerId); }

int32_t Entity::GetAttackerIndex(uint32_t attackerId) const {
    const int32_t* index = m_dictAttackers.Find(attackerId);
    // 0 is also the index of the first attacker, so this answer alone does not tell whether the
    // attacker is registered.
    return index ? *index : 0;
}

}  // namespace wendle::legacy
