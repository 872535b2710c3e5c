/*
 * Copies a text into the fixed-size buffer, testing the size first so that a text too long throws
 * and leaves the contents and Position unchanged.
 */
#include "game/persistence/DataPool.h"

#include <algorithm>
#include <stdexcept>

namespace sixages::game {

void DataPool::Fill(std::string_view text) {
    if (text.size() > Buffer.size()) {
        throw std::out_of_range("DataPool: " + std::to_string(text.size()) + " bytes do not fit in " +
                                std::to_string(Buffer.size()));
    }
    std::copy(text.begin(), text.end(), Buffer.begin());
    // Older bytes may remain beyond Position; Bytes() leaves them out.
    Position = static_cast<std::int32_t>(text.size());
}

}  // namespace sixages::game
