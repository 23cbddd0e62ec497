// The local server's frame log, protocol errors, kept request bodies and error lines.
#include "devserver/server/detail/ServerRecords.h"

#include <algorithm>

#include "devserver/server/detail/ServerClock.h"
#include "devserver/server/ServerHooks.h"

namespace wendle::devserver::detail {

namespace {

/// Appends `item`, letting the oldest go past `max`; true when one went.
template <class T>
bool PushBounded(std::deque<T>& list, T item, size_t max) {
    list.push_back(std::move(item));
    if (list.size() <= max) {
        return false;
    }
    list.pop_front();
    return true;
}

}  // namespace

void ServerRecords::Log(FrameRecord record) {
    record.timeMs = clock_.NowMs();
    if (observer_) {
        observer_(record);
    }
    {
        std::lock_guard lock(mutex_);
        droppedRecords_ += PushBounded(frames_, std::move(record), limits_.maxFrameRecords) ? 1 : 0;
    }
    cv_.notify_all();
}

void ServerRecords::ProtocolError(uint64_t session, const std::string& what) {
    std::string line = "session " + std::to_string(session) + ": " + what;
    Complain("devserver: protocol error, " + line);
    {
        std::lock_guard lock(mutex_);
        droppedRecords_ += PushBounded(errors_, std::move(line), limits_.maxErrors) ? 1 : 0;
    }
    cv_.notify_all();
}

void ServerRecords::Complain(const std::string& line) {
    uint64_t held = 0;
    {
        std::lock_guard lock(mutex_);
        const auto now = std::chrono::steady_clock::now();
        if (now - lineWindow_ >= std::chrono::seconds(1)) {
            lineWindow_ = now;
            linesInWindow_ = 0;
        }
        if (linesInWindow_ >= limits_.maxErrorLinesPerSecond) {
            ++linesHeld_;
            return;
        }
        ++linesInWindow_;
        held = std::exchange(linesHeld_, 0);
    }
    LogServerError(held ? line + " (" + std::to_string(held) + " error lines held back before it)" : line);
}

uint64_t ServerRecords::NewSession() {
    std::lock_guard lock(mutex_);
    return ++sessions_;
}

void ServerRecords::NoteLoginSession(std::string session) {
    std::lock_guard lock(mutex_);
    std::fill(lastLoginSession_.begin(), lastLoginSession_.end(), '\0');
    lastLoginSession_ = std::move(session);
}

std::string ServerRecords::SessionKind(const eng::json::JsonTree& body) const {
    const auto& root = body.Root();
    auto it = root.FindMember("session");
    if (it == root.MemberEnd() || !it->value.IsString() || it->value.GetStringLength() == 0) {
        return "empty";
    }
    std::lock_guard lock(mutex_);
    const std::string_view sent(it->value.GetString(), it->value.GetStringLength());
    return !lastLoginSession_.empty() && sent == lastLoginSession_ ? "last" : "other";
}

std::string ServerRecords::TicketKind(const eng::json::JsonTree& body, std::string_view ticket) {
    if (ticket.empty()) {
        return {};
    }
    const auto& root = body.Root();
    auto it = root.FindMember("ticket");
    const bool matched = it != root.MemberEnd() && it->value.IsString() &&
                         std::string_view(it->value.GetString(), it->value.GetStringLength()) == ticket;
    return matched ? "; login ticket: matched" : "; login ticket: other";
}

void ServerRecords::RecordBodies(bool on) {
    recordBodies_ = on;
    if (!on) {
        std::lock_guard lock(mutex_);
        bodies_.clear();
    }
}

void ServerRecords::KeepBody(const std::string& command, const eng::json::JsonTree& body) {
    if (!recordBodies_.load()) {
        return;
    }
    std::lock_guard lock(mutex_);
    PushBounded(bodies_, std::make_pair(command, body), limits_.maxRequestBodies);
}

std::vector<FrameRecord> ServerRecords::Frames() const {
    std::lock_guard lock(mutex_);
    return {frames_.begin(), frames_.end()};
}

std::vector<FrameRecord> ServerRecords::FramesOf(Direction direction, std::string_view command) const {
    std::vector<FrameRecord> out;
    std::lock_guard lock(mutex_);
    for (const auto& r : frames_) {
        if (r.direction == direction && r.command == command) {
            out.push_back(r);
        }
    }
    return out;
}

std::vector<eng::json::JsonTree> ServerRecords::RequestBodies(std::string_view command) const {
    std::vector<eng::json::JsonTree> out;
    std::lock_guard lock(mutex_);
    for (const auto& [c, body] : bodies_) {
        if (c == command) {
            out.push_back(body);
        }
    }
    return out;
}

std::vector<std::string> ServerRecords::ProtocolErrors() const {
    std::lock_guard lock(mutex_);
    return {errors_.begin(), errors_.end()};
}

uint64_t ServerRecords::DroppedRecords() const {
    std::lock_guard lock(mutex_);
    return droppedRecords_;
}

uint64_t ServerRecords::Sessions() const {
    std::lock_guard lock(mutex_);
    return sessions_;
}

bool ServerRecords::WaitFor(const std::function<bool()>& pred, double seconds) {
    return WaitForRecords(cv_, mutex_, pred, seconds);
}

}  // namespace wendle::devserver::detail
