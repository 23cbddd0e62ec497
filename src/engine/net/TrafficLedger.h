// The process's account of its own loopback traffic, so a frame loop on a virtual clock can tell when it may step on.
#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>
#include <string>
#include <utility>

namespace eng {

/// Off (every call a no-op) unless a frame loop that drives a virtual clock turns it on: a test,
/// or a program told it runs under one. A player's process never turns it on.
///
/// It knows three kinds of work. A hand-over between threads (a task posted to a network or a
/// server thread and not run yet) and a connection whose both ends live in this process (a
/// client socket and a session of an in-process server) are *accounted*: the ledger knows
/// exactly whether a frame, a reply or a close is still on its way, and that it arrives without
/// the virtual clock moving. Everything else in flight (a connect, an HTTP request, a socket to
/// a peer outside the process, a server timer on the wall clock) is *unaccounted*: its end may
/// need real time the ledger cannot foresee.
class TrafficLedger {
public:
    enum class State : uint8_t {
        Quiet,        ///< nothing in flight: the virtual clock may move on at once
        Unaccounted,  ///< only work the ledger cannot foresee is in flight
        Busy,         ///< accounted traffic is on its way and arrives without the clock moving
    };

    /// One connection between a client socket and an in-process server's session, by their
    /// loopback ports.
    struct Link {
        uint16_t clientPort = 0;
        uint16_t serverPort = 0;
        friend bool operator==(const Link&, const Link&) = default;
    };

    /// Keeps one piece of work counted while it lives (moved, not copied).
    class Hold {
    public:
        enum class Kind : uint8_t { None, Task, Unaccounted };
        Hold() = default;
        ~Hold() { Release(); }
        Hold(Hold&& o) noexcept : kind_(std::exchange(o.kind_, Kind::None)) {}
        Hold& operator=(Hold&& o) noexcept {
            if (this != &o) {
                Release();
                kind_ = std::exchange(o.kind_, Kind::None);
            }
            return *this;
        }
        Hold(const Hold&) = delete;
        Hold& operator=(const Hold&) = delete;
        void Release();

    private:
        friend class TrafficLedger;
        explicit Hold(Kind kind) : kind_(kind) {}
        Kind kind_ = Kind::None;
    };

    static void Enable(bool on);
    [[nodiscard]] static bool Enabled();

    /// A task handed to another thread, counted until it has run (or was dropped).
    [[nodiscard]] static Hold Task();
    /// Work whose end the ledger cannot foresee, counted while the hold lives.
    [[nodiscard]] static Hold Unaccounted();

    /// The server's side of a connection it accepted.
    static void ServerOpened(Link link);
    /// The server ended the connection (or saw it end); idempotent.
    static void ServerClosed(Link link);
    /// The client's side, once its socket is open: true when the server end is in this process
    /// (the connection is accounted from here on); false leaves it to the caller.
    static bool ClientOpened(Link link);
    /// The client ended the connection (or saw it end); idempotent.
    static void ClientClosed(Link link);

    /// Messages queued on a side and not written yet (absolute; the server leaves out one that
    /// waits on a timer).
    static void SetClientQueued(Link link, size_t n);
    static void SetServerQueued(Link link, size_t n);
    /// One whole message written by / read by a side.
    static void ClientWrote(Link link);
    static void ClientRead(Link link);
    static void ServerWrote(Link link);
    static void ServerRead(Link link);
    /// The client stopped (or went on) reading until its main thread has taken what it was
    /// handed: what the server wrote meanwhile, and the server's end, wait on frames, not on
    /// the network.
    static void SetClientPaused(Link link, bool paused);

    /// Called by `Tick` (from the frame loop's thread) before every look at the state: an
    /// in-process server on the loop's clock starts the timers that came due. Returns an id.
    static uint64_t AddTicker(std::function<void()> tick);
    /// Waits for a running tick to end; the ticker is not called again.
    static void RemoveTicker(uint64_t id);
    static void Tick();

    [[nodiscard]] static State Now();
    /// What is counted, for a report: the tasks, the unaccounted work and every connection with
    /// its ends, queues and message counts (those still on their way marked busy).
    [[nodiscard]] static std::string Describe();
    /// Waits while the state is Busy, at most `maxSeconds` of real time; the state then. A
    /// wait that runs out means the accounting missed something: it says so on stderr.
    static State WaitWhileBusy(double maxSeconds);
};

}  // namespace eng
