// The record read: a document's tokens found, then the direct walk over them or the read over its tape, at once or in
// parts, and the read buffers each thread keeps.
#include "engine/json/RecordRead.h"

#include <algorithm>
#include <cstring>
#include <functional>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "engine/core/Log.h"
#include "engine/json/detail/ReaderShared.h"
#include "engine/json/RecordArena.h"
#include "engine/json/RecordMapper.h"

namespace eng::json {
namespace read_detail {
namespace {

ReadBuffers& ThreadBuffers() {
    // One per thread: its buffers grow to the largest document and are reused.
    thread_local ReadBuffers buffers;
    return buffers;
}

void LogWarnings(const ReadReport& report, std::string_view record) {
    const size_t logged = std::min(report.warnings.size(), kMaxLoggedWarnings);
    for (size_t n = 0; n < logged; ++n) {
        Logger::Write(LogType::Warning, "record mapper: " + report.warnings[n] + "; the member keeps its value");
    }
    if (report.warningCount > logged) {
        Logger::Write(LogType::Warning, "record mapper: " + std::string(record) + ": " +
                                            std::to_string(report.warningCount - logged) +
                                            " more members of an unexpected form keep their values");
    }
}

// The first part of a parse: the parser of `buffers` finds the tokens of `text` (its structural
// index), and the element bound is checked before anything is built from them.
Status FindTokens(ReadBuffers::Impl& buffers, std::string_view text, bool padded, const RecordInfo& info,
                  const ReadLimits& limits) {
    simdjson::dom::parser& parser = buffers.parser;
    const size_t size = std::max<size_t>(text.size(), simdjson::dom::MINIMAL_DOCUMENT_CAPACITY);
    if (parser.capacity() < size || parser.doc.capacity() < size) {
        if (size > parser.max_capacity()) {
            return Fail(std::string(info.name) + ": malformed JSON (" + simdjson::error_message(simdjson::CAPACITY) +
                        ")");
        }
        buffers.tapeBuilt = buffers.tapeBuilt && parser.doc.capacity() >= size;
        if (parser.doc.capacity() < size && parser.doc.allocate(size) != simdjson::SUCCESS) {
            return Fail(std::string(info.name) + ": no memory for the text");
        }
        if (parser.capacity() < size && parser.allocate(size, parser.max_depth()) != simdjson::SUCCESS) {
            return Fail(std::string(info.name) + ": no memory for the text");
        }
    }
    const uint8_t* bytes = reinterpret_cast<const uint8_t*>(text.data());
    if (!padded) {
        // The parser reads ahead of the text: a copy with room after it, kept for the next read.
        std::vector<uint8_t>& copy = buffers.copy;
        if (copy.size() < text.size() + simdjson::SIMDJSON_PADDING) {
            copy.resize(text.size() + simdjson::SIMDJSON_PADDING);
        }
        if (!text.empty()) {
            std::memcpy(copy.data(), text.data(), text.size());
        }
        std::memset(copy.data() + text.size(), 0, simdjson::SIMDJSON_PADDING);
        bytes = copy.data();
    }
    simdjson::internal::dom_parser_implementation& impl = *parser.implementation;
    auto code = impl.stage1(bytes, text.size(), simdjson::stage1_mode::regular);
    if (code != simdjson::SUCCESS) {
        return Fail(std::string(info.name) + ": malformed JSON (" + simdjson::error_message(code) + ")");
    }
    if (impl.n_structural_indexes > limits.maxElements) {
        return Fail(std::string(info.name) + ": " + std::to_string(impl.n_structural_indexes) +
                    " elements, more than the " + std::to_string(limits.maxElements) + " a read may hold");
    }
    return {};
}

// The second part: the parser of `buffers` builds the document's tape from the tokens FindTokens found.
Status BuildTape(ReadBuffers::Impl& buffers, const RecordInfo& info) {
    const auto code = buffers.parser.implementation->stage2(buffers.parser.doc);
    buffers.tapeBuilt = true;  // what stage 2 left is within the buffers, even when it failed
    if (code != simdjson::SUCCESS) {
        return Fail(std::string(info.name) + ": malformed JSON (" + simdjson::error_message(code) + ")");
    }
    return {};
}

/// Where the parser of `buffers` found the tokens of `text`, which it has just parsed.
TokenIndex Tokens(ReadBuffers::Impl& buffers, std::string_view text) {
    const auto& impl = *buffers.parser.implementation;
    return TokenIndex{text.data(), text.size(), impl.structural_indexes.get(), impl.n_structural_indexes};
}

/// Whether `text` can be read in place as `padded` says: an empty view (which may point nowhere)
/// becomes one that points somewhere, and is read from a buffer of its own.
bool ReadInPlace(std::string_view& text, bool padded) {
    if (text.empty()) {
        // An empty view may point nowhere; the parser copies from where it points.
        static constexpr char kNothing[1] = {};
        text = std::string_view(kNothing, 0);
        return false;
    }
    return padded;
}

Result<ReadReport> Read(std::string_view text, const RecordInfo& info, void* record, const ReadOptions& options) {
    ReadBuffers::Impl& buffers = ThreadBuffers().Get();
    const bool padded = ReadInPlace(text, options.padded);
    if (Status found = FindTokens(buffers, text, padded, info, options.limits); !found) {
        return Fail(found.error());
    }
    simdjson::dom::parser& parser = buffers.parser;
    const TokenIndex tokens{text.data(), text.size(), parser.implementation->structural_indexes.get(),
                            parser.implementation->n_structural_indexes};
    // The records of a large document are about as many bytes as its text.
    const ArenaHandle arena(options.storage != RecordStorage::Separate ? RecordArena::Create(text.size()) : nullptr);
    RecordArena* const records = options.storage == RecordStorage::Together ? arena.Get() : nullptr;
    // Straight from the tokens when the document is plain; the tape for anything else.
    const FieldInfo* checked = nullptr;
    bool direct = options.walk == ReadWalk::Direct;
    if (direct && !options.checkInteger.empty()) {
        // The walk checks a plain integer field of the root; any other check is the tape's.
        bool exact = true;
        checked = info.Find(options.checkInteger, exact);
        direct = checked && exact && !(checked->flags & kFieldWriteOnly) && IsIntegerKind(checked->type->kind);
    }
    if (direct) {
        TokenIndex parsed = tokens;
        parsed.text = padded ? text.data() : reinterpret_cast<const char*>(buffers.copy.data());
        if (std::optional<ReadReport> report = ReadDirect(parsed, buffers.orders, buffers.unescaped, info, records,
                                                          arena.Get(), options.limits.maxBytes, checked, record)) {
            report->elements = tokens.count;
            return std::move(*report);
        }
    }
    if (Status built = BuildTape(buffers, info); !built) {
        return Fail(built.error());
    }
    Result<ReadReport> read = ReadTape(parser.doc, tokens, buffers.orders, info, records, arena.Get(),
                                       options.limits.maxBytes, options.checkInteger, record);
    if (!read) {
        return read;
    }
    ReadReport report = std::move(read).value();
    report.elements = tokens.count;
    if (report.warningCount) {
        LogWarnings(report, info.name);
    }
    return report;
}

}  // namespace
}  // namespace read_detail

using namespace read_detail;

ReadBuffers::ReadBuffers() : impl_(std::make_unique<Impl>()) {}
ReadBuffers::~ReadBuffers() = default;

void WipeReadBuffers() {
    ReadBuffers::Impl& buffers = ThreadBuffers().Get();
    std::vector<uint8_t>& copy = buffers.copy;
    volatile uint8_t* bytes = copy.data();  // volatile: the stores are not dropped as dead
    for (size_t i = 0; i < copy.size(); ++i) {
        bytes[i] = 0;
    }
    std::string& unescaped = buffers.unescaped;
    unescaped.resize(unescaped.capacity());
    volatile char* text = unescaped.data();  // volatile: the stores are not dropped as dead
    for (size_t i = 0; i < unescaped.size(); ++i) {
        text[i] = 0;
    }
    unescaped.clear();
    simdjson::dom::parser& parser = buffers.parser;
    const uint64_t* tape = parser.doc.tape.get();
    uint8_t* strings = parser.doc.string_buf.get();
    if (!buffers.tapeBuilt || !tape || !strings || parser.doc.capacity() == 0) {
        return;  // no tape was built in these buffers: its words would be no document's
    }
    // Word 0 is the root marker; its payload is the index of the closing root word. A document
    // never takes more words than its length and three (the parser sizes the tape so).
    const size_t end = tape[0] & kPayloadMask;
    if (end > parser.doc.capacity() + 3) {
        return;
    }
    // The parser's string buffer holds at least so many bytes (5 for every 3 tape words).
    const size_t stringBytes = 5 * parser.doc.capacity() / 3;
    for (size_t i = 1; i < end;) {
        const uint64_t word = tape[i];
        if (TagOf(word) == kTagString) {
            const size_t offset = word & kPayloadMask;
            if (offset + sizeof(uint32_t) > stringBytes) {
                return;
            }
            uint8_t* at = strings + offset;
            uint32_t length;
            std::memcpy(&length, at, sizeof length);
            if (length > stringBytes - offset - sizeof length) {
                return;
            }
            volatile uint8_t* p = at + sizeof length;  // volatile: the stores are not dropped as dead
            for (uint32_t k = 0; k < length; ++k) {
                p[k] = 0;
            }
        }
        i += TagOf(word) == kTagInt64 || TagOf(word) == kTagUInt64 || TagOf(word) == kTagDouble ? 2 : 1;
    }
}

Result<ReadReport> ReadRecord(std::string_view text, const RecordInfo& info, void* record, RecordStorage storage) {
    ReadOptions options;
    options.storage = storage;
    return Read(text, info, record, options);
}

Result<ReadReport> ReadRecordPadded(std::string_view text, const RecordInfo& info, void* record,
                                    RecordStorage storage) {
    ReadOptions options;
    options.storage = storage;
    options.padded = true;
    return Read(text, info, record, options);
}

Result<ReadReport> ReadRecord(std::string_view text, const RecordInfo& info, void* record, const ReadOptions& options) {
    return Read(text, info, record, options);
}

// ---- a read in parts ----

struct RecordRead::Impl {
    /// The parts of a read, in order.
    enum class Part : uint8_t {
        Tokens,  ///< the parser finds the document's tokens
        Room,    ///< the memory the tape will take is touched, a slice at a time
        Tape,    ///< the parser builds the document's tape from the tokens
        Map,     ///< the records are filled from the tape
    };

