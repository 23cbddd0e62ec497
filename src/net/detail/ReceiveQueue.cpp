// The connection's received frames.
#include "net/detail/ReceiveQueue.h"

#include <algorithm>
#include <string>
#include <utility>

#include "engine/core/Log.h"
#include "engine/core/Result.h"
#include "net/CSTcpMsg.h"
#include "net/CSTcpMsgProc.h"

namespace wendle::detail {

ReceiveQueue::ReceiveQueue(size_t maxFrames, size_t maxBytes, DropObserver onDrop)
    : maxFrames_(maxFrames), maxBytes_(maxBytes), onDrop_(std::move(onDrop)) {}

bool ReceiveQueue::Push(std::span<const uint8_t> bytes, uint32_t socket) {
    if (frames_.size() >= maxFrames_ || bytes_ + bytes.size() > maxBytes_) {
        Drop(bytes);
        return false;
    }
    Frame frame;
    frame.bytes.assign(bytes.begin(), bytes.end());
    frame.frameBytes = bytes.size();
    frame.socket = socket;
    bytes_ += frame.bytes.size();
    frames_.push_back(std::move(frame));
    return true;
}

std::string ReceiveQueue::HeldText() const {
    return std::to_string(frames_.size()) + " received frames of " + std::to_string(bytes_) +
           " bytes wait unhandled, the most it holds (" + std::to_string(maxFrames_) + " frames, " +
           std::to_string(maxBytes_) + " bytes)";
}

ReceiveQueue::Taken ReceiveQueue::TakeFront(uint32_t socket) {
    Frame frame = std::move(frames_.front());
    frames_.pop_front();
    bytes_ -= HeldBytes(frame);
    Taken taken;
    taken.frameBytes = frame.frameBytes;
    if (!frame.read && frame.socket != socket) {
        Drop(frame.bytes);  // never deciphered with another socket's secret
    } else if (!frame.read) {
        taken.msg = Decode(frame.bytes);
    } else if (!(taken.msg = CSTcpMsgProc::MapBody(std::move(frame.body)))) {
        ++dropped_;  // no response class (logged)
    }
    return taken;
}

std::shared_ptr<CSTcpMsg> ReceiveQueue::Decode(std::span<const uint8_t> frame) {
    auto body = CSTcpMsgProc::UnpackageBody(frame);
    if (!body) {
        // A body that does not decipher or inflate (past the cap, say) still names its request
        // in the header: an error reply fails that request now, as for a body that does not
        // map, where dropping it left the request waiting for its time-out.
        if (std::shared_ptr<CSTcpMsg> error = CSTcpMsgProc::ErrorReplyFor(body.error())) {
            return error;
        }
        Drop(frame);
        return nullptr;
    }
    std::shared_ptr<CSTcpMsg> msg = CSTcpMsgProc::MapBody(std::move(*body));
    if (msg && msg->Rsp) {
        return msg;
    }
    Drop(frame);
    return nullptr;
}

void ReceiveQueue::ReadUnread() {
    for (auto it = frames_.begin(); it != frames_.end();) {
        if (it->read) {
            ++it;
            continue;
        }
        bytes_ -= HeldBytes(*it);
        auto body = CSTcpMsgProc::UnpackageBody(it->bytes);
        if (!body) {
            // The disconnect that reads it fails every waiting request right after, the one this
            // frame answers too.
            Drop(it->bytes);
            it = frames_.erase(it);
            continue;
        }
        it->bytes = {};  // the text holds what is needed
        it->body = std::move(*body);
        it->read = true;
        // Texts may be far larger than the frames they came in: the bound still holds.
        if (bytes_ + HeldBytes(*it) > maxBytes_) {
            size_t dropped = 0;
            for (auto rest = it; rest != frames_.end(); ++rest) {
                if (!rest->read) {
                    Drop(rest->bytes);
                } else {
                    ++dropped_;
                }
                bytes_ -= rest == it ? 0 : HeldBytes(*rest);
                ++dropped;
            }
            frames_.erase(it, frames_.end());
            eng::Logger::Write(eng::LogType::Error, "TcpNetwork: " + std::to_string(dropped) +
                                                        " received frames dropped: read they would hold more than " +
                                                        std::to_string(maxBytes_) + " bytes");
            return;
        }
        bytes_ += HeldBytes(*it);
        ++it;
    }
}

void ReceiveQueue::DropSocket(uint32_t socket, std::string_view why) {
    size_t dropped = 0;
    for (auto it = frames_.begin(); it != frames_.end();) {
        if (it->socket != socket) {
            ++it;
            continue;
        }
        bytes_ -= HeldBytes(*it);
        if (!it->read) {
            Drop(it->bytes);
        } else {
            ++dropped_;
        }
        it = frames_.erase(it);
        ++dropped;
    }
    if (dropped > 0) {
        eng::Logger::Write(eng::LogType::Warning, "TcpNetwork: " + std::to_string(dropped) +
                                                      " received frames dropped unhandled: " + std::string(why));
    }
}

void ReceiveQueue::Drop(std::span<const uint8_t> frame) {
    ++dropped_;
    if (onDrop_) {
        onDrop_(frame);
    }
}

void ReceiveQueue::Clear() {
    frames_.clear();
    bytes_ = 0;
}

bool ReceiveQueue::HoldsOtherThan(uint32_t socket) const {
    return std::any_of(frames_.begin(), frames_.end(), [socket](const Frame& f) { return f.socket != socket; });
}

size_t ReceiveQueue::HeldBytes(const Frame& frame) { return frame.read ? frame.body.json.size() : frame.bytes.size(); }

}  // namespace wendle::detail
