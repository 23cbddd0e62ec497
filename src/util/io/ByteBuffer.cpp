// ByteBuffer: taking an array from the pool and giving it back.
#include "util/io/ByteBuffer.h"

#include <string>

#include "engine/core/Log.h"
#include "util/io/BufferAllocator.h"

namespace wendle {

ByteBuffer::ByteBuffer(int length) : buffer_(BufferAllocator::Alloc(length, false)) {
    if (static_cast<long long>(buffer_.size()) < length) {
        eng::Logger::Write(eng::LogType::Error, "Error length : " + std::to_string(length));
    }
}

ByteBuffer& ByteBuffer::operator=(ByteBuffer&& other) noexcept {
    if (this != &other) {
        Dispose();
        buffer_ = std::move(other.buffer_);
        other.buffer_ = {};
    }
    return *this;
}

void ByteBuffer::Dispose() {
    if (!buffer_.empty()) {
        BufferAllocator::Free(std::move(buffer_));
        buffer_ = {};
    }
}

}  // namespace wendle
