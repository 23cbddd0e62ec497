// The mini game's hero: moves between the map's bounds, fires volleys upward and takes the bullet upgrades.
#include "battle/minigame/HeroController.h"

#include <algorithm>
#include <cmath>

#include "app/CCoroutineEngine.h"
#include "app/Global.h"
#include "battle/minigame/MiniBattleChooseMgr.h"
#include "battle/minigame/MiniBullet.h"
#include "battle/minigame/MiniGameMgr.h"
#include "battle/minigame/MiniGameSound.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/scene/Instantiate.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"
#include "events/CEventManager.h"
#include "ui/common/GameObjectPool.h"
#include "ui/common/resources/ResourceManager.h"

namespace wendle {
namespace {

// Runs the hero frame by frame: the map manager's gate is asked first, then the hero moves toward
// `targetPosition`, then a timer fires a volley of `baseBulletNum` bullets side by side. Bullets
// come from a pool that a coroutine makes after the first shot, so volleys before that are heard
// but launch nothing. Upgrade events change the volley's size, interval and damage; they meet in
// `bulletData`, which goes to each bullet as it is fired.
constexpr float kUpEffectSeconds = 1.5f;
constexpr float kMoveSeconds = 0.01f;
constexpr float kStopDistance = 0.1f;

}  // namespace

HeroController::~HeroController() = default;

void HeroController::Awake() {
    // Gives the target a value before a bound is chosen: `MoveLeft` and `MoveRight` leave it as it
    // is when no manager matches `_mgrType`.
    targetPosition = transform().position();
    CEventManager::RegEventHandler<EnemyAddCount>(
        this, [this](const EventSender&, const EnemyAddCount& e) { OnChangeEnemyAddCount(e); });
    CEventManager::RegEventHandler<EnemyAddBuff>(
        this, [this](const EventSender&, const EnemyAddBuff& e) { OnChangeEnemyAddBuff(e); });
    if (upEffect) {
        ShowUpEffect();
        MiniGameSound::Play(EVoiceType::UnitOrder, "hero_attack_1", 0.5f);
    }
}

void HeroController::OnDestroy() {
    // The handlers registered in `Awake` capture this hero, so they must go with it; a later event
    // would otherwise call into a destroyed object.
    CEventManager::UnregEventHandler(this);
    // Each fired bullet holds the pool by a shared pointer of its own, so dropping this one would
    // not end the pool; it is disposed explicitly.
    if (_pool) {
        _pool->DisposePool();
    }
}

bool HeroController::Gated() const {
    switch (_mgrType) {
        case 0:
            return false;
        case 1:
            // The instance test comes first, so `Instance()` is asked only when there is a manager
            // to read `IsPlay` from.
            return MiniGameMgr::HasInstance() && MiniGameMgr::Instance()->IsPlay;
        case 2:
            return MiniBattleChooseMgr::HasInstance() && MiniBattleChooseMgr::Instance()->IsPlay;
        default:
            return true;
    }
}

float HeroController::VolleyOffset(int32_t i, int32_t count) const {
    // Index times spacing, shifted back by half the volley's width. At spacing 0.2 a volley of 3
    // gets -0.2, 0 and 0.2, a volley of 2 gets -0.1 and 0.1, and a single bullet gets 0.
    return spacing * static_cast<float>(i) - spacing * static_cast<float>(count - 1) * 0.5f;
}

eng::Vector3 HeroController::MuzzlePosition() const {
    // A template without a muzzle fires from the hero itself rather than from nowhere.
    return bromBulletRoot ? bromBulletRoot->transform().position() : transform().position();
}

void HeroController::Update() {
    // The gate holds the fire timer as well as the movement, so after a pause the interval goes on
    // from where it stopped.
    if (!Gated()) {
        return;
    }
    const float dt = static_cast<float>(eng::Time::deltaTime());
    if (isMoving) {
        eng::Vector3 at = transform().position();
        const eng::Vector3 to = targetPosition - at;
        const float distance = to.Magnitude();
        const float step = speed * dt;
        // Lands exactly on the target when it is no further than one step, instead of passing it.
        // At speed 2.5 and a frame of 0.02 s the step is 0.05, so a target 1 unit away is
        // approached by a twentieth of the way. The test for a zero distance keeps the division
        // valid even if the step is negative.
        at = distance <= step || distance <= 0 ? targetPosition : at + to * (step / distance);
        transform().SetPosition(at);
        if ((targetPosition - at).Magnitude() <= kStopDistance) {
            StopMove();
        }
    }
    fireTime += dt;
    if (fireTime >= fireTimeDis) {
        // Set to zero rather than reduced by the interval: a frame fires one volley at most, and a
        // long frame does not make up for missed ones.
        fireTime = 0;
        // Read after the move above, so the volley leaves from where the hero stands now, and read
        // once, so its bullets share one origin.
        const eng::Vector3 muzzle = MuzzlePosition();
        for (int32_t i = 0; i < baseBulletNum; ++i) {
            FireBullet(muzzle + eng::Vector3(VolleyOffset(i, baseBulletNum), 0, 0));
        }
    }
}

void HeroController::MoveLeft() {
    if (isMoving) {
        return;
    }
    if (_mgrType == 1 && MiniGameMgr::HasInstance()) {
        targetPosition = MiniGameMgr::Instance()->heroRootMin;
    } else if (_mgrType == 2 && MiniBattleChooseMgr::HasInstance()) {
        targetPosition = MiniBattleChooseMgr::Instance()->heroRootMin;
    }
    isMoving = true;
    // The stop is timed as well as tied to arrival, so one call carries the hero a short way and
    // not all the way to the bound; going further takes further calls.
    Invoke(&HeroController::StopMove, kMoveSeconds);
}

void HeroController::MoveRight() {
    if (isMoving) {
        return;
    }
    if (_mgrType == 1 && MiniGameMgr::HasInstance()) {
        targetPosition = MiniGameMgr::Instance()->heroRootMax;
    } else if (_mgrType == 2 && MiniBattleChooseMgr::HasInstance()) {
        targetPosition = MiniBattleChooseMgr::Instance()->heroRootMax;
    }
    isMoving = true;
    Invoke(&HeroController::StopMove, kMoveSeconds);
}

void HeroController::StopMove() {
    if (MiniGameMgr::HasInstance()) {
        if (HeroController* hero = MiniGameMgr::Instance()->heroController()) {
            hero->isMoving = false;
        }
    }
    if (MiniBattleChooseMgr::HasInstance()) {
        if (HeroController* hero = MiniBattleChooseMgr::Instance()->heroController()) {
            hero->isMoving = false;
        }
    }
}

void HeroController::FireBullet(eng::Vector3 pos) {
    // One load per hero: a shot while the template is on its way starts no second load (each completed load
    // would replace the pool and leak the bullets of the one before), and fires nothing.
    if (!loadedBullet_ && !bulletLoading_) {
        if (const std::shared_ptr<CCoroutineEngine>& routines = Global::coroutine()) {
            // Set before the coroutine starts and left set when the load fails, so a missing
            // template is requested and logged once and not at every shot.
            bulletLoading_ = true;
            routines->Execute(Intialize());
        }
    }
    MiniGameSound::Play(EVoiceType::BulletFire, "rifle", 0.2f);
    if (!_pool) {
        return;
    }
    eng::SceneObject* bullet = _pool->Peek();
    if (MiniBullet* b = bullet ? bullet->GetComponent<MiniBullet>() : nullptr) {
        // The bullet gets its own hold on the pool for its way back, and the upgrades as they
        // stand at this shot; bullets already in flight keep what they were given.
        b->ResetBullet(_pool, pos, bulletData);
    }
}

eng::Routine HeroController::Intialize() {
    // The hero can be destroyed while the load is under way, so after each wait this reference is
    // tested before a member is touched.
    const eng::Ref<HeroController> self(this);
    ResLoadHandle load = ResourceManager::LoadAsync<TemplateObject>(std::string(kBulletFolder) + miniBulletName);
    while (!load.IsDone()) {
        co_await eng::NextFrame{};
        if (!self) {
            co_return;
        }
    }
    std::shared_ptr<TemplateObject> loaded = load.ObjectAs<TemplateObject>();
    MiniBullet* bullet = loaded && loaded->root() ? loaded->root()->GetComponent<MiniBullet>() : nullptr;
    if (!bullet) {
        eng::Logger::Write(eng::LogType::Error, "mini game: the bullet template '" + miniBulletName +
                                                    "' did not load or has no bullet, the hero fires nothing");
        co_return;
    }
    // `miniBullet` and the pool below refer to an object inside the template, so the hero takes
    // hold of it first. Moving the pointer does not move the template, and `bullet` stays valid.
    loadedBullet_ = std::move(loaded);
    miniBullet = bullet;
    _pool = std::make_shared<GameObjectPool>(&bullet->GameObject());
    // Bullets live in the hero's map, so they are hidden with it.
    if (eng::Transform* parent = transform().parent()) {
        _pool->UnActiveTransParent = parent;
    }
}

void HeroController::ShowUpEffect() {
    // `upEffect` must be set here; the callers test it first.
    upEffect->SetActive(true);
    Invoke(&HeroController::SetUpEffectFalse, kUpEffectSeconds);
}

void HeroController::OnChangeEnemyAddCount(const EnemyAddCount& e) {
    // Added in 64 bits so that a large `addNum` cannot overflow, then held to the range. With 4
    // bullets and a maximum of 5, adding 3 gives 7 and is held to 5, while adding -6 gives -2 and
    // becomes 1.
    const int64_t wanted = static_cast<int64_t>(baseBulletNum) + e.addNum;
    const int32_t n = static_cast<int32_t>(std::min<int64_t>(std::max<int64_t>(wanted, 1), maxBulletNum));
    baseBulletNum = n;
    // An existing record keeps its damage and interval and changes only its count. A new one needs
    // the template's speed and damage, so before the load only `baseBulletNum` changes.
    if (bulletData) {
        bulletData->fireCount = n;
    } else if (miniBullet) {
        bulletData = BulletData(miniBullet->speed, 1.0f, miniBullet->damage, fireTimeDis, n);
    }
    if (upEffect) {
        ShowUpEffect();
    }
}

void HeroController::OnChangeEnemyAddBuff(const EnemyAddBuff& e) {
    if (!miniBullet) {
        return;
    }
    // The value replaces the interval and is not added to it: 0.3 means a volley every 0.3 s, and
    // 0 keeps the present interval.
    if (e.addAttackSpeed != 0) {
        fireTimeDis = e.addAttackSpeed;
    }
    const int32_t base = miniBullet->damage;
    // Counts from the template's damage, not from the last buff's result, so buffs replace each
    // other: with a base of 1, a buff of 2 gives 3 and a later buff of 4 gives 5, not 7. A
    // negative buff stops at 1.
    const int32_t damage =
        e.addDamage == 0 ? base : static_cast<int32_t>(std::max<int64_t>(static_cast<int64_t>(base) + e.addDamage, 1));
    bulletData = BulletData(miniBullet->speed, 1.0f, damage, fireTimeDis, baseBulletNum);
    if (upEffect) {
        ShowUpEffect();
        MiniGameSound::Play(EVoiceType::UnitOrder, "hero_attack_1", 0.5f);
    }
}

void HeroController::SetUpEffectFalse() {
    // Tested again because this also runs from a timer, by which time the effect object may be
    // gone.
    if (upEffect) {
        upEffect->SetActive(false);
    }
}

void HeroController::UpdateHeroesPositions() {
    if (!bromBulletRoot) {
        bromBulletRoot = GameObject().FindChild("bulletRoot1");
    }
    if (baseBulletNum <= 0 || !bromBulletRoot) {
        return;
    }
    const eng::Vector3 muzzle = bromBulletRoot->transform().position();
    for (int32_t i = 0; i < baseBulletNum; ++i) {
        eng::SceneObject* copy = eng::Instantiate(*bromBulletRoot, &transform());
        if (!copy) {
            continue;
        }
        // Set as a world position from the same offsets as a volley; being children of the hero,
        // the copies then move with it.
        copy->transform().SetPosition(muzzle + eng::Vector3(VolleyOffset(i, baseBulletNum), 0, 0));
        bulletRootList.emplace_back(copy);
    }
}

void HeroController::RemoveBromBulletRoot(eng::SceneObject* trs) {
    if (!trs) {
        return;
    }
    std::erase_if(bulletRootList, [trs](const eng::Ref<eng::SceneObject>& r) { return r.get() == trs; });
    eng::Destroy(trs);
}

}  // namespace wendle