    /// Tokens counted, and then pages touched, in one step of the Room part: a millisecond's
    /// work or two, so a document far larger than its parser's buffers have held has the
    /// system's first-touch work for its tape spread over steps instead of inside the Tape part.
    static constexpr size_t kRoomTokensPerStep = size_t{1} << 20;
    static constexpr size_t kRoomPagesPerStep = 512;

    Impl(ReadBuffers& buffers, std::string_view text, const RecordInfo& info, void* record, RecordStorage storage)
        : buffers(buffers.Get()),
          text(text),
          arena(storage != RecordStorage::Separate ? RecordArena::Create(text.size()) : nullptr),
          records(storage == RecordStorage::Together ? arena.Get() : nullptr),
          info(info),
          record(record) {}

    /// Runs the part the read is at; false when it failed (`ended` then says why).
    bool RunPart() {
        switch (part) {
            case Part::Tokens: {
                const bool padded = ReadInPlace(text, true);
                if (Status found = FindTokens(buffers, text, padded, info, ReadLimits{}); !found) {
                    return Failed(found.error());
                }
                part = Part::Room;
                return true;
            }
            case Part::Room:
                if (TouchRoom()) {
                    part = Part::Tape;
                }
                return true;
            case Part::Tape: {
                if (Status built = BuildTape(buffers, info); !built) {
                    return Failed(built.error());
                }
                steps = ReadTapeInSteps(buffers.parser.doc, Tokens(buffers, text), buffers.orders, info, records,
                                        arena.Get(), record, notAnObject, report);
                part = Part::Map;
                return true;
            }
            case Part::Map:
                return true;
        }
        return true;
    }

