// ByteBuffer: a move-only handle on a byte array taken from the BufferAllocator pool.
#pragma once

#include <cstddef>
#include <cstdint>
#include <utility>
#include <vector>

namespace wendle {

/// Holds one pooled array and gives it back on `Dispose` or destruction. It can be moved but not
/// copied, so no two handles ever give the same array back; a second `Dispose` does nothing.
class ByteBuffer {
public:
    /// A handle without an array.
    ByteBuffer() = default;
    /// Takes an array of at least `length` bytes from the pool (rounded up to a power of two when
    /// the pool has none); logs "Error length : N" when it is shorter than asked.
    explicit ByteBuffer(int length);
    ByteBuffer(ByteBuffer&& other) noexcept : buffer_(std::move(other.buffer_)) { other.buffer_ = {}; }
    ByteBuffer& operator=(ByteBuffer&& other) noexcept;
    ByteBuffer(const ByteBuffer&) = delete;
    ByteBuffer& operator=(const ByteBuffer&) = delete;
    ~ByteBuffer() { Dispose(); }

    /// The array; empty after Dispose.
    [[nodiscard]] std::vector<uint8_t>& Buffer() { return buffer_; }
    [[nodiscard]] const std::vector<uint8_t>& Buffer() const { return buffer_; }
    /// The array, where a byte array is expected.
    operator std::vector<uint8_t>&() { return buffer_; }
    operator const std::vector<uint8_t>&() const { return buffer_; }
    /// Byte `i` of the array; outside it raises std::out_of_range.
    [[nodiscard]] uint8_t& operator[](int i) { return buffer_.at(static_cast<size_t>(i)); }
    [[nodiscard]] uint8_t operator[](int i) const { return buffer_.at(static_cast<size_t>(i)); }

    /// Gives the array back to the pool; later calls do nothing.
    void Dispose();

private:
    std::vector<uint8_t> buffer_;  // the pooled array; empty when none is held
};

}  // namespace wendle
