// The process's account of its own loopback traffic: the counts, the connections and the wait.
#include "engine/net/TrafficLedger.h"

#include <algorithm>
#include <atomic>
#include <chrono>
#include <condition_variable>
#include <cstdio>
#include <mutex>
#include <string>
#include <vector>

namespace eng {

namespace {

// Counts what is in flight in one process-wide Ledger, so that a waiting thread can tell traffic
// still moving from quiet. Each connection is an Entry keyed by its port pair: ServerOpened adds
// it, ClientOpened claims it, and the calls of both sides then update its queues and message
// counts through Change, which also drops finished entries. Tasks and unaccounted work are plain
// counters, lowered again when a Hold is released. These updates share one mutex and wake
// WaitWhileBusy, which then looks at the state afresh; tickers have a mutex of their own.
struct Entry {
    TrafficLedger::Link link;
    bool serverOpen = true;
    bool clientOpen = false;
    bool claimed = false;  // the client end is one of this process's sockets
    bool clientPaused = false;
    size_t clientQueued = 0;
    size_t serverQueued = 0;
    // ClientWrote raises c2sWritten and ServerRead raises c2sRead, so 3 against 2 means one
    // message is still under way.
    uint64_t c2sWritten = 0;
    uint64_t c2sRead = 0;
    uint64_t s2cWritten = 0;
    uint64_t s2cRead = 0;

    // Whether something is still on its way: one side ended and the other has not seen it
    // yet, or, both open, a message is queued, written and not read.
    [[nodiscard]] bool Busy() const {
        // With no client socket of this process at the other end, nothing reports what was read
        // there, so the counts could never match.
        if (!claimed) {
            return false;
        }
        if (!serverOpen && clientOpen && clientPaused) {
            // The client reads the server's end only once frames have taken what it holds: the
            // end waits on frames, like the messages before it. Only its own writes still go out.
            return clientQueued > 0;
        }
        if (serverOpen != clientOpen) {
            return true;
        }
        // Unread server messages do not count for a paused client: with s2cWritten 5 and s2cRead 2
        // this is busy only while the client reads, though a queued message or an unread one to
        // the server still makes it so.
        return serverOpen && (clientQueued > 0 || serverQueued > 0 || c2sWritten != c2sRead ||
                              (s2cWritten != s2cRead && !clientPaused));
    }
    [[nodiscard]] std::string Describe() const;
};

std::string Entry::Describe() const {
    auto side = [](bool open) { return open ? "open" : "ended"; };
    std::string out = std::to_string(link.clientPort) + "->" + std::to_string(link.serverPort) + " server " +
                      side(serverOpen) + ", client " + (claimed ? side(clientOpen) : "not ours");
    out += ", queued c" + std::to_string(clientQueued) + " s" + std::to_string(serverQueued);
    // Read comes before written, so "c2s 2/3" has one message still under way.
    out += ", c2s " + std::to_string(c2sRead) + "/" + std::to_string(c2sWritten);
    out += ", s2c " + std::to_string(s2cRead) + "/" + std::to_string(s2cWritten);
    if (clientPaused) {
        out += ", client paused";
    }
    if (Busy()) {
        out += " (busy)";
    }
    return out;
}

struct Ledger {
    std::atomic<bool> enabled{false};
    std::mutex mutex;
    std::condition_variable changed;
    int64_t tasks = 0;
    int64_t unaccounted = 0;
    std::vector<Entry> entries;

    std::mutex tickMutex;  // held while tickers run, so a removed one is never called again
    std::vector<std::pair<uint64_t, std::function<void()>>> tickers;
    uint64_t nextTicker = 1;

