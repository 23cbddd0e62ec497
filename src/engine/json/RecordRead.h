// Reads of one document that go in parts, for documents too large to map within one frame.
#pragma once

#include <functional>
#include <memory>
#include <string_view>

#include "engine/core/Result.h"
#include "engine/json/JsonRecord.h"
#include "engine/json/RecordMapper.h"

namespace eng::json {

/// What reads keep from one document to the next: the parser's buffers, grown to the largest
/// document read. Each thread's plain reads share one of their own; a reader that maps a large
/// document over several frames keeps its own, so that other reads can run in between.
class ReadBuffers {
public:
    ReadBuffers();
    ~ReadBuffers();
    ReadBuffers(const ReadBuffers&) = delete;
    ReadBuffers& operator=(const ReadBuffers&) = delete;

    struct Impl;
    /// The buffers themselves (for the reader).
    [[nodiscard]] Impl& Get() { return *impl_; }

private:
    std::unique_ptr<Impl> impl_;
};

/// A read of one document onto a record that can stop and go on later: for a table too large to
/// map within one frame. It follows the rules of ReadRecord and gives the same record, report
/// and log lines. The document is parsed in parts, each a stop, all within Continue: the parser
/// finds its tokens; the memory its tape will take is touched (in several steps, each a stop,
/// for a document much larger than the buffers have held); it builds the tape. The mapping may
/// then stop after any member of the root record and after any element of a list or map that
/// the root record holds directly.
class RecordRead {
public:
    /// Starts mapping `text`, followed by at least kReadPadding readable bytes, onto `record` (as
    /// for ReadRecord). The text, the record and `buffers` must stay as they are, and `buffers`
    /// unused by any other read, until this read has ended or is destroyed.
    RecordRead(ReadBuffers& buffers, std::string_view text, const RecordInfo& info, void* record,
               RecordStorage storage = RecordStorage::Separate);
    ~RecordRead();
    RecordRead(const RecordRead&) = delete;
    RecordRead& operator=(const RecordRead&) = delete;

    /// Maps on until the document is done or `pause()` returns true; `pause` is asked at every
    /// point where the read may stop, so it should be cheap (count calls, look at a clock every
    /// so often). True once the whole document is mapped, with the report as ReadRecord gives
    /// it; false when paused. Fails as ReadRecord does; a read that has ended (done or failed)
    /// gives the same answer again.
    [[nodiscard]] Result<bool> Continue(const std::function<bool()>& pause);
    /// As Continue, asking `pauseAfterParse` instead of `pause` at the stops after the parts of
    /// the parse. Those parts take milliseconds for a large text, far longer than a step of the
    /// mapping, so a `pause` that looks at its clock only every so often should not decide there.
    [[nodiscard]] Result<bool> Continue(const std::function<bool()>& pause,
                                        const std::function<bool()>& pauseAfterParse);
    /// What the read noticed; valid once Continue has returned true.
    [[nodiscard]] const ReadReport& Report() const;

private:
    struct Impl;
    std::unique_ptr<Impl> impl_;
};

}  // namespace eng::json
