#pragma once
/// DataPool: a reusable byte buffer that one encoded save is written from.

#include <cstddef>
#include <cstdint>
#include <string_view>
#include <vector>

namespace sixages::game {

/// A buffer allocated once and reused save after save; Position bytes of it are in use.
class DataPool {
public:
    /// Size of the buffers the saved-game store keeps for reuse. [Units: bytes]
    static constexpr std::size_t kBufferSize = 2097152;

    /// A zeroed buffer of `size` bytes, kBufferSize unless a larger text needs more. [Units: bytes]
    explicit DataPool(std::size_t size = kBufferSize) : Buffer(size) {}

    /// Copies `text` to the start of the buffer and sets Position to its length.
    /// [Limit: text.size() <= Buffer.size()]
    void Fill(std::string_view text);
    /// The bytes in use.
    std::string_view Bytes() const { return {Buffer.data(), static_cast<std::size_t>(Position)}; }

    /// The buffer; its size never changes.
    std::vector<char> Buffer;
    /// Number of bytes in use, from the start. [Units: bytes]
    std::int32_t Position = 0;
};

}  // namespace sixages::game
