// A sound clip as the headless engine knows it: a name and a length; no sample is decoded.
#pragma once

#include <cstdint>
#include <memory>
#include <span>
#include <string>

#include "engine/core/ResultFwd.h"

namespace eng {

/// A clip's playing length in seconds, which is all a null mixer needs of it.
class AudioClip {
public:
    /// Longest length accepted from a file (a day); a longer header is refused as damaged.
    static constexpr double kMaxLength = 86400.0;
    /// Headers larger than this are not looked through for their chunks.
    static constexpr size_t kMaxHeaderScan = 1u << 20;

    AudioClip(std::string name, double length) : name_(std::move(name)), length_(length < 0 ? 0 : length) {}

    [[nodiscard]] const std::string& name() const { return name_; }
    /// Playing length in seconds at pitch 1.
    [[nodiscard]] double length() const { return length_; }

    /// The length of a PCM WAV file from its header ("RIFF"/"WAVE", a "fmt " chunk, then the
    /// "data" chunk's size over the byte rate). A "data" chunk that claims more bytes than the
    /// file holds counts only those held. Refused, with a reason: anything else.
    [[nodiscard]] static Result<double> WavLength(std::span<const uint8_t> bytes);
    /// A clip named `name` from WAV bytes; refused as `WavLength` refuses.
    [[nodiscard]] static Result<std::shared_ptr<AudioClip>> FromWav(std::string name, std::span<const uint8_t> bytes);

private:
    std::string name_;
    double length_;
};

using AudioClipPtr = std::shared_ptr<AudioClip>;

}  // namespace eng
