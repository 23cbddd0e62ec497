// Countdown components.
#include "util/time/GameTimer.h"

#include "engine/core/Engine.h"
#include "engine/scene/SceneObject.h"

namespace wendle {
// Runs countdowns as scene components and offers a real-time clock beside them. The StartTimer
// overloads build on one another: the first creates the object and fills in the timer, the others
// adjust the result. Update then takes the scaled frame time off the remaining time and fires the
// handler, while the static clock functions read unscaled time and share no state with the
// countdowns.
float GameTimer::time() { return static_cast<float>(eng::Time::RealtimeSinceStartup()); }

int64_t GameTimer::mtime() {
    // From the double reading: single-precision seconds lose whole milliseconds after hours.
    return static_cast<int64_t>(eng::Time::RealtimeSinceStartup() * 1000.0);
}

bool GameTimer::Within(float t, float amount) { return time() - t < amount; }

// The limit itself is outside: from 1000 with an amount of 500 this is true up to 1499 and false
// at 1500.
bool GameTimer::WithinMtime(int64_t m, int64_t amount) { return mtime() - m < amount; }

GameTimer* GameTimer::StartTimer(float time, bool once, bool destroyOnLoad, Handler receiver, std::string tname) {
    eng::SceneObject* go = eng::SceneObject::Create(std::move(tname));
    if (!go) {
        return nullptr;
    }
    auto* t = go->AddComponent<GameTimer>();
    t->OnTimer = std::move(receiver);
    t->timeLeft_ = t->elapse_ = time;
    t->once_ = once;
    t->destroyOnLoad_ = destroyOnLoad;
    return t;
}

GameTimer* GameTimer::StartTimer(float time, bool once, bool destroyOnLoad, std::string identification,
                                 Handler receiver, std::string tname) {
    GameTimer* t = StartTimer(time, once, destroyOnLoad, std::move(receiver), std::move(tname));
    if (t) {
        t->identification_ = std::move(identification);
    }
    return t;
}

GameTimer* GameTimer::StartTimer(float time, float repeat, bool once, bool destroyOnLoad, std::string name,
                                 Handler receiver, std::string tname) {
    GameTimer* t = StartTimer(time, once, destroyOnLoad, std::move(name), std::move(receiver), std::move(tname));
    if (t) {
        // Only the interval changes, as timeLeft_ keeps `time`: with 5 and 1 the timer fires after
        // about 5 seconds, then about every second.
        t->elapse_ = repeat;
    }
    return t;
}

void GameTimer::RestTimer(float time, bool once, bool destroyOnLoad, Handler receiver) {
    OnTimer = std::move(receiver);
    timeLeft_ = elapse_ = time;
    once_ = once;
    destroyOnLoad_ = destroyOnLoad;
}

void GameTimer::Stop() {
    // Destruction waits until the end of the frame, so disabling comes first to stop the countdown
    // at once.
    SetEnabled(false);
    eng::Destroy(&GameObject());
    OnTimer = nullptr;
}

void GameTimer::Start() {
    if (!destroyOnLoad_) {
        GameObject().DontDestroyOnLoad();
    }
}

void GameTimer::Update() {
    timeLeft_ -= static_cast<float>(eng::Time::deltaTime());
    if (timeLeft_ > 0) {
        return;
    }
    if (OnTimer) {
        // A copy: the handler may clear or replace OnTimer (Stop, RestTimer) while it runs.
        Handler handler = OnTimer;
        handler(*this);
        if (!IsAlive()) {
            return;  // it destroyed the timer
        }
    }
    // Read after the handler ran, so a RestTimer call inside it decides whether the timer goes on.
    if (once_) {
        SetEnabled(false);
        eng::Destroy(&GameObject());
        OnTimer = nullptr;
    } else {
        timeLeft_ = elapse_;
    }
}

}  // namespace wendle
