// QueueBuffer: appends, consumes and the compaction of the pending bytes.
#include "foundation/datatype/QueueBuffer.h"

#include <algorithm>
#include <stdexcept>

namespace wendle {

namespace {
// True when [offset, offset + length) is a range inside a span of `size` bytes.
bool RangeInside(size_t size, int offset, int length) {
    return offset >= 0 && length >= 0 && static_cast<size_t>(offset) + static_cast<size_t>(length) <= size;
}
}  // namespace

void QueueBuffer::Capicity(int value) {
    if (value < 0) {
        throw std::length_error("QueueBuffer capacity is negative");
    }
    if (value == Capicity()) {
        return;
    }
    _bytes.resize(static_cast<size_t>(value));
    _bytes.shrink_to_fit();
    // A shrink may cut pending bytes off; the offsets follow so they stay inside the storage.
    _endOffset = std::min(_endOffset, value);
    _startOffset = std::min(_startOffset, _endOffset);
}

uint8_t QueueBuffer::operator[](int idx) const {
    const long long at = static_cast<long long>(_startOffset) + idx;
    if (at < 0 || at >= static_cast<long long>(_bytes.size())) {
        throw std::out_of_range("QueueBuffer index outside the storage");
    }
    return _bytes[static_cast<size_t>(at)];
}

bool QueueBuffer::AdjustOffset() {
    if (_startOffset == 0) {
        return true;
    }
    if (LockRead) {
        return false;
    }
    std::copy(_bytes.begin() + _startOffset, _bytes.begin() + _endOffset, _bytes.begin());
    _endOffset -= _startOffset;
    _startOffset = 0;
    return true;
}

bool QueueBuffer::Enqueue(std::span<const uint8_t> bytes, int offset, int length) {
    if (!RangeInside(bytes.size(), offset, length)) {
        return false;
    }
    if (LeftLength() < length) {
        AdjustOffset();
        if (LeftLength() < length) {
            return false;
        }
    }
    std::copy_n(bytes.begin() + offset, length, _bytes.begin() + _endOffset);
    _endOffset += length;
    return true;
}

bool QueueBuffer::Enqueue(int length) {
    if (length < 0 || LeftLength() < length) {
        return false;
    }
    _endOffset += length;
    return true;
}

bool QueueBuffer::Dequeue(int length) {
    if (LockRead || length < 0 || Length() < length) {
        return false;
    }
    _startOffset += length;
    return true;
}

bool QueueBuffer::Dequeue(std::span<uint8_t> bytes, int offset, int length) {
    if (!RangeInside(bytes.size(), offset, length) || Length() < length) {
        return false;
    }
    std::copy_n(_bytes.begin() + _startOffset, length, bytes.begin() + offset);
    _startOffset += length;
    return true;
}

}  // namespace wendle
