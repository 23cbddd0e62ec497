// The connection's received frames: held in arrival order within bounds, read while their socket's secret holds.
#pragma once

#include <cstddef>
#include <cstdint>
#include <deque>
#include <functional>
#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "net/fwd.h"
#include "net/ReceivedBody.h"

namespace wendle::detail {

/// The frames a connection received and has not handled yet, oldest first, each tagged with the
/// socket it came on. A frame is decoded when it is handled, so one that follows the handshake
/// reply is read with the secret that reply brings; the frames still waiting when their socket
/// goes are read as far as their text first, while its secret is still set. The queue counts
/// every frame it drops. Main thread only.
class ReceiveQueue {
public:
    /// Sees each frame dropped while still as received, after the drop is counted.
    using DropObserver = std::function<void(std::span<const uint8_t> frame)>;
    /// The oldest frame, taken out: its envelope (null when it was dropped) and its length.
    struct Taken {
        std::shared_ptr<CSTcpMsg> msg;
        size_t frameBytes = 0;
    };

    /// A queue of at most `maxFrames` frames holding at most `maxBytes` bytes.
    ReceiveQueue(size_t maxFrames, size_t maxBytes, DropObserver onDrop);

    /// Appends a frame that came on socket `socket`; false, with the frame dropped, when one
    /// more frame of its length would pass a bound.
    [[nodiscard]] bool Push(std::span<const uint8_t> bytes, uint32_t socket);
    /// What the queue holds against its bounds, for the line that tells a refused frame.
    [[nodiscard]] std::string HeldText() const;
    /// Takes the oldest frame out (callers check Count first) and decodes it: a frame not read
    /// yet with the secret now set, a frame of another socket not read yet never (it is
    /// dropped), a frame read already by mapping its text.
    Taken TakeFront(uint32_t socket);
    /// Reads, in arrival order, every frame not read yet as far as its text; those that do not
    /// read are dropped, and when the texts would pass the byte bound, that frame and all after it.
    void ReadUnread();
    /// Drops, with one count line saying `why`, every frame of socket `socket`.
    void DropSocket(uint32_t socket, std::string_view why);
    /// Counts and traces a frame dropped before it was held or decoded.
    void Drop(std::span<const uint8_t> frame);
    /// Counts a frame dropped after it decoded.
    void CountDropped() { ++dropped_; }
    /// Lets every frame go, uncounted.
    void Clear();

    /// Whether a frame of a socket other than `socket` waits.
    [[nodiscard]] bool HoldsOtherThan(uint32_t socket) const;
    [[nodiscard]] size_t Count() const { return frames_.size(); }  ///< frames held
    [[nodiscard]] size_t Bytes() const { return bytes_; }          ///< bytes they hold (see HeldBytes)
    [[nodiscard]] uint64_t Dropped() const { return dropped_; }    ///< frames dropped

private:
    /// A received frame: its bytes while it waits to be read, or its text once read while its
    /// socket's secret was still set (at a disconnect), to be mapped when it is handled.
    struct Frame {
        std::vector<uint8_t> bytes;  ///< the frame as received; empty once read
        ReceivedBody body;           ///< the frame's text; set once read
        bool read = false;           ///< `body` holds the frame
        size_t frameBytes = 0;       ///< the frame's length
        uint32_t socket = 0;         ///< the socket it came on
    };

    /// Bytes a frame holds now: as received, or its text once read.
    [[nodiscard]] static size_t HeldBytes(const Frame& frame);
    /// The envelope of a frame, decoded with the secret now set; null when dropped.
    [[nodiscard]] std::shared_ptr<CSTcpMsg> Decode(std::span<const uint8_t> frame);

    std::deque<Frame> frames_;  ///< in arrival order
    size_t bytes_ = 0;          ///< bytes `frames_` holds
    uint64_t dropped_ = 0;      ///< frames dropped
    size_t maxFrames_;          ///< frames held at most
    size_t maxBytes_;           ///< bytes held at most
    DropObserver onDrop_;       ///< sees frames dropped as received; may be empty
};

}  // namespace wendle::detail
