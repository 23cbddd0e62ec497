// The talent view: parameter reads of the level, names and the two ways its descriptions are built.
#include "config/tables/TalentData.h"

#include <cmath>
#include <span>
#include <utility>
#include <vector>

#include "config/ConfigConst.h"
#include "config/JCManager.h"
#include "config/tables/JCBuff.gen.h"
#include "config/tables/JCHeroTalent.gen.h"
#include "config/tables/TableReads.h"
#include "foundation/design/LocalizationBridge.h"
#include "util/text/CompositeFormat.h"
#include "util/text/LocalizedFormat.h"

namespace wendle {
namespace {

// Talents from this id on describe themselves through placeholders of their text.
constexpr int32_t kPlaceholderTalents = 9100;

// Math.Round(value, 2) with ties to even: scaled, rounded in the current (to-nearest-even) mode, scaled back.
double Round2(double value) { return std::nearbyint(value * 100.0) / 100.0; }

// A percentage read: the entry times 100 in single precision, then rounded to 2 decimals.
double Percent(float entry) { return Round2(static_cast<double>(entry * 100.0f)); }

// The default text form of a value.
std::string TextOf(const text::FormatArg& value) {
    // A single argument is enough, so the value's own address serves as a span of length one.
    return text::Format("{0}", std::span<const text::FormatArg>(&value, 1));
}

// Shows the next value in coloured brackets after the current one, but only when the two texts
// differ. For 10 and 15 the result is 10 followed by (15); for 15 and 15 it is just 15.
std::string CompareStr(const std::string& a, const std::string& b) {
    return a == b ? a : a + "<color=#43E731>(" + b + ")</color>";
}

}  // namespace

TalentData::TalentData(std::shared_ptr<const JCHeroTalentData> data, int32_t level)
    : data(std::move(data)), level_(level) {}

// A view without data answers 0 here; the other readers likewise give 0 or an empty text instead
// of failing.
int32_t TalentData::Id() const { return data ? data->id : 0; }

void TalentData::SetLevel(int32_t value) {
    // Setting the same level keeps the finished descriptions.
    if (value == level_) {
        return;
    }
    level_ = value;
    // All four kept texts contain values of the old level. An empty string marks a text as not yet
    // built, so clearing them makes the next request build it again.
    _des.clear();
    _desAdd.clear();
    _des2.clear();
    _des2Add.clear();
}

std::string TalentData::Name() const {
    return data ? LocalizationBridge::GetText("skillname_" + std::to_string(data->id), true) : std::string();
}

std::string TalentData::QualityName() const {
    // Levels 2 to 5 map to qualities 1 to 4, and any other level to quality 0. The look-up's
    // result is dereferenced directly, so the colour table must hold an entry for each of 0 to 4.
    const int32_t q = level_ >= 2 && level_ <= 5 ? level_ - 1 : 0;
    return std::string("<color=#") + *ConfigConst::QualityColor().Find(static_cast<QualityType>(q)) + ">" + Name() +
           "</color>";
}

namespace {

// The common read behind the parameter getters: the entry at the level's index, or the following
// one when bAdd is set. At the last level the next index is clamped back to the same entry, so
// both reads agree and CompareStr adds no bracket. Missing data or an empty list gives 0. The sum
// is made in 64 bits so that it cannot overflow.
template <class T>
T Entry(const std::shared_ptr<const JCHeroTalentData>& data, std::vector<T> JCHeroTalentData::*member, int32_t index,
        bool bAdd) {
    return data ? tables::Clamped((*data).*member, static_cast<int64_t>(index) + (bAdd ? 1 : 0)) : T{};
}

}  // namespace

double TalentData::DpsRate(bool bAdd) const {
    // The table stores fractions and the texts show percentages: 0.155 becomes 15.5.
    return Percent(Entry(data, &JCHeroTalentData::dpsRate, paramIndex(), bAdd));
}
double TalentData::SpeedRate(bool bAdd) const {
    return Percent(Entry(data, &JCHeroTalentData::speedRate, paramIndex(), bAdd));
}
double TalentData::Probability(bool bAdd) const {
    return Percent(Entry(data, &JCHeroTalentData::probability, paramIndex(), bAdd));
}
double TalentData::HpRate(bool bAdd) const {
    return Percent(Entry(data, &JCHeroTalentData::hpRate, paramIndex(), bAdd));
}
double TalentData::Armor(bool bAdd) const { return Percent(Entry(data, &JCHeroTalentData::armor, paramIndex(), bAdd)); }
double TalentData::Energy(bool bAdd) const {
    // Rounded to a whole number, with ties going to the even one in the default rounding mode, so
    // 2.5 becomes 2.
    return std::nearbyint(static_cast<double>(Entry(data, &JCHeroTalentData::energy, paramIndex(), bAdd)));
}
double TalentData::Max(bool bAdd) const { return Entry(data, &JCHeroTalentData::max, paramIndex(), bAdd); }
float TalentData::SkillTime(bool bAdd) const { return Entry(data, &JCHeroTalentData::skillTime, paramIndex(), bAdd); }
float TalentData::ExtraFloat(bool bAdd) const { return Entry(data, &JCHeroTalentData::extraFloat, paramIndex(), bAdd); }
int32_t TalentData::ExtraInt(bool bAdd) const { return Entry(data, &JCHeroTalentData::extraInt, paramIndex(), bAdd); }

float TalentData::ExtraValueBuff(bool bAdd) const {
    const float v = Entry(data, &JCHeroTalentData::effectValue, paramIndex(), bAdd);
    // A value that no int holds names no buff (and would be undefined to convert).
    if (!std::isfinite(v) || v <= -2147483648.0f || v >= 2147483648.0f) {
        return 0;
    }
    std::shared_ptr<JCBuff> buffs = JCManager::Instance()->GetConfig<JCBuff>();
    // The effect value doubles as a buff id here, with any fraction cut off. A missing table or an
    // unknown id gives a duration of 0.
    const JCBuffData* row = buffs ? buffs->buff.Find(static_cast<int32_t>(v)) : nullptr;
    return row ? row->duration : 0;
}

std::string TalentData::EffectValue(bool bAdd) const {
    if (!data) {
        return {};
    }
    const float v = Entry(data, &JCHeroTalentData::effectValue, paramIndex(), bAdd);
    // For these effects the value is a plain number, cut toward zero, so 3.9 shows as 3. For all
    // others it is a fraction shown as a percentage, so 0.125 shows as 12.5.
    const bool whole =
        data->effect == 7 || data->effect == 12 || data->effect == 14 || (data->type == 107 && data->effect == 0);
    if (whole) {
        return TextOf(text::FormatArg(std::trunc(static_cast<double>(v))));
    }
    return TextOf(text::FormatArg(Percent(v)));
}

std::string TalentData::Desc() {
    if (!data) {
        return {};
    }
    // Ids from 9100 on replace placeholders found in their text; lower ids go through the argument
    // lists chosen in TableDesc. DescAdd makes the same choice for the comparison form.
    return data->id >= kPlaceholderTalents ? _Des2(false) : TableDesc(false);
}

std::string TalentData::DescAdd() {
    if (!data) {
        return {};
    }
    return data->id >= kPlaceholderTalents ? _Des2(true) : TableDesc(true);
}

// Fills the talent's text with arguments chosen by id. The order of the calls in each case is the
// order of the arguments, so it must match the placeholder numbers in the language text. The
// finished text is kept until SetLevel clears it. data must not be null; Desc and DescAdd check
// that first.
std::string TalentData::TableDesc(bool add) {
    std::string& kept = add ? _desAdd : _des;
    if (!kept.empty()) {
        return kept;
    }
    const int32_t id = data->id;
    const std::string key = "skilldesc_" + std::to_string(id);
    // One value of the description: the value itself, or in the comparison form the text of
    // this level's value followed by the next level's.
    std::vector<text::FormatArg> plain;
    // Only one of the two lists is filled in a call, depending on add.
    std::vector<std::string> compared;
    auto add2 = [&](const text::FormatArg& now, const text::FormatArg& next) {
        if (add) {
            compared.push_back(CompareStr(TextOf(now), TextOf(next)));
        } else {
            plain.push_back(now);
        }
    };
    // Each helper reads both the current and the next value, though the plain form uses only the
    // first.
    auto dps = [&] { add2(DpsRate(false), DpsRate(true)); };
    auto speed = [&] { add2(SpeedRate(false), SpeedRate(true)); };
    auto prob = [&] { add2(Probability(false), Probability(true)); };
    auto time = [&] { add2(SkillTime(false), SkillTime(true)); };
    auto hp = [&] { add2(HpRate(false), HpRate(true)); };
    auto armor = [&] { add2(Armor(false), Armor(true)); };
    auto energy = [&] { add2(Energy(false), Energy(true)); };
    auto max = [&] { add2(Max(false), Max(true)); };
    auto extraInt = [&] { add2(ExtraInt(false), ExtraInt(true)); };
    std::string effectText;  // keeps the text argument of 9008 alive
    switch (id) {
        case 8001:
        case 8008:
        case 8015:
        case 9002:
            dps();
            break;
        case 8002:
        case 8010:
            speed();
            break;
        case 8003:
            prob();
            time();
            break;
        case 8004:
            prob();
            if (add) {
                dps();
            } else {
                // The plain form passes the stored entry without Percent, so 0.25 stays 0.25,
                // whereas the comparison form goes through DpsRate and shows 25.
                plain.emplace_back(Entry(data, &JCHeroTalentData::dpsRate, paramIndex(), false));
            }
            break;
        case 8005:
        case 8014:
            hp();
            break;
        case 8006:
            armor();
            break;
        case 8007:
            prob();
            break;
        case 8009:
            prob();
            if (add) {
                // A fixed value has no next level; two equal texts make CompareStr return it
                // without a bracket.
                compared.push_back(CompareStr("100", "100"));
            } else {
                plain.emplace_back(100);
            }
            break;
        case 8011:
            prob();
            speed();
            time();
            break;
        case 8012:
        case 8013:
            energy();
            break;
        case 9001:
            speed();
            time();
            max();
            break;
        case 9003:
            extraInt();
            break;
        case 9004:
            hp();
            extraInt();
            break;
        case 9005:
            armor();
            time();
            max();
            break;
        case 9006:
            hp();
            time();
            break;
        case 9007:
            if (!add) {
                plain.emplace_back(ExtraValueBuff(false));
            }
            break;
        case 9008:
            if (!add) {
                plain.emplace_back(HpRate(false));
                effectText = EffectValue(false);
                // The argument refers to effectText, so that string is declared outside the switch
                // to live until the text is formatted below.
                plain.emplace_back(effectText);
            }
            break;
        default:
            if (!add) {
                // Ids without a case of their own use the placeholder method for the plain form;
                // the result is then kept in both _des and _des2.
                kept = _Des2(false);
                return kept;
            }
            break;
    }
    if (add) {
        // The arguments are made only once compared is complete: they refer to its strings, which
        // could move while the vector still grows.
        std::vector<text::FormatArg> args(compared.begin(), compared.end());
        kept = text::GetText(key, std::span<const text::FormatArg>(args));
    } else {
        kept = text::GetText(key, std::span<const text::FormatArg>(plain));
    }
    return kept;
}

// Maps a placeholder, braces included, to the text of its value. Only {0} and {2} follow bAdd; for
// the other keys both reads are equal, so the comparison form shows them without a bracket.
std::string TalentData::_attrKey2value(const std::string& key, bool bAdd) const {
    if (key == "{0}")
        return TextOf(DpsRate(bAdd));
    if (key == "{2}")
        return TextOf(SkillTime(bAdd));
    if (key == "{3}")
        return TextOf(Armor(false));
    if (key == "{4}")
        return TextOf(HpRate(false));
    if (key == "{5}")
        return TextOf(Energy(false));
    if (key == "{6}")
        return TextOf(Probability(false));
    if (key == "{7}")
        return TextOf(SpeedRate(false));
    if (key == "{9}")
        return TextOf(ExtraInt(false));
    if (key == "{10}")
        return TextOf(ExtraFloat(false));
    if (key == "{11}")
        return TextOf(Max(false));
    if (key == "{12}" || key == "{13}")
        return EffectValue(false);
    // A number without a value, such as {1} or {8}, gives an empty text, which removes the
    // placeholder from the description.
    return {};
}

// Builds the description in two passes: it first collects the placeholders, then replaces each
// with its value. Id() answers 0 without data, so this does not read the row directly.
std::string TalentData::_Des2(bool bAdd) {
    std::string& kept = bAdd ? _des2Add : _des2;
    if (!kept.empty()) {
        return kept;
    }
    std::string text = LocalizationBridge::GetText("skilldesc_" + std::to_string(Id()), true);
    // The placeholders of the text as it was read: a brace, decimal digits, a brace.
    std::vector<std::string> matches;
    for (size_t i = 0; i < text.size(); ++i) {
        if (text[i] != '{') {
            continue;
        }
        size_t j = i + 1;
        while (j < text.size() && text[j] >= '0' && text[j] <= '9') {
            ++j;
        }
        // At least one digit is required and the brace must close right after the digits, so {}
        // and {0:F1} stay in the text unchanged.
        if (j > i + 1 && j < text.size() && text[j] == '}') {
            matches.push_back(text.substr(i, j - i + 1));
            // Continues after the closing brace, since the loop's own increment steps over it.
            i = j;
        }
    }
    // A placeholder that occurs twice is also listed twice; the first round replaces every
    // occurrence and the second finds nothing.
    for (const std::string& m : matches) {
        std::string v = _attrKey2value(m, false);
        if (bAdd) {
            v = CompareStr(v, _attrKey2value(m, true));
        }
        // The search resumes behind the inserted value, so a value is not searched for its own
        // placeholder and the loop ends. With an empty value it resumes at the same position,
        // where the text has become shorter.
        for (size_t at = text.find(m); at != std::string::npos; at = text.find(m, at + v.size())) {
            text.replace(at, m.size(), v);
        }
    }
    kept = text;
    return kept;
}

}  // namespace wendle
