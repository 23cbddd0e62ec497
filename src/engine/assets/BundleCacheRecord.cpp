// The record of a package cache's checked bundle files: its text form and its look-ups.
#include "engine/assets/BundleCacheRecord.h"

#include <charconv>
#include <system_error>

#include "engine/assets/PackageManifest.h"
#include "engine/core/Result.h"

namespace eng {
namespace {

// Turns the record of checked bundle files into text and back, and answers whether a file is still
// as it was when checked. Parse cuts the text line by line into four fields, validates each and
// stops at the first bad line, so a caller gets a whole record or a reason. ToText writes the form
// that Parse reads, and Add applies the same name, MD5 and count rules, so what was added can be
// read back.
bool IsMd5Text(std::string_view text) {
    if (text.size() != 32) {
        return false;
    }
    for (char c : text) {
        if (!((c >= '0' && c <= '9') || (c >= 'a' && c <= 'f'))) {
            return false;
        }
    }
    return true;
}

// A whole field as a number of T: digits only (a '-' first for a signed T), nothing after them.
template <class T>
bool ReadNumber(std::string_view field, T& out) {
    if (field.empty() || field.front() == '+') {
        return false;
    }
    // from_chars stops at the first character that does not fit, so "12x" stores 12 in `out` but
    // still returns false because `end` is not the field's end. A value too large for T comes back
    // as an error code.
    const auto [end, ec] = std::from_chars(field.data(), field.data() + field.size(), out);
    return ec == std::errc() && end == field.data() + field.size();
}

}  // namespace

Result<BundleCacheRecord> BundleCacheRecord::Parse(std::string_view text) {
    if (text.size() > kMaxBytes) {
        return Fail("the record has more than " + std::to_string(kMaxBytes) + " bytes");
    }
    // With this settled, find below always meets a line end, so `end + 1` never runs past the
    // text.
    if (!text.empty() && text.back() != '\n') {
        return Fail(std::string("the record's last line has no end"));
    }
    BundleCacheRecord record;
    size_t lineNumber = 0;
    while (!text.empty()) {
        ++lineNumber;
        const size_t end = text.find('\n');
        std::string_view line = text.substr(0, end);
        text.remove_prefix(end + 1);
        const auto bad = [lineNumber](const char* why) {
            return Fail("line " + std::to_string(lineNumber) + " of the record: " + why);
        };
        std::string_view fields[4];
        size_t count = 0;
        // Each space ends a field, so two in a row make an empty one: "a  1 2 d" cuts into five
        // fields and is refused.
        for (size_t start = 0;;) {
            if (count == 4) {
                return bad("more than four fields");
            }
            const size_t space = line.find(' ', start);
            fields[count++] = line.substr(start, space == std::string_view::npos ? space : space - start);
            if (space == std::string_view::npos) {
                break;
            }
            start = space + 1;
        }
        if (count != 4) {
            return bad("fewer than four fields");
        }
        CheckedBundleFile file;
        if (!IsSafeBundleFileName(fields[0])) {
            return bad("no bundle file name");
        }
        if (!ReadNumber(fields[1], file.size)) {
            return bad("the size is no number");
        }
        if (!ReadNumber(fields[2], file.writeTime)) {
            return bad("the write time is no number");
        }
        if (!IsMd5Text(fields[3])) {
            return bad("the MD5 is not 32 lower-case hexadecimal digits");
        }
        file.md5 = std::string(fields[3]);
        if (record.files_.size() >= kMaxFiles) {
            return Fail("the record lists more than " + std::to_string(kMaxFiles) + " files");
        }
        if (!record.files_.emplace(std::string(fields[0]), std::move(file)).second) {
            return bad("the file is listed twice");
        }
    }
    return record;
}

// An empty record gives empty text, which Parse accepts as an empty record.
std::string BundleCacheRecord::ToText() const {
    std::string out;
    for (const auto& [name, file] : files_) {
        out += name;
        out += ' ';
        out += std::to_string(file.size);
        out += ' ';
        out += std::to_string(file.writeTime);
        out += ' ';
        out += file.md5;
        out += '\n';
    }
    return out;
}

// The comparison covers size, write time and MD5, so a manifest asking for another MD5 under the
// same name gets false.
bool BundleCacheRecord::Holds(const std::string& fileName, const CheckedBundleFile& now) const {
    const auto it = files_.find(fileName);
    return it != files_.end() && it->second == now;
}

bool BundleCacheRecord::Add(const std::string& fileName, CheckedBundleFile file) {
    if (!IsSafeBundleFileName(fileName) || !IsMd5Text(file.md5)) {
        return false;
    }
    // A known name is replaced before the limit is looked at, so a full record can still update
    // its files.
    if (auto it = files_.find(fileName); it != files_.end()) {
        it->second = std::move(file);
        return true;
    }
    if (files_.size() >= kMaxFiles) {
        return false;
    }
    files_.emplace(fileName, std::move(file));
    return true;
}

bool BundleCacheRecord::Remove(const std::string& fileName) { return files_.erase(fileName) > 0; }

}  // namespace eng
