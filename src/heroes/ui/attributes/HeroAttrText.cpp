// The hero attribute number forms.
#include "heroes/ui/attributes/HeroAttrText.h"

#include "util/text/CompositeFormat.h"

namespace wendle::hero_attr_text {

// Turns attribute values into label text; for example, WithIncrease given "120" and "15" returns
// 120 followed by a green (+15).
std::string Whole(int64_t v) { return std::to_string(v); }

std::string General(float v) { return text::ToText(text::FormatArg(v), "G7"); }

std::string WithIncrease(const std::string& next, const std::string& increase) {
    return text::Format("{0}<color=#32E166>(+{1})</color>", next, increase);
}

}  // namespace wendle::hero_attr_text