    Entry* Find(const TrafficLedger::Link& link) {
        for (Entry& e : entries) {
            if (e.link == link) {
                return &e;
            }
        }
        return nullptr;
    }
    // Drops the connections both ends of which have ended.
    void Prune() {
        // An entry that was never claimed goes with the server's end alone, since no ClientClosed
        // can be expected for it.
        entries.erase(std::remove_if(entries.begin(), entries.end(),
                                     [](const Entry& e) { return !e.serverOpen && (!e.clientOpen || !e.claimed); }),
                      entries.end());
    }
    // The caller holds mutex. Busy outranks Unaccounted: one task and one unaccounted piece of
    // work give Busy, and Unaccounted shows only once the task has ended.
    TrafficLedger::State StateLocked() const {
        if (tasks > 0 || std::any_of(entries.begin(), entries.end(), [](const Entry& e) { return e.Busy(); })) {
            return TrafficLedger::State::Busy;
        }
        return unaccounted > 0 ? TrafficLedger::State::Unaccounted : TrafficLedger::State::Quiet;
    }
    std::string DescribeLocked() const {
        std::string out = std::to_string(tasks) + " tasks, " + std::to_string(unaccounted) + " unaccounted";
        for (const Entry& e : entries) {
            out += "; " + e.Describe();
        }
        return out;
    }
    template <class F>
    void Change(const TrafficLedger::Link& link, F f) {
        // Tested before locking, so a process that never enables the ledger pays one atomic load
        // per call.
        if (!enabled.load()) {
            return;
        }
        {
            std::lock_guard lock(mutex);
            // An unknown link is ignored: a connection accepted while the ledger was off, or one
            // already pruned, has no entry.
            if (Entry* e = Find(link)) {
                f(*e);
                Prune();
            }
        }
        changed.notify_all();
    }
    // Does not look at enabled: a Hold taken while the ledger was on must still be subtracted
    // after it is switched off, or the counter would stay above zero.
    void Count(int64_t& counter, int64_t delta) {
        {
            std::lock_guard lock(mutex);
            counter += delta;
        }
        changed.notify_all();
    }
};

Ledger& L() {
    static Ledger* ledger = new Ledger;  // outlives every thread that may still count at exit
    return *ledger;
}

}  // namespace

void TrafficLedger::Hold::Release() {
    // Exchanging the kind first makes a second call, such as the destructor's after an explicit
    // Release, do nothing instead of subtracting twice.
    switch (std::exchange(kind_, Kind::None)) {
        case Kind::None:
            return;
        case Kind::Task:
            return L().Count(L().tasks, -1);
        case Kind::Unaccounted:
            return L().Count(L().unaccounted, -1);
    }
}

void TrafficLedger::Enable(bool on) { L().enabled = on; }

bool TrafficLedger::Enabled() { return L().enabled.load(); }

TrafficLedger::Hold TrafficLedger::Task() {
    if (!Enabled()) {
        return {};
    }
    L().Count(L().tasks, 1);
    return Hold(Hold::Kind::Task);
}

TrafficLedger::Hold TrafficLedger::Unaccounted() {
    if (!Enabled()) {
        return {};
    }
    L().Count(L().unaccounted, 1);
    return Hold(Hold::Kind::Unaccounted);
}

void TrafficLedger::ServerOpened(Link link) {
    Ledger& l = L();
    if (!l.enabled.load()) {
        return;
    }
    {
        std::lock_guard lock(l.mutex);
        // A port pair of an earlier connection is free again only once both its ends ended.
        l.entries.erase(
            std::remove_if(l.entries.begin(), l.entries.end(), [&](const Entry& e) { return e.link == link; }),
            l.entries.end());
        Entry e;
        e.link = link;
        l.entries.push_back(e);
    }
    l.changed.notify_all();
}

void TrafficLedger::ServerClosed(Link link) {
    L().Change(link, [](Entry& e) { e.serverOpen = false; });
}

// Succeeds only after ServerOpened has recorded the same ports. A second claim of the same entry
// finds claimed set and returns false.
bool TrafficLedger::ClientOpened(Link link) {
    bool claimed = false;
    L().Change(link, [&](Entry& e) {
        if (!e.claimed) {
            e.claimed = true;
            e.clientOpen = true;
            claimed = true;
        }
    });
    return claimed;
}

void TrafficLedger::ClientClosed(Link link) {
    L().Change(link, [](Entry& e) { e.clientOpen = false; });
}

void TrafficLedger::SetClientQueued(Link link, size_t n) {
    L().Change(link, [n](Entry& e) { e.clientQueued = n; });
}
void TrafficLedger::SetServerQueued(Link link, size_t n) {
    L().Change(link, [n](Entry& e) { e.serverQueued = n; });
}
void TrafficLedger::ClientWrote(Link link) {
    L().Change(link, [](Entry& e) { ++e.c2sWritten; });
}
void TrafficLedger::ClientRead(Link link) {
    L().Change(link, [](Entry& e) { ++e.s2cRead; });
}
void TrafficLedger::ServerWrote(Link link) {
    L().Change(link, [](Entry& e) { ++e.s2cWritten; });
}
void TrafficLedger::ServerRead(Link link) {
    L().Change(link, [](Entry& e) { ++e.c2sRead; });
}
void TrafficLedger::SetClientPaused(Link link, bool paused) {
    L().Change(link, [paused](Entry& e) { e.clientPaused = paused; });
}

uint64_t TrafficLedger::AddTicker(std::function<void()> tick) {
    Ledger& l = L();
    std::lock_guard lock(l.tickMutex);
    const uint64_t id = l.nextTicker++;
    l.tickers.emplace_back(id, std::move(tick));
    return id;
}

void TrafficLedger::RemoveTicker(uint64_t id) {
    Ledger& l = L();
    std::lock_guard lock(l.tickMutex);
    l.tickers.erase(std::remove_if(l.tickers.begin(), l.tickers.end(), [id](const auto& t) { return t.first == id; }),
                    l.tickers.end());
}

void TrafficLedger::Tick() {
    Ledger& l = L();
    // The lock is held through every call, so a ticker must not add or remove tickers itself; it
    // may update the counts, which use the other mutex.
    std::lock_guard lock(l.tickMutex);
    for (const auto& [id, tick] : l.tickers) {
        tick();
    }
}

TrafficLedger::State TrafficLedger::Now() {
    Ledger& l = L();
    std::lock_guard lock(l.mutex);
    return l.StateLocked();
}

std::string TrafficLedger::Describe() {
    Ledger& l = L();
    std::lock_guard lock(l.mutex);
    return l.DescribeLocked();
}

TrafficLedger::State TrafficLedger::WaitWhileBusy(double maxSeconds) {
    Ledger& l = L();
    std::unique_lock lock(l.mutex);
    // The predicate is tested before the first sleep, so a ledger that is not busy returns at
    // once; a negative limit is taken as zero.
    const bool settled = l.changed.wait_for(lock, std::chrono::duration<double>(std::max(0.0, maxSeconds)),
                                            [&] { return l.StateLocked() != State::Busy; });
    if (!settled) {
        std::fprintf(stderr, "traffic ledger: still busy after %.1f s: %s\n", maxSeconds, l.DescribeLocked().c_str());
    }
    // Still under the lock, so after a settled wait this is the very state that ended it.
    return l.StateLocked();
}

}  // namespace eng
