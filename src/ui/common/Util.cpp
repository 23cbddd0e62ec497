// The item and reward helpers of the dialogs.
#include "ui/common/Util.h"

#include <algorithm>
#include <cmath>
#include <memory>
#include <optional>

#include "config/items/ItemLookups.h"
#include "config/items/JCProp.gen.h"
#include "config/tables/JCEffect.gen.h"
#include "engine/app/LocalSettings.h"
#include "engine/core/Log.h"
#include "engine/scene/RectTransform.h"
#include "engine/ui/Image.h"
#include "events/catalog/CEvent.h"
#include "foundation/design/LocalizationBridge.h"
#include "foundation/text/AsciiText.h"
#include "net/records/PlayerRecords.gen.h"
#include "util/text/CompositeFormat.h"
#include "util/text/LocalizedFormat.h"
#include "util/time/DateTimeFormat.h"
#include "util/time/UtilityCountdown.h"
#include "util/time/UtilityTime.h"

namespace wendle {
namespace {

// Turns config ids, rewards, numbers and times into the sprite names, folders, colours and texts
// that dialogs show. A picture takes two calls with the same type and id: `GetPathRootFromType`
// for the folder and `GetPaintNameFromType` for the sprite, so a change to one usually needs its
// match in the other. Config rows come from `ItemLookups::Current()` and may be missing; the
// picture helpers that need one then fall back to the item icon. `InstallHooks` hands several of
// these functions to other classes as pointers.
constexpr std::string_view kItemFolder = "Assets/ArtResources/Textures/Icons/Item/";
constexpr std::string_view kCardFolder = "Assets/ArtResources/Textures/Atlas/Card/";
constexpr std::string_view kBanditFolder = "Assets/ArtResources/Textures/Atlas/Bandit/";
constexpr std::string_view kCommonFolder = "Assets/ArtResources/Textures/Atlas/Common/";
// Two point ids with pictures of their own: the daily score also moves to the common folder, while
// `kXmasPointId` stays in the item folder and changes only its sprite name.
constexpr int32_t kDailyScoreId = 20009;
constexpr int32_t kXmasPointId = 20022;
constexpr int32_t kBanditPropType = 100;

constexpr eng::Color Rgb255(int r, int g, int b) {
    return {static_cast<float>(r) / 255.0f, static_cast<float>(g) / 255.0f, static_cast<float>(b) / 255.0f, 1.0f};
}
constexpr eng::Color kHeroColor[] = {Rgb255(255, 255, 255), Rgb255(94, 250, 52), Rgb255(5, 197, 255),
                                     Rgb255(170, 109, 241), Rgb255(255, 165, 0), Rgb255(255, 0, 0)};
constexpr std::string_view _qualityColorString[] = {"color_grey", "color_green", "color_blue", "color_purple",
                                                    "color_orange"};

// Asked again on every call, so folders and sprite names built after a language change follow the
// new language.
bool IsChinese() { return LocalizationBridge::CurrentLanguage() == "Chinese"; }

std::string HeroFolder(int32_t id) {
    std::string suffix;
    if (!IsChinese()) {
        const bool heroLike = Util::IsHero(id) || Util::IsHeroPatch(id);
        // Both ranges include their ends. Id 6040 gives ".../Atlas/HeroGlobal/" in any language
        // but Chinese, and ".../Atlas/Hero/" in Chinese.
        const bool global = (id >= 6033 && id <= 6500) || (id >= 11033 && id <= 11100);
        // An id that is neither a hero nor a hero fragment gets the "Global" folder as well;
        // `TYPE_HERO` can bring one here, as it passes its id on untested.
        suffix = heroLike && !global ? "" : "Global";
    }
    return "Assets/ArtResources/Textures/Atlas/Hero" + suffix + "/";
}

std::string ItemIcon(int32_t id) { return "item_" + std::to_string(id); }

std::string BanditName(int32_t id) { return text::Format(IsChinese() ? "bandit_prop_{0}" : "bandit_prop_{0}_EN", id); }

// The medal a medal-fragment prop names in its extra text, when its row says one.
std::optional<int32_t> FragmentMedal(int32_t id) {
    const std::shared_ptr<const JCPropData> row = ItemLookups::Current().GetPropConfig(id);
    if (!row || !row->extraData) {
        return std::nullopt;
    }
    return ParseAsciiInt<int32_t>(row->extraData->medalID);
}

// The tests run in the same order as in `ItemPathRoot`. An id that passes more than one of them
// thus gets its sprite and its folder from the same kind; keep the two in step.
std::string ItemPaintName(int32_t id) {
    if (Util::IsPropCard(id) || Util::IsDefaultCard(id)) {
        return "card" + std::to_string(id);
    }
    if (Util::IsHeroPatch(id)) {
        const std::shared_ptr<const JCPropData> row = ItemLookups::Current().GetPropConfig(id);
        // The sprite is named by the hero of the row, not by the fragment's own id: a row with
        // `heroId` 6001 gives "hero_icon_6001".
        return row ? "hero_icon_" + std::to_string(row->heroId) : ItemIcon(id);
    }
    if (Util::IsHero(id)) {
        return "hero_icon_" + std::to_string(id);
    }
    if (Util::IsMedalPatch(id)) {
        // Two lookups can come up empty, the medal id in the prop row and the icon of that medal;
        // either way the fragment shows its own item icon.
        const std::optional<int32_t> medal = FragmentMedal(id);
        std::optional<std::string> icon = medal ? ItemLookups::Current().GetMedalIcon(*medal) : std::nullopt;
        return icon ? std::move(*icon) : ItemIcon(id);
    }
    if (Util::IsBandit(id)) {
        return BanditName(id);
    }
    return ItemIcon(id);
}

std::string ItemPathRoot(int32_t id) {
    if (Util::IsPropCard(id) || Util::IsDefaultCard(id)) {
        return std::string(kCardFolder);
    }
    if (Util::IsHeroPatch(id)) {
        // The fragment's picture is its hero's, named by its prop row.
        return ItemLookups::Current().GetPropConfig(id) ? HeroFolder(id) : std::string(kItemFolder);
    }
    if (Util::IsHero(id)) {
        return HeroFolder(id);
    }
    if (Util::IsMedalPatch(id)) {
        return std::string(kItemFolder);  // every medal's `IconRoot`
    }
    if (Util::IsBandit(id)) {
        return std::string(kBanditFolder);
    }
    return std::string(kItemFolder);
}

// The text of a double in general form with at most 15 significant digits.
std::string General15(double num) { return text::ToText(text::FormatArg(num), "G15"); }

// `RewardsUpdate.Content()`: merges and names copies of the notice's rewards.
std::string RewardsContent(const CEvent::RewardsUpdate& update) {
    if (!update.rewards) {
        return {};
    }
    const NtfRewards& notice = *update.rewards;
    std::vector<JCItemData> distinct;
    for (const JCItemData& reward : notice.rewards) {
        // `Compare` decides which rewards are the same. Their numbers add up in the first one met,
        // so the order of first appearance and that one's level are what the text shows.
        const auto same = std::find_if(distinct.begin(), distinct.end(),
                                       [&reward](const JCItemData& kept) { return kept.Compare(reward); });
        if (same == distinct.end()) {
            // Stored by value, so the summing and naming below work on copies and leave the notice
            // as it came.
            distinct.push_back(reward);
        } else {
            same->number += reward.number;
        }
    }
    std::string list;
    for (JCItemData& reward : distinct) {
        if (!list.empty()) {
            list += ", ";
        }
        list += text::Format("{0}Lv.{1}", Util::GetRewardName(reward), reward.lev);
        list += " x" + std::to_string(reward.number);
    }
    std::vector<std::string> args = notice.args;
    // The list becomes the last argument: with two entries in `notice.args`, the language text
    // reaches it as {2}.
    args.push_back(std::move(list));
    // Stays in use when the update has no key map or the map does not know the reason.
    std::string key = "limit_purchase_tip9";
    if (update._lanKeyMap) {
        if (const std::string* found = update._lanKeyMap->Find(notice.reason)) {
            key = *found;
        }
    }
    std::vector<text::FormatArg> formatArgs(args.begin(), args.end());
    return text::GetText(key, std::span<const text::FormatArg>(formatArgs));
}

}  // namespace

// `RewardsContent` is local to this file, so this call is how the rewards update gets at it. The
// functions are passed by address, so their signatures must go on matching what the install calls
// take.
void Util::InstallHooks() {
    ItemLookups::InstallIconNaming(&Util::GetPaintNameFromType, &Util::GetPathRootFromType);
    ItemLookups::InstallDOrMShow(&Util::GetDOrMShow);
    CEvent::RewardsUpdate::InstallContent(&RewardsContent);
}

bool Util::IsBandit(int32_t id) {
    const std::shared_ptr<const JCPropData> row = ItemLookups::Current().GetPropConfig(id);
    // An id without a prop row counts as no bandit prop, so its picture is the plain item icon.
    return row && row->type == kBanditPropType;
}

std::span<const eng::Color> Util::HeroColor() { return kHeroColor; }

std::span<const std::string_view> Util::QualityColorKeys() { return _qualityColorString; }

// Out-of-range qualities take the nearest end of the six colours: -1 gives white and 9 gives red.
eng::Color Util::GetColorByQuality(int32_t quality) {
    return kHeroColor[static_cast<size_t>(
        std::clamp<int32_t>(quality, 0, static_cast<int32_t>(std::size(kHeroColor)) - 1))];
}

// This table has five entries against the six of `kHeroColor`, so quality 5 is clamped to index 4,
// "color_orange", where `GetColorByQuality` gives red.
std::string Util::QualityColorString(int32_t quality) {
    const auto index =
        static_cast<size_t>(std::clamp<int32_t>(quality, 0, static_cast<int32_t>(std::size(_qualityColorString)) - 1));
    return LocalizationBridge::GetText(_qualityColorString[index], true);
}

std::string Util::GetPathRootFromType(int32_t type, int32_t id) {
    switch (static_cast<EType>(type)) {
        case EType::UNKNOWN:
        case EType::TYPE_ITEM:
        case EType::TYPE_TALENT_PROP:
            return ItemPathRoot(id);
        case EType::TYPE_UNIT:
            return "Assets/ArtResources/Textures/Icons/Unit/";
        case EType::TYPE_WEAPON:
            return "Assets/ArtResources/Textures/Atlas/Weapon/";
        case EType::TYPE_HERO:
            return HeroFolder(id);
        case EType::TYPE_UNION_LOYALTY:
        case EType::TYPE_UNION_R1:
        case EType::TYPE_UNION_R2:
        case EType::TYPE_UNION_R5:
        case EType::TYPE_UNION_R14:
            return "Assets/ArtResources/Textures/Atlas/Alliance/";
        case EType::TYPE_TICKET:
        case EType::TYPE_PASS_SCORE:
            return "Assets/ArtResources/Textures/Atlas/Hall/";
        case EType::TYPE_POINTS:
        case EType::TYPE_ACT_POINT:
            // Has to agree with the sprite choice for points: 20009 is "ccbpng_daily_score" in the
            // common folder, any other id a sprite in the item folder.
            return std::string(id == kDailyScoreId ? kCommonFolder : kItemFolder);
        case EType::TYPE_GIFT_PROP:
        case EType::BANDIT_TOKEN:
            return std::string(kBanditFolder);
        case EType::TYPE_HERO_EQUIP:
            // Without its row the picture is the item icon the sprite name falls back to.
            return ItemLookups::Current().GetHeroEquipCfgIcon(id) ? "Assets/ArtResources/Textures/Icons/HeroEquip/"
                                                                  : std::string(kItemFolder);
        case EType::PURPLE_WISH:
            return "Assets/ArtResources/Textures/Atlas/PurpleWish/";
        case EType::SLG_SOLDIER:
            return "Assets/ArtResources/Textures/Icons/Slg/";
        // Also serves types that have a sprite name but no case here, such as `TYPE_R1` with
        // "coin" and `TYPE_CREDIT` with "credits"; their sprites are looked for in the common
        // folder.
        default:
            return std::string(kCommonFolder);
    }
}

std::string Util::GetPaintNameFromType(int32_t type, int32_t id) {
    switch (static_cast<EType>(type)) {
        case EType::UNKNOWN:
        case EType::TYPE_ITEM:
        case EType::TYPE_TALENT_PROP:
            return ItemPaintName(id);
        // Follows the language, with "_EN" added outside Chinese, whereas `TYPE_GIFT_PROP` below
        // uses the same folder but a name without that ending.
        case EType::BANDIT_TOKEN:
            return BanditName(id);
        case EType::TYPE_UNIT:
            return "uniticon_" + std::to_string(id);
        case EType::TYPE_WEAPON:
            return "wuqizhongxin_tu" + std::to_string(id);
        case EType::TYPE_HERO:
            return "hero" + std::to_string(id);
        case EType::TYPE_HERO_HONOR:
            return "ccbpng_hero_honor";
        case EType::TYPE_R1:
            return "coin";
        case EType::TYPE_R2:
            return "oil";
        case EType::TYPE_R5:
            return "icon_uranium";
        case EType::TYPE_R6:
            return "ccbpng_icon_liziyuan";
        case EType::TYPE_UNION_LOYALTY:
            return "ccbpng_loyal";
        case EType::TYPE_UNION_R1:
            return "ccbpng_union_coin";
        case EType::TYPE_UNION_R2:
            return "ccbpng_union_oil";
        case EType::TYPE_UNION_R5:
            return "ccbpng_union_uranium";
        case EType::TYPE_UNION_R14:
            return "ccbpng_lianmeng_ye";
        case EType::TYPE_CHANGE_CREDIT:
        case EType::TYPE_CREDIT:
            return "credits";
        case EType::TYPE_TICKET:
            return "ticket1";
        case EType::TYPE_POINTS:
        case EType::TYPE_ACT_POINT:
            if (id == kXmasPointId) {
                return "xmas_point";
            }
            return id == kDailyScoreId ? "ccbpng_daily_score" : "point_" + std::to_string(id);
        case EType::TYPE_JXEXP:
            return "jxzl";
        case EType::TYPE_PASS_SCORE:
            return "activity";
        case EType::TYPE_WEAPON_HONOR:
            return "weapon_score";
        case EType::TYPE_GIFT_PROP:
            return "bandit_prop_" + std::to_string(id);
        case EType::TYPE_HERO_EQUIP: {
            std::optional<std::string> icon = ItemLookups::Current().GetHeroEquipCfgIcon(id);
            // The same lookup picks the folder in `GetPathRootFromType`, so an equip without a row
            // gets the item icon and the item folder together.
            return icon ? std::move(*icon) : ItemIcon(id);
        }
        case EType::TYPE_HONOR:
            return "junqing";
        case EType::PURPLE_WISH:
            return "purple_wish_item";
        case EType::SLG_SOLDIER:
            return text::Format("LG_SLD_NAME_{0}", id);
        default:
            return std::to_string(id);
    }
}

std::string Util::GetRewardName(JCItemData& reward) { return reward.Name(); }

// `after` comes first in the text: "Got: " with two rewards gives "Got: A x2, B x1". An empty list
// gives `after` alone, a null one an empty string without it.
std::string Util::GetRewardStr(std::vector<JCItemData>* rewards, std::string_view after) {
    if (!rewards) {
        return {};
    }
    std::string out(after);
    for (size_t i = 0; i < rewards->size(); ++i) {
        JCItemData& reward = (*rewards)[i];
        out += (i ? ", " : "") + GetRewardName(reward) + " x" + std::to_string(reward.number);
    }
    return out;
}

// Merges rewards of equal type and id and puts equal types side by side. As (type, id, number),
// the list (7, 1, 2), (8, 5, 1), (7, 1, 3), (7, 2, 1) becomes (7, 1, 5), (7, 2, 1), (8, 5, 1).
std::vector<JCItemData> Util::CombineReward(std::vector<JCItemData>* rewards) {
    std::vector<JCItemData> out;
    if (!rewards) {
        return out;
    }
    // Kind groups in first-seen order, each with its first reward of every id.
    std::vector<std::pair<int32_t, std::vector<JCItemData*>>> groups;
    for (JCItemData& reward : *rewards) {
        auto group =
            std::find_if(groups.begin(), groups.end(), [&reward](const auto& g) { return g.first == reward.type; });
        if (group == groups.end()) {
            groups.push_back({reward.type, {}});
            // `push_back` may move the groups and leave the old iterator dangling, so it is taken
            // again from the end.
            group = groups.end() - 1;
        }
        auto& kept = group->second;
        const auto first =
            std::find_if(kept.begin(), kept.end(), [&reward](const JCItemData* k) { return k->id == reward.id; });
        if (first == kept.end()) {
            // Points into the caller's list, which does not grow or shrink here. The sums are
            // therefore written to the caller's own rewards, and the result receives copies of
            // them afterwards.
            kept.push_back(&reward);
        } else {
            (*first)->number += reward.number;
        }
    }
    for (const auto& [type, kept] : groups) {
        for (const JCItemData* reward : kept) {
            out.push_back(*reward);
        }
    }
    return out;
}

// Shortens to K, M or B with about four significant digits, cut rather than rounded: 12345 gives
// "12.34K" and -1234567 gives "-1.234M". The three unnamed parameters have no effect.
std::string Util::NumberShort(int64_t resNum, int64_t, bool, bool) {
    if (resNum == 0) {
        return "0";
    }
    const char* sign = resNum < 0 ? "-" : "";
    // Negated as unsigned, because the lowest int64 value has no positive counterpart and negating
    // it as signed would overflow.
    const uint64_t magnitude = resNum < 0 ? 0 - static_cast<uint64_t>(resNum) : static_cast<uint64_t>(resNum);
    const double m = static_cast<double>(magnitude);
    const double v = m / 1000.0;
    // Values below 10000 are written out in full, so 9999 stays "9999" and 10000 becomes "10K".
    if (v < 10) {
        return sign + std::to_string(magnitude);
    }
    double value = v;
    const char* unit = "K";
    if (m / 1000000.0 >= 1) {
        value = m / 1000000.0;
        unit = "M";
        if (m / 1000000000.0 >= 1) {
            value = m / 1000000000.0;
            unit = "B";
        }
    }
    return sign + Retain(value, 4) + unit;
}

// `count` is the number of digits wanted in total, integer digits included; the fraction gets what
// is left. Digits are cut from the text, so nothing is rounded up: 12.345 with 4 gives "12.34".
std::string Util::Retain(double num, int32_t count) {
    if (num == 0) {
        return "0";
    }
    if (std::isfinite(num) && (num > 1 || num < -1)) {
        // An infinite value has no digit count (converting its logarithm would be undefined);
        // its text has no fraction to cut.
        count -= static_cast<int32_t>(std::floor(std::log10(std::fabs(num)))) + 1;
    }
    const std::string whole = General15(num);
    const size_t dot = whole.find('.');
    if (dot == std::string::npos) {
        return whole;
    }
    // `count` is negative by now when the integer part alone is longer than the limit; it is
    // raised to 0 before the cast to an unsigned size.
    const size_t digits = std::min<size_t>(static_cast<size_t>(std::max(count, 0)), whole.size() - dot - 1);
    // No fraction digits left (a value of more integer digits than `count`): the integer part alone.
    return digits == 0 ? whole.substr(0, dot) : whole.substr(0, dot + 1 + digits);
}

std::string Util::GetBuffValue(const JCEffectData& effectCfg, float value, bool isTen) {
    double v = isTen ? static_cast<double>(value / 10000.0f) : static_cast<double>(value);
    // Removes the noise of the float: 1500 with `isTen` becomes 0.15f, about 0.150000006 as a
    // double, and rounding to four decimals brings back 0.15, which an ordinary effect shows as
    // "15%".
    v = std::nearbyint(v * 10000.0) / 10000.0;  // the default mode ties to even
    // Written with 15 significant digits, so a product such as 0.15 x 100 reads "15".
    if (effectCfg.id >= 10000) {
        // Effects from id 10000 up are divided by 100 where the others are multiplied: a value of
        // 1500 without `isTen` reads "15%". Their type is not looked at.
        return General15(v / 100.0) + "%";
    }
    switch (effectCfg.type) {
        case 7:
        case 12:
        case 14:
        case 22:
            // These types show the value itself, without a percent sign.
            return General15(v);
        default:
            return General15(v * 100.0) + "%";
    }
}

// Below 10000 the target is a unit group, from there on its last four digits choose: 11005 is hero
// 1005, 20305 is unit 305 and 19999 has no name. A hero or unit that is not configured gives an
// empty text.
std::string Util::GetBuffTargetName(int32_t target) {
    if (target < 10000) {
        // Groups outside 1 to 12 share the name of group 0, so 13 reads "group_name_0".
        const int32_t group = target >= 1 && target <= 12 ? target : 0;
        return LocalizationBridge::GetText(text::Format("group_name_{0}", group), true);
    }
    const int32_t t = target % 10000;
    if (t == 9999) {
        return {};
    }
    if (t >= 1000) {
        const std::optional<HeroConfigView> hero = ItemLookups::Current().GetHeroConfig(t);
        return hero && hero->name ? *hero->name : std::string();
    }
    const std::optional<int32_t> unitId = ItemLookups::Current().GetUnitConfigId(t);
    if (!unitId) {
        return {};
    }
    // The language key counts units from 300: a config id of 307 gives "unit7_name". The
    // subtraction is done in 64 bits, so a very low id cannot overflow it.
    return LocalizationBridge::GetText(text::Format("unit{0}_name", int64_t{*unitId} - 300), true);
}

std::string Util::GetDOrMShow(int64_t time) {
    // A time ahead of the server's counts as no time passed, so the text is never negative.
    const int64_t elapsed = std::max<int64_t>(Utility::GetServerTime() - time, 0);
    if (elapsed >= Day) {
        // Whole days only, the rest is dropped: two and a half days read as 2. Shorter spans go to
        // `ToDayHourMin` below.
        return text::GetText("vip_validtime", elapsed / Day);
    }
    return Utility::ToDayHourMin(static_cast<int32_t>(elapsed));
}

// A pattern that cannot be formatted gives an empty text and an error in the log, so callers need
// no handling of their own.
std::string Util::GetTimeShow(int32_t time, std::string_view timeFormat) {
    const DateTime utc = Utility::UtcToDateTime(time, false);
    eng::Result<std::string> text = TryFormatDateTime(utc, timeFormat);
    if (!text) {
        eng::Logger::Write(eng::LogType::Error,
                           "Util.GetTimeShow: the date-time pattern does not format: " + text.error());
        return {};
    }
    return std::move(text.value());
}

// Shrinks the image to fit the given box with one scale for both axes, which keeps its
// proportions. A 200 x 400 element in a 100 x 100 box at `baseScale` 1 gets 0.5 from its width,
// then 0.25 from its height. A `width` or `height` of 0 leaves that side without a limit.
void Util::AdjustImageSize(eng::Image* image, int32_t width, int32_t height, float baseScale) {
    eng::RectTransform* rt = image ? image->rectTransform() : nullptr;
    if (!rt) {
        return;
    }
    const eng::Rect rect = rt->rect();
    float s = 1;
    // An element without a size has nothing to fit; it keeps scale 1 on that side.
    if (width != 0 && rect.width > 0) {
        // The cap of 1 keeps small images from being enlarged; the height step starts from this
        // result and can only lower it.
        s = std::min(static_cast<float>(width) / rect.width * baseScale, 1.0f);
    }
    if (height != 0 && rect.height > 0) {
        s = std::min(static_cast<float>(height) / rect.height * baseScale, s);
    }
    rt->SetLocalScale({s, s, 1});
}

// Saves the settings at every call. A failed save is only logged, so the caller does not learn of
// it.
void Util::SetLocalPrefsData(std::string_view key, std::string_view data) {
    eng::LocalSettings& settings = eng::LocalSettings::Get();
    settings.SetString(key, data);
    if (!settings.Save()) {
        eng::Logger::Write(eng::LogType::Error, "Util.SetLocalPrefsData: the local settings could not be saved");
    }
}

std::string Util::GetLocalPrefsData(std::string_view key) { return eng::LocalSettings::Get().GetString(key, "0"); }

}  // namespace wendle
