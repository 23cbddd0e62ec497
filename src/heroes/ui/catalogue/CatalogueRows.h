// Building the rows of a catalogue list: entries in rows of a fixed width, heroes under a header per quality.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <memory>
#include <vector>

#include "heroes/HeroData.h"

namespace wendle::catalogue_rows {

/// The best quality a list groups by; groups run from it down to 1.
inline constexpr int32_t kTopQuality = 5;

/// Calls `row(entries)` for the entries of `list` in rows of `width` (1 to `width`, `width` + 1 to 2 x `width`,
/// ...), in order.
template <class Entry, class Row>
void AppendChunks(const std::vector<Entry>& list, size_t width, Row row) {
    if (width == 0) {
        return;
    }
    for (size_t start = 0; start < list.size(); start += width) {
        const size_t end = start + width < list.size() ? start + width : list.size();
        row(std::vector<Entry>(list.begin() + static_cast<std::ptrdiff_t>(start),
                               list.begin() + static_cast<std::ptrdiff_t>(end)));
    }
}

/// Groups the heroes of `heroes` that can be shown by quality, keeping their order inside a quality; for each
/// quality from 5 down to 1 that has heroes calls `header(quality)`, then `row(heroes)` per row of `width`.
/// Heroes of another quality are not listed.
template <class Header, class Row>
void AppendByQuality(const std::vector<std::shared_ptr<HeroData>>& heroes, size_t width, Header header, Row row) {
    std::array<std::vector<std::shared_ptr<HeroData>>, kTopQuality + 1> groups;
    for (const std::shared_ptr<HeroData>& hero : heroes) {
        if (!hero || !hero->CanShow()) {
            continue;
        }
        const int32_t quality = hero->Quality();
        if (quality >= 1 && quality <= kTopQuality) {
            groups[static_cast<size_t>(quality)].push_back(hero);
        }
    }
    for (int32_t quality = kTopQuality; quality >= 1; --quality) {
        const auto& group = groups[static_cast<size_t>(quality)];
        if (group.empty()) {
            continue;
        }
        header(quality);
        AppendChunks(group, width, row);
    }
}

}  // namespace wendle::catalogue_rows
