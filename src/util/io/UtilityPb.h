// Protocol-buffer messages to and from bytes (kept apart so only their users pull in protobuf).
#pragma once

#include <limits>
#include <memory>
#include <optional>
#include <string>
#include <type_traits>

#include <google/protobuf/message_lite.h>

#include "engine/core/Log.h"
#include "util/io/UtilityFile.h"

namespace wendle::Utility {

/// A new T read from the bytes; null for null input, and null (the failure in the engine's
/// error log) when the bytes do not parse.
template <class T>
requires std::is_base_of_v<google::protobuf::MessageLite, T>
[[nodiscard]] std::unique_ptr<T> LoadPbRes(const Bytes* bytes) {
    if (!bytes) {
        return nullptr;
    }
    auto msg = std::make_unique<T>();
    if (bytes->size() > static_cast<size_t>(std::numeric_limits<int>::max()) ||
        !msg->ParseFromArray(bytes->data(), static_cast<int>(bytes->size()))) {
        eng::Logger::Write(eng::LogType::Error, "LoadPbRes: cannot parse " + msg->GetTypeName() + " from " +
                                                    std::to_string(bytes->size()) + " bytes");
        return nullptr;
    }
    return msg;
}

/// The message's serialized bytes; nothing for null input, and nothing (logged) when the
/// message cannot be serialized (required fields missing).
template <class T>
requires std::is_base_of_v<google::protobuf::MessageLite, T>
[[nodiscard]] std::optional<Bytes> SavePbRes(const T* message) {
    if (!message) {
        return std::nullopt;
    }
    std::string out;
    // Checked first: serializing a message that lacks required fields aborts inside protobuf.
    if (!message->IsInitialized() || !message->SerializeToString(&out)) {
        eng::Logger::Write(eng::LogType::Error, "SavePbRes: cannot serialize " + message->GetTypeName());
        return std::nullopt;
    }
    return Bytes(out.begin(), out.end());
}

}  // namespace wendle::Utility
