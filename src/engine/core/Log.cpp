// The engine's log.
#include "engine/core/Log.h"

#include <cstdio>
#include <mutex>

namespace eng {
namespace {

struct LogState {
    std::mutex mutex;
    std::vector<std::pair<uint64_t, Logger::Listener>> listeners;
    uint64_t nextId = 1;
    LogType filter = LogType::Exception;  // keep everything
    bool console = true;
};

LogState& State() {
    static LogState state;
    return state;
}

bool Kept(LogType type, LogType filter) {
    if (type == LogType::Exception) {
        return true;
    }
    return static_cast<uint8_t>(type) <= static_cast<uint8_t>(filter);
}

}  // namespace

std::string_view LogTypeName(LogType type) {
    switch (type) {
        case LogType::Error: return "ERROR";
        case LogType::Assert: return "ASSERT";
        case LogType::Warning: return "WARN";
        case LogType::Log: return "INFO";
        case LogType::Exception: return "EXCEPTION";
    }
    return "?";
}

void Logger::Write(LogType type, std::string_view text) {
    LogState& s = State();
    std::vector<Listener> listeners;
    bool console;
    {
        std::lock_guard lock(s.mutex);
        if (!Kept(type, s.filter)) {
            return;
        }
        console = s.console;
        listeners.reserve(s.listeners.size());
        for (auto& [id, fn] : s.listeners) {
            listeners.push_back(fn);
        }
    }
    if (console) {
        std::fprintf(stderr, "[%.*s] %.*s\n", static_cast<int>(LogTypeName(type).size()), LogTypeName(type).data(),
                     static_cast<int>(text.size()), text.data());
    }
    for (auto& fn : listeners) {
        fn(type, text);
    }
}

void Logger::SetFilter(LogType maxKept) {
    std::lock_guard lock(State().mutex);
    State().filter = maxKept;
}

LogType Logger::Filter() {
    std::lock_guard lock(State().mutex);
    return State().filter;
}

uint64_t Logger::AddListener(Listener listener) {
    std::lock_guard lock(State().mutex);
    uint64_t id = State().nextId++;
    State().listeners.emplace_back(id, std::move(listener));
    return id;
}

void Logger::RemoveListener(uint64_t id) {
    std::lock_guard lock(State().mutex);
    auto& v = State().listeners;
    std::erase_if(v, [id](const auto& p) { return p.first == id; });
}

void Logger::SetConsole(bool on) {
    std::lock_guard lock(State().mutex);
    State().console = on;
}

bool Logger::Console() {
    std::lock_guard lock(State().mutex);
    return State().console;
}

}  // namespace eng
