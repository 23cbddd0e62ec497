// The engine: clocks, the frame loop, the main-thread queue and the per-engine services.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <memory>
#include <stdexcept>
#include <string>
#include <typeindex>
#include <typeinfo>
#include <unordered_map>
#include <vector>

#include "engine/core/Clock.h"
#include "engine/core/EngineConfig.h"
#include "engine/core/FrameLoop.h"
#include "engine/core/MainThreadQueue.h"
#include "engine/core/Service.h"

namespace eng {

/// Owns one game's clocks, frame loop and services. One engine is current at a time; the
/// static accessors of the modules (scene look-up, time) reach it through `Current()`.
class Engine {
public:
    explicit Engine(EngineConfig config = {});
    ~Engine();
    Engine(const Engine&) = delete;
    Engine& operator=(const Engine&) = delete;

    /// The engine made last and not yet destroyed, or null.
    [[nodiscard]] static Engine* Current();

    /// Runs one frame of `dt` seconds through every phase in order.
    void Frame(double dt);

    /// Broadcasts that the application is quitting (quit hooks run once).
    void Quit();
    [[nodiscard]] bool QuitRequested() const { return quit_; }
    /// Hooks run by `Quit`, in registration order.
    void OnQuit(std::function<void()> hook) { quitHooks_.push_back(std::move(hook)); }

    [[nodiscard]] Clock& GetClock() { return clock_; }
    [[nodiscard]] FrameLoop& Loop() { return loop_; }
    [[nodiscard]] MainThreadQueue& Queue() { return queue_; }
    [[nodiscard]] const EngineConfig& Config() const { return config_; }
    /// The phase being run, or Phase::Count between frames.
    [[nodiscard]] Phase CurrentPhase() const { return phase_; }

    /// The service of type T, made on first use with T(Engine&).
    template <class T>
    T& Get() {
        if (Service* found = Lookup(typeid(T))) {
            return static_cast<T&>(*found);
        }
        auto made = std::make_unique<T>(*this);
        T& ref = *made;
        services_.emplace(std::type_index(typeid(T)), made.get());
        order_.push_back(std::move(made));
        return ref;
    }
    /// The service of type T if it exists.
    /// The current engine's service `T` (made on first use); std::logic_error "`who` without an
    /// engine" when none runs.
    template <class T>
    static T& CurrentService(const char* who) {
        Engine* e = Current();
        if (!e) {
            throw std::logic_error(std::string(who) + " without an engine");
        }
        return e->Get<T>();
    }

    template <class T>
    T* Find() {
        return static_cast<T*>(Lookup(typeid(T)));
    }

private:
    /// One remembered look-up: the service found for a type record.
    struct FoundService {
        const std::type_info* type = nullptr;
        Service* service = nullptr;
    };
    static constexpr size_t kFoundSlots = 16;  ///< a power of two; far more than the services asked for per frame

    /// The service registered for `type`, or null. Widgets ask for their services on every mark and every show,
    /// and the table's hash of a type reads its whole name, so a service found is remembered by the address of its
    /// type record; a miss is not remembered (the service may be made later), and the memory is forgotten whenever a
    /// service leaves the table.
    Service* Lookup(const std::type_info& type) {
        FoundService& slot = found_[(reinterpret_cast<uintptr_t>(&type) >> 4) & (kFoundSlots - 1)];
        if (slot.type == &type) {
            return slot.service;
        }
        auto it = services_.find(std::type_index(type));
        if (it == services_.end()) {
            return nullptr;
        }
        slot = {&type, it->second};
        return it->second;
    }

    EngineConfig config_;
    Clock clock_;
    FrameLoop loop_;
    MainThreadQueue queue_;
    Phase phase_ = Phase::Count;
    bool quit_ = false;
    std::vector<std::function<void()>> quitHooks_;
    std::unordered_map<std::type_index, Service*> services_;
    std::array<FoundService, kFoundSlots> found_{};
    std::vector<std::unique_ptr<Service>> order_;
    Engine* previous_ = nullptr;
};

/// Static view of the current engine's clock, for code that has no engine at hand.
/// Without an engine every reading is 0.
struct Time {
    [[nodiscard]] static double time();
    [[nodiscard]] static double deltaTime();
    /// The scaled frame step smoothed over recent frames (`Clock::SmoothDeltaTime`).
    [[nodiscard]] static double SmoothDeltaTime();
    [[nodiscard]] static double UnscaledTime();
    [[nodiscard]] static double RealtimeSinceStartup();
    [[nodiscard]] static int64_t frameCount();
    /// The fixed step's length (0.02 without an engine).
    [[nodiscard]] static double FixedDeltaTime();
    /// Wall clock UTC in microseconds since the Unix epoch (the machine's clock without an engine).
    [[nodiscard]] static int64_t WallUtcMicros();
};

}  // namespace eng
