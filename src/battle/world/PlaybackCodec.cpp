// Writing and reading the replay record's wire form, and appending applied inputs to it.
#include "battle/world/PlaybackCodec.h"

#include <climits>
#include <string_view>
#include <utility>

#include "engine/codec/Base64.h"
#include "engine/json/RecordMapper.h"
#include "util/log/DebugLogger.h"
#include "util/text/Utf8.h"

namespace wendle {
namespace {

// Turns a replay record into Base64 over JSON and back, and adds single inputs to a record during
// a battle. Decoding runs from cheap checks to costly ones: text length, Base64, UTF-8, parse,
// version, member forms, then frame and count ranges, and the first failure ends it. Appending
// parses the input's JSON and puts it in the list for its kind, while placed units are also
// counted by type.
template <class List>
eng::Status CheckFrames(const List& list, std::string_view name, const PlaybackLimits& limits, int frameTotal) {
    if (list.size() > limits.maxInputsPerList) {
        return eng::Fail(std::string(name) + " holds more than " + std::to_string(limits.maxInputsPerList) + " inputs");
    }
    for (const auto& input : list) {
        // Both ends are allowed: with a frame total of 300, frames 1 and 300 pass while 0 and 301
        // fail the whole record.
        if (input.frameCount < 1 || input.frameCount > frameTotal) {
            return eng::Fail(std::string(name) + " holds an input at frame " + std::to_string(input.frameCount) +
                             ", outside 1 to the frame total");
        }
    }
    return {};
}

// Parses into a local value and pushes only after both checks, so a failure leaves the list as it
// was.
template <class Input>
eng::Status Append(std::vector<Input>& list, std::string_view data, int frameCount) {
    typename Input::Data value;
    eng::Result<eng::json::ReadReport> read = eng::json::FromJson(data, value);
    if (!read) {
        return eng::Fail(read.error());
    }
    // The reader reports a badly formed member as a warning, not an error, so the count must be
    // tested too. The fixed text serves when no warning message was kept.
    if (read->warningCount != 0) {
        return eng::Fail(read->warnings.empty() ? std::string("a member of the wrong form") : read->warnings.front());
    }
    Input input;
    input.frameCount = frameCount;
    input.data = value;
    list.push_back(std::move(input));
    return {};
}

}  // namespace

// A write failure is logged and gives an empty string, so callers need to test for that before
// using the result.
std::string EncodePlaybackInput(const PlaybackInput& record) {
    std::string json;
    eng::Status written = eng::json::WriteRecord(PlaybackInput::Schema(), &record, json);
    if (!written) {
        DebugLogger::LogError("PlaybackInput not written: " + written.error());
        return {};
    }
    return eng::codec::Base64Encode(eng::codec::AsBytes(json));
}

eng::Result<std::shared_ptr<PlaybackInput>> DecodePlaybackInput(std::string_view text, const PlaybackLimits& limits,
                                                                bool* versionRefused) {
    // Reset first, so each early return leaves it false; it turns true only when the record was
    // readable but its version differed.
    if (versionRefused) {
        *versionRefused = false;
    }
    // Measured on the Base64 text, before any decoding; four characters carry three bytes, so the
    // limit bounds the decoded size too.
    if (text.size() > limits.maxTextBytes) {
        return eng::Fail("the replay record is longer than " + std::to_string(limits.maxTextBytes) + " bytes");
    }
    eng::Result<eng::codec::Bytes> bytes = eng::codec::Base64Decode(text, eng::json::kReadPadding);
    if (!bytes) {
        return eng::Fail("the replay record is not Base64: " + bytes.error());
    }
    // The decoded bytes are read in place: room after them for the parser's read-ahead spares
    // two copies of a long log.
    const size_t length = bytes->size();
    // The length is taken before growing, so the view below covers the data without the added
    // zeros. The view must be made after this line, since resizing can move the buffer.
    bytes->resize(length + eng::json::kReadPadding, 0);
    const std::string_view json(reinterpret_cast<const char*>(bytes->data()), length);
    if (!text::IsValidUtf8(json)) {
        return eng::Fail(std::string("the replay record is not UTF-8 text"));
    }
    // The version first, so a record of another version is named as such whatever its members.
    auto record = std::make_shared<PlaybackInput>();
    // Makes the comparison below see what the text supplied, not a value the new record began
    // with.
    record->version.clear();
    eng::json::ReadOptions options;
    // Tells the reader about the spare bytes added above; the two must be changed together.
    options.padded = true;
    // About four elements per member and a dozen members per input: bounds the parse before any
    // record is made, so a huge list costs no memory.
    options.limits.maxElements = (limits.maxInputsPerList * 6 + limits.maxUnitCounts) * 16 + 1024;
    eng::Result<eng::json::ReadReport> read =
        eng::json::ReadRecord(json, PlaybackInput::Schema(), record.get(), options);
    if (!read) {
        return eng::Fail("the replay record is not readable: " + read.error());
    }
    if (record->version != PlaybackInputVersion::CURRENT_VERSION) {
        if (versionRefused) {
            *versionRefused = true;
        }
        return eng::Fail("the replay record's version \"" + record->version + "\" is not " +
                         std::string(PlaybackInputVersion::CURRENT_VERSION));
    }
    // Without this a record could be accepted with some members not taken from the text.
    if (read->warningCount != 0) {
        return eng::Fail("the replay record has a member of the wrong form or out of range: " +
                         (read->warnings.empty() ? std::string() : read->warnings.front()));
    }
    // Must come before the list checks, which use the total as the upper bound for each input's
    // frame.
    if (record->frameTotal < 1 || record->frameTotal > limits.maxFrameTotal) {
        return eng::Fail("the replay record's frame total " + std::to_string(record->frameTotal) + " is outside 1 to " +
                         std::to_string(limits.maxFrameTotal));
    }
    const int total = record->frameTotal;
    // All six checks run while the list is built; the loop then reports the first failure in this
    // order.
    for (eng::Status s : {CheckFrames(record->placeUnitInputs, "placeUnitInputs", limits, total),
                          CheckFrames(record->placeWeaponInputs, "placeWeaponInputs", limits, total),
                          CheckFrames(record->placeReinforceInputs, "placeReinforceInputs", limits, total),
                          CheckFrames(record->moveToInputs, "moveToInputs", limits, total),
                          CheckFrames(record->attackToInputs, "attackToInputs", limits, total),
                          CheckFrames(record->switchAutoInputs, "switchAutoInputs", limits, total)}) {
        if (!s) {
            return eng::Fail(s.error());
        }
    }
    if (record->placeUnitCounts.size() > limits.maxUnitCounts) {
        return eng::Fail("the replay record counts more than " + std::to_string(limits.maxUnitCounts) + " unit types");
    }
    // Zero is accepted; only negative counts are refused. The counts are not compared with the
    // placed units listed.
    for (const auto& [type, count] : record->placeUnitCounts) {
        if (count < 0) {
            return eng::Fail("the replay record counts " + std::to_string(count) + " units of type " +
                             std::to_string(type));
        }
    }
    return record;
}

// Sets only version, mode and seed. The frame total is left to the caller, and DecodePlaybackInput
// refuses a record whose total is below 1.
std::shared_ptr<PlaybackInput> NewPlaybackInput(int mode, uint32_t seed) {
    auto record = std::make_shared<PlaybackInput>();
    record->version = std::string(PlaybackInputVersion::CURRENT_VERSION);
    record->mode = mode;
    record->seed = seed;
    return record;
}

// The kind selects the list; an unknown kind fails without touching the record. The frame is
// stored unchecked here, and its range is tested on decoding.
eng::Status AppendPlaybackInput(PlaybackInput& record, std::string_view kind, std::string_view data, int frameCount) {
    if (kind == InputKind::PlaceUnit) {
        eng::Status s = Append(record.placeUnitInputs, data, frameCount);
        // Counted only after a successful append, since back() would otherwise be an earlier
        // input, or undefined on an empty list.
        if (s) {
            AddPlaceUnitCount(record, record.placeUnitInputs.back().data.unitType, 1);
        }
        return s;
    }
    if (kind == InputKind::PlaceWeapon) {
        return Append(record.placeWeaponInputs, data, frameCount);
    }
    if (kind == InputKind::PlaceReinforce) {
        return Append(record.placeReinforceInputs, data, frameCount);
    }
    if (kind == InputKind::MoveTo) {
        return Append(record.moveToInputs, data, frameCount);
    }
    if (kind == InputKind::AttackTo) {
        return Append(record.attackToInputs, data, frameCount);
    }
    if (kind == InputKind::SwitchAuto) {
        return Append(record.switchAutoInputs, data, frameCount);
    }
    return eng::Fail("unknown input kind " + std::string(kind));
}

// Counts of zero or less are ignored and create no entry.
void AddPlaceUnitCount(PlaybackInput& record, int unitType, int count) {
    if (count > 0) {
        int& n = record.placeUnitCounts[unitType];
        // Stops at INT_MAX instead of overflowing. Subtracting the positive count first keeps the
        // test itself in range: 2147483640 plus 10 exceeds the limit, so the result is 2147483647.
        n = n > INT_MAX - count ? INT_MAX : n + count;
    }
}

}  // namespace wendle
