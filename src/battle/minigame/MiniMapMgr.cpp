// What both mini-game maps' managers share: the map made once from its template, entering and leaving it, the
// hero templates and the hero they place.
#include "battle/minigame/MiniMapMgr.h"

#include <string>

#include "app/CCoroutineEngine.h"
#include "app/Global.h"
#include "app/HallState.h"
#include "battle/minigame/HeroController.h"
#include "battle/minigame/MiniBattleChooseMgr.h"
#include "battle/minigame/MiniGameMgr.h"
#include "battle/minigame/MiniGameSound.h"
#include "battle/minigame/MiniGameTypes.h"
#include "engine/core/Log.h"
#include "engine/scene/Instantiate.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"
#include "engine/ui/UiTypeTable.h"
#include "events/catalog/CEvent.h"
#include "events/CEventManager.h"
#include "ui/common/resources/ResourceManager.h"

namespace wendle {
namespace {

// Makes a mini-game map once, then shows and hides it and places the hero in it. `InitMap` creates
// the root and starts two coroutines, one for the map and one for the hero templates, and
// `EnterMap` refuses entry until loading is done. Entering shows the map, reads its markers, runs
// the derived manager's own step and spawns hero 1. `SpawnHero` also swaps heroes, carrying place
// and upgrades over in `pos` and `bulletData`. The derived manager `T` supplies the paths and
// marker names.
[[maybe_unused]] const bool kShipped = [] {
    // Runs as the constant is initialised, without a call from elsewhere; the value itself is not
    // read, hence the attribute.
    eng::UiTypeTable::Ship(&MiniGameTypes::Register);
    return true;
}();

/// The loaded template, or none when the asset is no scene-object template.
std::shared_ptr<TemplateObject> Loaded(const ResLoadHandle& load) {
    std::shared_ptr<TemplateObject> t = load.ObjectAs<TemplateObject>();
    // A template without a root counts as not loaded, so callers can use `root()` after one null
    // test.
    return t && t->root() ? t : nullptr;
}

/// The world position of the active object `name`, or `fallback` (logged) without one.
eng::Vector3 MarkerPosition(const char* name, eng::Vector3 fallback) {
    if (eng::SceneObject* marker = eng::SceneObject::Find(name)) {
        return marker->transform().position();
    }
    eng::Logger::Write(eng::LogType::Warning, std::string("mini game: the map has no '") + name + "'");
    return fallback;
}

}  // namespace

template <class T>
MiniMapMgr<T>::~MiniMapMgr() = default;

template <class T>
void MiniMapMgr<T>::InitMap() {
    // `LoadMap` sets this flag and leaves it set when it ends, so a repeated call makes no second
    // root, even after loading.
    if (isLoadingMap) {
        return;
    }
    eng::Scene* scene = eng::Scene::Current();
    const std::shared_ptr<CCoroutineEngine>& routines = Global::coroutine();
    if (!scene || !routines) {
        eng::Logger::Write(eng::LogType::Error, "mini game: no scene or routine engine, the map is not made");
        return;
    }
    mapRoot = scene->CreateObject(T::kRootName);
    // The map stays for the process, hidden between visits, as the manager does.
    mapRoot->DontDestroyOnLoad();
    // The two loads run side by side and either may finish first, so each sets a flag of its own.
    routines->Execute(LoadMap());
    routines->Execute(LoadHeroes());
}

template <class T>
eng::Routine MiniMapMgr<T>::LoadMap() {
    isLoadingMap = true;
    const eng::Ref<T> self(static_cast<T*>(this));
    ResLoadHandle load = ResourceManager::LoadAsync<TemplateObject>(T::kMapPath);
    while (!load.IsDone()) {
        co_await eng::NextFrame{};
        if (!self) {
            co_return;
        }
    }
    std::shared_ptr<TemplateObject> map = Loaded(load);
    // The root is tested again because it may have gone while the load was under way.
    if (!map || !mapRoot) {
        eng::Logger::Write(eng::LogType::Error,
                           std::string("mini game: the map template '") + T::kMapPath + "' did not load");
        co_return;
    }
    eng::Instantiate(*map->root(), &mapRoot->transform());
    mapRoot->SetActive(false);
    // Set last, when the map is in place and hidden, so the flag never announces a map that is
    // still being made.
    mapLoaded_ = true;
}

template <class T>
eng::Routine MiniMapMgr<T>::LoadHeroes() {
    const eng::Ref<T> self(static_cast<T*>(this));
    // Pointers to the three members let one loop fill them in order. They point into this manager,
    // so they are used only after `self` has been tested.
    std::shared_ptr<TemplateObject>* slots[3] = {&heroPrefab1, &heroPrefab2, &heroPrefab3};
    for (int i = 0; i < 3; ++i) {
        ResLoadHandle load = ResourceManager::LoadAsync<TemplateObject>(T::kHeroPaths[i]);
        while (!load.IsDone()) {
            co_await eng::NextFrame{};
            if (!self) {
                co_return;
            }
        }
        *slots[i] = Loaded(load);
        if (!*slots[i]) {
            eng::Logger::Write(eng::LogType::Error,
                               std::string("mini game: the hero template '") + T::kHeroPaths[i] + "' did not load");
        }
    }
    // Set even when a template failed, since it marks the end of the attempts; `SpawnHero` tests
    // the slot and logs a hero it cannot make.
    heroesLoaded_ = true;
}

template <class T>
void MiniMapMgr<T>::EnterMap(bool isEnter) {
    if (!mapRoot) {
        return;
    }
    if (isEnter) {
        // Entering before the templates have arrived would show an empty map without a hero, so it is refused.
        if (!IsLoaded()) {
            eng::Logger::Write(eng::LogType::Warning, "mini game: the map is still loading, entry refused");
            return;
        }
        mapRoot->SetActive(true);
        // Both objects are kept in members because `Find` sees active objects only: once hidden
        // they could not be found again for showing on the way out.
        UI = eng::SceneObject::Find("UI");
        SceneObject = eng::SceneObject::Find("SceneObject");
        if (UI) {
            UI->SetActive(false);
        }
        if (SceneObject) {
            SceneObject->SetActive(false);
        }
        if (HallState* hall = HallState::Instance()) {
            hall->CurState = EMainState::MiniBattle;
        }
        // Read after the map is shown, as the markers must be active to be found. A missing marker
        // keeps the earlier value; a found one puts the hero back at the start, wherever the last
        // hero stood.
        pos = MarkerPosition("heroRoot", pos);
        heroRootMin = MarkerPosition(T::kLeftMarker, heroRootMin);
        heroRootMax = MarkerPosition(T::kRightMarker, heroRootMax);
        // The cast picks the derived manager's step at compile time, without a virtual call:
        // `MiniGameMgr` does nothing, `MiniBattleChooseMgr` lists or resets its enemies.
        static_cast<T*>(this)->EnterChooseStep();
        SpawnHero(1);
        OnPlayAction.Invoke();
    } else {
        mapRoot->SetActive(false);
        if (UI) {
            UI->SetActive(true);
        }
        if (SceneObject) {
            SceneObject->SetActive(true);
        }
    }
    // Fired on entering and leaving alike; a refused entry has returned before this.
    CEventManager::FireEvent(EventSender(this), CEvent::ChangeHallState{});
}

template <class T>
void MiniMapMgr<T>::SpawnHero(int32_t id) {
    if (HeroController* current = heroController_.get()) {
        // Asking for the hero already in place keeps it, with its position and upgrades.
        if (current->id == id) {
            return;
        }
        // Both are saved before `DropHero`, which clears the reference they are read through. A
        // hero swapped while standing at x 0.4 is followed by one at x 0.4 with the same upgrades.
        bulletData = current->bulletData;
        pos = current->transform().position();
        DropHero();
    }
    // Numbers other than 2 and 3 fall back to the first template, so 0 or 7 gives hero 1's.
    const std::shared_ptr<TemplateObject>& prefab = id == 3 ? heroPrefab3 : (id == 2 ? heroPrefab2 : heroPrefab1);
    if (!prefab || !mapRoot) {
        eng::Logger::Write(eng::LogType::Error, "mini game: no template for hero " + std::to_string(id));
        return;
    }
    eng::SceneObject* made = eng::Instantiate(*prefab->root(), &mapRoot->transform());
    if (!made) {
        return;
    }
    made->transform().SetPosition(pos);
    made->SetActive(true);
    HeroController* hero = made->GetComponent<HeroController>();
    if (!hero) {
        eng::Logger::Write(eng::LogType::Error, "mini game: the hero template has no hero controller");
        eng::Destroy(made);
        return;
    }
    if (bulletData) {
        // The hero fires by its own count and interval, so these are set along with the record;
        // otherwise it would keep its template's values. A record with a count of 3 and a time of
        // 0.3 gives three bullets every 0.3 s.
        hero->bulletData = bulletData;
        hero->baseBulletNum = bulletData->fireCount;
        hero->fireTimeDis = bulletData->fireTime;
    }
    heroController_ = hero;
    MiniGameSound::Play(EVoiceType::UnitOrder, "hero_attack_1", 0.5f);
}

template <class T>
void MiniMapMgr<T>::DropHero() {
    if (HeroController* hero = heroController_.get()) {
        // Hidden at once and destroyed at the end of the frame, so a hero swapped during a contact neither
        // moves, fires nor touches anything again.
        hero->GameObject().SetActive(false);
        eng::Destroy(&hero->GameObject());
    }
    // Cleared without waiting for the destroy, so `SpawnHero` does not take the outgoing hero for
    // the current one.
    heroController_ = nullptr;
}

// The member bodies are in this source file, so each manager has to be instantiated here; a
// further one without its line would fail to link.
template class MiniMapMgr<MiniGameMgr>;
template class MiniMapMgr<MiniBattleChooseMgr>;

}  // namespace wendle