    /// One step of the Room part; true once it is done. The tape takes a word for each token
    /// but ':' and ',', a second one for a number, and two more for the root; a text (a member
    /// name too) takes its bytes and five more in the string buffer, at most the bytes up to the
    /// next token. Those are counted first, then the pages past those touched before are
    /// touched, kRoomPagesPerStep a step.
    bool TouchRoom() {
        const auto& impl = *buffers.parser.implementation;
        uint64_t* tape = buffers.parser.doc.tape.get();
        uint8_t* strings = buffers.parser.doc.string_buf.get();
        if (buffers.touchedTape != tape || buffers.touchedStrings != strings) {
            buffers.touchedTape = tape;  // new buffers: none of them is touched yet
            buffers.touchedStrings = strings;
            buffers.touchedWords = 0;
            buffers.touchedStringBytes = 0;
        }
        // The parser holds at least so many tape words and string bytes.
        const size_t tapeWords = buffers.parser.doc.capacity();
        const size_t stringBytes = 5 * tapeWords / 3;
        const size_t tokens = impl.n_structural_indexes;
        if (!tape || !strings ||
            (buffers.touchedWords >= std::min(2 * tokens + 2, tapeWords) &&
             buffers.touchedStringBytes >= std::min(text.size() + 5 * tokens, stringBytes))) {
            return true;  // room for any document of so many tokens is touched already
        }
        if (counted < tokens) {
            const uint32_t* offsets = impl.structural_indexes.get();
            const size_t end = std::min(tokens, counted + kRoomTokensPerStep);
            for (; counted < end; ++counted) {
                const uint32_t at = offsets[counted];
                const char c = at < text.size() ? text[at] : '\0';
                if (c == '"') {
                    const size_t next = counted + 1 < tokens ? offsets[counted + 1] : text.size();
                    textBytes += (next > at ? next - at : 0) + 5;
                }
                words += c == ':' || c == ',' ? 0 : (c == '-' || (c >= '0' && c <= '9')) ? 2 : 1;
            }
            if (counted < tokens) {
                return false;
            }
        }
        size_t pages = kRoomPagesPerStep;
        buffers.tapeBuilt = false;  // touching writes into the tape and the texts of the last one
        const bool tapeDone = Touch(reinterpret_cast<uint8_t*>(tape), std::min(words + 2, tapeWords) * sizeof(uint64_t),
                                    buffers.touchedWords, sizeof(uint64_t), pages);
        return tapeDone && Touch(strings, std::min(textBytes, stringBytes), buffers.touchedStringBytes, 1, pages);
    }

