// One row of the cross-server ore-war ranking.
#include "battle/ui/modes/UIOresRankRewardItem.h"

#include <string>
#include <utility>

#include "activities/OresWarMgr.h"
#include "config/tables/JCShop.gen.h"
#include "engine/core/Log.h"
#include "engine/core/Result.h"
#include "engine/math/Color.h"
#include "engine/scene/Instantiate.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiFields.h"
#include "engine/ui/UiTypeTable.h"
#include "player/RankRewardMgr.h"
#include "ui/framework/ImageRefHelperExt.h"
#include "ui/shared/UICommonRewardIcon.h"
#include "ui/shared/WidgetShow.h"
#include "util/io/UtilityFile.h"
#include "util/text/StringUtil.h"

namespace wendle {
namespace {

// Turns an alliance record and a list position into one drawn ranking row. SetFillParam stores
// both and, for a new record, runs RefreshContent, which drops the old reward icons before it sets
// the texts, colours, flag, medal and new icons. The position selects the rewards: single ranks
// are looked up by rank, later rows by their place in the table of ranges. The widgets are filled
// from the layout through a field table shipped while the program loads.
constexpr const char* kFlagRoot = "Assets/ArtResources/Textures/Icons/Common";
// This root ends in a slash and the flag root does not: the path check takes the bare folder, and
// the slash is added where the flag sprite is set.
constexpr const char* kMedalRoot = "Assets/ArtResources/Textures/Atlas/Hall/";

template <class R>
eng::UiField Ref(const char* name, const char* type, eng::Ref<R> UIOresRankRewardItem::*member) {
    using T = UIOresRankRewardItem;
    // Both lambdas capture the member pointer by value, because the field descriptor is used after
    // this call has returned.
    return eng::fields::ComponentRef<T, R>(
        name, type, [member](const T& t) { return (t.*member).get(); }, [member](T& t, R* r) { t.*member = r; });
}

void RegisterFields(eng::UiTypeTable& table) {
    using T = UIOresRankRewardItem;
    // The strings are the names the layout knows the fields by, so renaming a member must not
    // change its string.
    table.Register<T>(
        "UIOresRankRewardItem",
        {Ref<eng::Text>("_txtRank", "Text", &T::_txtRank), Ref<eng::Text>("_txtUnionName", "Text", &T::_txtUnionName),
         Ref<eng::Text>("_txtPoint", "Text", &T::_txtPoint), Ref<eng::Text>("_txtServer", "Text", &T::_txtServer),
         Ref<eng::Image>("_imgTop", "Image", &T::_imgTop), Ref<eng::Image>("_imgFlag", "Image", &T::_imgFlag),
         eng::fields::ObjectRef<T>(
             "_goRewardLayout", [](const T& t) { return t._goRewardLayout.get(); },
             [](T& t, eng::SceneObject* o) { t._goRewardLayout = o; }),
         Ref<UICommonRewardIcon>("_goIcon", "UICommonRewardIcon", &T::_goIcon)});
}

[[maybe_unused]] const bool kShipped = [] {
    eng::UiTypeTable::Ship(&RegisterFields);
    return true;
}();

using widget_show::SetShown;
using widget_show::SetText;

/// The flag number of a server's alliance record, when it is one: one to three decimal digits.
bool IsFlagNumber(const std::string& icon) {
    if (icon.empty() || icon.size() > 3) {
        return false;
    }
    // Comparing with the characters themselves keeps the locale out of the test: "12" passes,
    // while "1/2" fails at the slash.
    for (const char c : icon) {
        if (c < '0' || c > '9') {
            return false;
        }
    }
    return true;
}

// The parts run from 0 to 1: rank 1 is red, 2 yellow, 3 green and the others white.
eng::Color RankColor(int32_t rank) {
    switch (rank) {
        case 1:
            return {1, 0, 0, 1};
        case 2:
            return {1, 235.0f / 255.0f, 4.0f / 255.0f, 1};
        case 3:
            return {0, 1, 0, 1};
        default:
            return {1, 1, 1, 1};
    }
}

}  // namespace

void UIOresRankRewardItem::Awake() { SetShown(_goIcon.get(), false); }

void UIOresRankRewardItem::SetFillParam(const AnyRef& value, int32_t index) {
    std::shared_ptr<CJsonUnionBase> row = value.Shared<CJsonUnionBase>();
    if (!row) {
        return;
    }
    // Stored before the redraw, because RefreshContent derives the rank from it.
    _idx = index;
    if (row != _union) {
        _union = std::move(row);
        RefreshContent();
    }
}

void UIOresRankRewardItem::ClearList() { UICommonRewardIcon::DestroyCopies(_rewardsList); }

void UIOresRankRewardItem::RefreshContent() {
    // The icons are appended further down, so those of the previous record have to go first.
    ClearList();
    const CJsonUnionBase& entry = *_union;
    const int32_t rank = _idx + 1;
    SetText(_txtRank.get(), std::to_string(rank));
    SetText(_txtUnionName.get(), entry.name);
    // A server id of 12 reads "[s12]"; an id of 0 clears the text, so a reused row keeps no old
    // server.
    SetText(_txtServer.get(), entry.serverId != 0 ? StringUtil::Format("[s{0}]", entry.serverId) : std::string());
    // The flag's name comes from the server's text: only a flag number is taken, and its path must stay in the
    // icon folder; anything else hides the flag.
    const std::string flag = "u_f" + entry.unionIcon;
    const bool flagShown = IsFlagNumber(entry.unionIcon) && Utility::SafeJoin(kFlagRoot, flag).ok();
    // An alliance without a flag is an ordinary case and is hidden silently; only text that fails
    // the check is logged.
    if (!entry.unionIcon.empty() && !flagShown) {
        eng::Logger::Write(eng::LogType::Warning, "ore-war ranking: an alliance flag that is no flag number is hidden");
    }
    SetShown(_imgFlag.get(), flagShown);
    if (flagShown) {
        ImageRefHelperExt::SetSpriteDynamic(_imgFlag.get(), flag, std::string(kFlagRoot) + "/", true);
    }
    const eng::Color colour = RankColor(rank);
    for (eng::Text* text : {_txtRank.get(), _txtServer.get(), _txtUnionName.get(), _txtPoint.get()}) {
        if (text) {
            text->SetColor(colour);
        }
    }
    // Set for every rank, so a row that showed a medal before loses it when it is filled with rank
    // 4 or lower.
    SetShown(_imgTop.get(), rank <= 3);
    if (rank <= 3) {
        ImageRefHelperExt::SetSpriteDynamic(_imgTop.get(), "rank_" + std::to_string(rank), kMedalRoot, false);
    }
    RankRewardMgr* rewards = RankRewardMgr::Instance();
    const JCRankRewardData* band = nullptr;
    if (_idx < kRankedRows) {
        band = rewards->GetGroupConfig(OresWarMgr::kStraddleMiningWarfare, rank);
    } else {
        const std::vector<JCRankRewardData>& ranges = rewards->GetLastReward(OresWarMgr::kStraddleMiningWarfare);
        // Position 50 takes the first range, 51 the second. Past the end of the table there is no
        // band, and the row is drawn without rewards.
        const size_t at = static_cast<size_t>(_idx - kRankedRows);
        band = at < ranges.size() ? &ranges[at] : nullptr;
    }
    if (band) {
        for (const JCItemData& reward : band->rewards) {
            UICommonRewardIcon::AddCopy(_goIcon.get(), _goRewardLayout.get(), reward, true, _rewardsList, true);
        }
    }
    // Replaces the plain number written at the start: position 50 first reads 51, and a band with
    // the bounds 51 and 100 turns that into "51 - 100". With fewer than two bounds the number
    // stays.
    if (rank > kRankedRows && band && band->rank.size() >= 2) {
        SetText(_txtRank.get(), StringUtil::Format("{0} - {1}", band->rank[0], band->rank[1]));
    }
    SetText(_txtPoint.get(), std::to_string(entry.score));
}

}  // namespace wendle
