// The item and reward helpers of the dialogs: id ranges, icons, quality colours, short numbers,
// reward texts and merging, buff texts, times, image fitting and local preferences.
#pragma once

#include <charconv>
#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "config/items/JCItemData.gen.h"
#include "engine/math/Color.h"

namespace eng {
class Image;
}

namespace wendle {

struct JCEffectData;

/// Static helpers only. Config rows come through ItemLookups (the feature managers fill it);
/// an id the server names without a row (a hero or medal fragment, a medal, an equipment, a buff
/// target) falls back to the item icon folder with "item_" + id, and to an empty name.
/// It sits above the config and event layers, which reach it through the hooks InstallHooks
/// fills.
class Util {
public:
    Util() = delete;

    using EType = ::wendle::EType;  ///< the item kinds

    static constexpr std::string_view EffectPath = "Assets/ArtResources/Effect/";
    static constexpr std::string_view VAR_DAILY = "g_daily";
    static constexpr std::string_view VAR_WEEK = "g_daily";
    static constexpr std::string_view VAR_MONTH = "g_daily";
    static constexpr std::string_view VAR_FOROVER = "g_daily";  ///< (sic)
    static constexpr std::string_view VAR_CAMPAIGN = "campaign_data";
    static constexpr int32_t VAR_REINFORCE_TO = 0;
    static constexpr int32_t VAR_REINFORCE_FROM = 1;
    static constexpr int32_t VAR_ATTACK_VICTORY = 2;
    static constexpr int32_t VAR_DEFEND_VICTORY = 3;
    static constexpr int32_t VAR_PVP_DAILY_POINTS = 4;
    static constexpr int32_t VAR_CAMPAIGN_TYPE_SCORE = 1;
    static constexpr int32_t VAR_CAMPAIGN_TYPE_VIT = 2;
    static constexpr int32_t TYPE_CAMPAINGN_ID = 3;  ///< (sic)
    static constexpr int32_t TYPE_MAX_STAGE = 4;
    static constexpr int32_t TYPE_VIT_BUY_TIMES = 5;
    static constexpr int64_t Day = 86400;
    static constexpr int64_t Hour = 3600;
    static constexpr int64_t K = 1000;
    static constexpr int64_t M = 1000000;
    static constexpr int64_t B = 1000000000;

    /// Installs Util's answers where lower layers ask for them: the icon naming of ItemLookups
    /// and the text of a reward notice. Start-up calls it once; a global state reset removes them.
    static void InstallHooks();

    /// Id ranges, bounds inclusive.
    [[nodiscard]] static bool IsResType(int32_t id) { return InRange(id, 1, 28); }
    [[nodiscard]] static bool IsUnit(int32_t id) { return InRange(id, 302, 500); }
    [[nodiscard]] static bool IsPropCard(int32_t id) { return InRange(id, 4101, 5999); }
    [[nodiscard]] static bool IsHero(int32_t id) { return InRange(id, 6000, 7999); }
    [[nodiscard]] static bool IsCharge(int32_t id) { return InRange(id, 6901, 7999) || InRange(id, 11101, 12000); }
    [[nodiscard]] static bool IsHeroCard(int32_t id) { return InRange(id, 9000, 9100); }
    [[nodiscard]] static bool IsHeroPatch(int32_t id) { return InRange(id, 11000, 12000); }
    [[nodiscard]] static bool IsDefaultCard(int32_t id) { return InRange(id, 12001, 12501); }
    [[nodiscard]] static bool IsMedalPatch(int32_t id) { return InRange(id, 30001, 31000); }
    /// True when the id's prop row has type 100; false without a row.
    [[nodiscard]] static bool IsBandit(int32_t id);

    /// `HeroColor`: the six quality colours, white, green, blue, purple, orange and red.
    [[nodiscard]] static std::span<const eng::Color> HeroColor();
    /// `_qualityColorString`: the text keys of the five colour names.
    [[nodiscard]] static std::span<const std::string_view> QualityColorKeys();
    /// The colour of a quality; qualities beyond the table are clamped into it.
    [[nodiscard]] static eng::Color GetColorByQuality(int32_t quality);
    /// The localized colour name of a quality (0 grey to 4 orange), clamped into the table.
    [[nodiscard]] static std::string QualityColorString(int32_t quality);

    /// The icon folder of an item (ends in "/").
    [[nodiscard]] static std::string GetPathRootFromType(int32_t type, int32_t id);
    /// The icon sprite name of an item.
    [[nodiscard]] static std::string GetPaintNameFromType(int32_t type, int32_t id);

    /// The display name of a reward (made from its display object, which it keeps).
    [[nodiscard]] static std::string GetRewardName(JCItemData& reward);
    /// `after`, then "name xN" for each reward, ", " between them.
    [[nodiscard]] static std::string GetRewardStr(std::vector<JCItemData>* rewards, std::string_view after = {});
    /// The rewards merged per (type, id): the first of each pair takes the later ones' numbers
    /// (in place) and the result lists kind by kind in first-seen order.
    [[nodiscard]] static std::vector<JCItemData> CombineReward(std::vector<JCItemData>* rewards);

    /// Below 10000 the plain number; above, K, M or B with four significant digits, cut. The
    /// thresholds and flags are accepted and change nothing.
    [[nodiscard]] static std::string NumberShort(int64_t resNum, int64_t shortNum = 1, bool isUseM = true,
                                                 bool isUseB = true);
    /// `num` cut (never rounded) to `count` significant digits; the integer part is kept whole.
    [[nodiscard]] static std::string Retain(double num, int32_t count);

    /// A buff's value text by its effect row: a percentage or a plain number.
    [[nodiscard]] static std::string GetBuffValue(const JCEffectData& effectCfg, float value, bool isTen = false);
    /// The localized name of a buff target: a group, a hero or a unit; "" for an unknown hero or
    /// unit, or for t = 9999.
    [[nodiscard]] static std::string GetBuffTargetName(int32_t target);

    /// Time since `time` (server seconds): whole days as "vip_validtime", else ToDayHourMin.
    [[nodiscard]] static std::string GetDOrMShow(int64_t time);
    /// The Unix second as UTC (offset +00:00) by a date-time pattern; "" for a malformed pattern.
    [[nodiscard]] static std::string GetTimeShow(int32_t time, std::string_view timeFormat = "yyyy-MM-dd HH:mm:ss");

    /// Shrinks (never grows) the image uniformly to fit `width` and `height` times `baseScale`
    /// (0 leaves that side free).
    static void AdjustImageSize(eng::Image* image, int32_t width = 0, int32_t height = 0, float baseScale = 1);

    /// Stores a text under `key` in the local settings and saves them at once.
    static void SetLocalPrefsData(std::string_view key, std::string_view data);
    /// The stored text, or "0" for a key never stored.
    [[nodiscard]] static std::string GetLocalPrefsData(std::string_view key);
    /// The stored text as a whole decimal number of type `T`; 0 for a key never stored and for a text that is not
    /// one (or lies outside `T`).
    template <class T>
    [[nodiscard]] static T GetLocalPrefsNumber(std::string_view key) {
        const std::string text = GetLocalPrefsData(key);
        T value{};
        const char* end = text.data() + text.size();
        const auto [at, ec] = std::from_chars(text.data(), end, value);
        return ec == std::errc() && at == end ? value : T{};
    }

private:
    [[nodiscard]] static bool InRange(int32_t id, int32_t lo, int32_t hi) {
        return static_cast<uint64_t>(int64_t{id} - lo) <= static_cast<uint64_t>(int64_t{hi} - lo);
    }
};

}  // namespace wendle