    /// Touches the pages of `memory` up to byte `need`, from `done` units of `unit` bytes on,
    /// using up `pages`; true once all are touched.
    static bool Touch(uint8_t* memory, size_t need, size_t& done, size_t unit, size_t& pages) {
        constexpr size_t kPage = 4096;
        size_t at = done * unit;
        volatile uint8_t* bytes = memory;  // volatile: each store reaches memory
        for (; at < need && pages > 0; at += kPage, --pages) {
            bytes[at] = 0;
        }
        at = std::min(at, need);
        done = (at + unit - 1) / unit;
        return at >= need;
    }

    bool Failed(const std::string& why) {
        ended = Result<bool>::Fail(why);
        return false;
    }

    ReadBuffers::Impl& buffers;         ///< the parser the read uses
    std::string_view text;              ///< the document
    ArenaHandle arena;                  ///< where the read's shared records or arena lists go, if not separate
    RecordArena* records;               ///< `arena` when the shared records go there too, else null
    const RecordInfo& info;             ///< the record the document fills
    void* record;                       ///< and the record itself
    Part part = Part::Tokens;           ///< the part the read is at
    size_t counted = 0;                 ///< Room: the tokens counted so far
    size_t words = 0;                   ///< and the tape words they take
    size_t textBytes = 0;               ///< and the string buffer bytes, at most
    ReadSteps steps;                    ///< the walk over the parsed document, stopped where it last paused
    bool notAnObject = false;           ///< set by the walk when the root is no object
    std::optional<Result<bool>> ended;  ///< the answer once the read is done or has failed
    ReadReport report;                  ///< what the read noticed, once done (written by the walk)
};

RecordRead::RecordRead(ReadBuffers& buffers, std::string_view text, const RecordInfo& info, void* record,
                       RecordStorage storage)
    : impl_(std::make_unique<Impl>(buffers, text, info, record, storage)) {}

RecordRead::~RecordRead() = default;

Result<bool> RecordRead::Continue(const std::function<bool()>& pause) { return Continue(pause, pause); }

Result<bool> RecordRead::Continue(const std::function<bool()>& pause, const std::function<bool()>& pauseAfterParse) {
    Impl& r = *impl_;
    if (r.ended) {
        return *r.ended;
    }
    while (r.part != Impl::Part::Map) {
        if (!r.RunPart()) {
            return *r.ended;
        }
        if (pauseAfterParse()) {
            return false;
        }
    }
    while (r.steps.Next()) {
        if (pause()) {
            return false;
        }
    }
    if (r.notAnObject) {
        r.ended = Result<bool>::Fail(std::string(r.info.name) + ": expected an object");
        return *r.ended;
    }
    if (r.report.warningCount) {
        LogWarnings(r.report, r.info.name);
    }
    r.ended = true;
    return *r.ended;
}

const ReadReport& RecordRead::Report() const { return impl_->report; }
}  // namespace eng::json
