// Fuzz target: the frame layout reader. A frame that reads is written again from its fields and
// must read back to the same fields; one without spare bytes must come back byte for byte (but
// for the reserved byte, which the writer always clears).
#include <algorithm>
#include <cstdint>
#include <vector>

#include "engine/core/Result.h"
#include "net/WireFrame.h"
#include "support/FuzzSupport.h"

using namespace wendle;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::span<const uint8_t> frame(data, size);
    auto view = wire::ParseFrame(frame);
    if (!view) {
        fuzz::Check(view.error() != wire::FrameError::None && view.error() != wire::FrameError::TooLarge,
                    "a refused frame names a reading check");
        return 0;
    }
    fuzz::Check(!view->command.empty(), "a frame that reads has a command");
    const auto* begin = data;
    const auto* end = data + size;
    fuzz::Check(reinterpret_cast<const uint8_t*>(view->command.data()) >= begin &&
                    reinterpret_cast<const uint8_t*>(view->command.data() + view->command.size()) <= end,
                "the command lies inside the frame");
    fuzz::Check(view->body.data() >= begin && view->body.data() + view->body.size() <= end,
                "the body lies inside the frame");

    std::vector<uint8_t> again;
    fuzz::Check(wire::WriteFrame(view->seq, view->flags, view->command, view->body, again) == wire::FrameError::None,
                "the fields of a frame that reads can be written");
    auto back = wire::ParseFrame(again);
    fuzz::Check(back.ok(), "a written frame reads");
    fuzz::Check(back->seq == view->seq && back->flags == view->flags && back->command == view->command &&
                    std::equal(back->body.begin(), back->body.end(), view->body.begin(), view->body.end()),
                "a written frame reads back to its fields");
    if (again.size() == size) {
        std::vector<uint8_t> expected(data, data + size);
        expected[9] = 0;
        fuzz::Check(again == expected, "a frame without spare bytes is written back as it was");
    }
    return 0;
}
