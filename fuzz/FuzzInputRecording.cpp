// Input recordings (--replay): a malformed file must fail as std::runtime_error naming its line.
#include <cstddef>
#include <cstdint>
#include <stdexcept>

#include "FuzzFiles.h"
#include "engine/app/InputRecording.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    using namespace sixages;
    fuzz::FuzzFiles::Clear();
    const auto path = fuzz::FuzzFiles::Write("session.jsonl", data, size);
    try {
        InputRecording::Read(path.string());
    } catch (const std::runtime_error&) {
    }
    return 0;
}
