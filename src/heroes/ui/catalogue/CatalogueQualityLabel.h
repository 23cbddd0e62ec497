// The coloured quality header of a catalogue list: its background in the quality's colour and its label.
#pragma once

#include <cstdint>
#include <optional>
#include <string>

namespace eng {
class Image;
class Text;
}  // namespace eng

namespace wendle {

/// Held by each header widget. Qualities 1 to 3 have labels of their own; any other quality shows the label the
/// header's template carries, which the header keeps from its first fill (a header is always a copy of a
/// template that is never filled), so a pooled header never shows the label of the quality it showed last.
class CatalogueQualityLabel {
public:
    /// Colours `bg` by `quality` and sets `label`: the localized `labelKey` when one is given, else the
    /// quality's label.
    void Fill(eng::Image* bg, eng::Text* label, int32_t quality, const char* labelKey = nullptr);
    /// The text key of a quality's label; null for a quality without one.
    [[nodiscard]] static const char* QualityKey(int32_t quality);

private:
    std::optional<std::string> templateLabel_;  ///< the label text the header was made with
};

}  // namespace wendle
