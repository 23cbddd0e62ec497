// The campaign tables' look-ups and the readers of their display texts.
#include <algorithm>

#include "config/ConfigFormatError.h"
#include "config/tables/CampaignTables.gen.h"
#include "engine/core/Log.h"
#include "foundation/design/LocalizationBridge.h"

namespace wendle {
namespace {

// The campaign texts are expected to hold integers; one that does not counts 0, logged with
// where it is (never the text itself).
int32_t IntOrZero(std::string_view text, std::string_view table, const std::string& row, const char* member) {
    // The ids are passed on to the parser so that the exception it throws already carries the
    // table, row and member for the log line below.
    try {
        return ConfigFormatError::ParseInt(text, std::string(table), row, member);
    } catch (const ConfigFormatError& e) {
        // A ConfigFormatError ends here, so the readers built on this give a number instead of
        // throwing because of one bad text.
        eng::Logger::Write(eng::LogType::Warning, std::string(e.what()) + "; counted as 0");
        return 0;
    }
}

// An absent (empty) text reads as `absent`, a present one as IntOrZero.
int32_t IntOr(int32_t absent, const std::string& text, std::string_view table, const std::string& row,
              const char* member) {
    // Emptiness alone selects `absent`. With absent = 1, "" gives 1, "3" gives 3, and a text that
    // is no integer gives 0, not 1.
    return text.empty() ? absent : IntOrZero(text, table, row, member);
}

// An empty key returns at once and never reaches the localization look-up.
std::string TextOf(const std::string& key) {
    return key.empty() ? std::string() : LocalizationBridge::GetText(key, true);
}

// Keeps empty parts, so n commas give n + 1 parts: "a,,b" gives "a", "" and "b", and an empty text
// gives one empty part. The result therefore has at least one element, which FillOnce relies on.
std::vector<std::string> SplitText(const std::string& text) {
    std::vector<std::string> parts;
    size_t start = 0;
    while (true) {
        const size_t comma = text.find(',', start);
        // For the last part `comma` is npos, and npos - start is still at least the length that
        // remains; substr cuts it to the end of the text.
        parts.push_back(text.substr(start, comma - start));
        if (comma == std::string::npos) {
            return parts;
        }
        // After a trailing comma `start` equals the text's size. find and substr both accept that
        // position, and the loop ends with one empty part.
        start = comma + 1;
    }
}

// An empty cache is the mark for "not split yet". That works because SplitText returns at least
// one part, so a present text is split once and later changes to it are not picked up. With a null
// text the cache stays empty and the test runs again on the next call.
const std::vector<std::string>& FillOnce(std::vector<std::string>& cache, const std::string* text) {
    if (cache.empty() && text) {
        cache = SplitText(*text);
    }
    return cache;
}

// Scans the whole table and keeps its iteration order. The pointers lead into the table's own
// rows, so they last no longer than those rows do. Callers name Row themselves, because it appears
// in the result type and cannot be deduced.
template <class Row, class Map>
std::vector<const Row*> OfGroup(const Map& rows, int32_t group) {
    std::vector<const Row*> found;
    for (const auto& [id, row] : rows) {
        if (row.group == group) {
            found.push_back(&row);
        }
    }
    return found;
}

}  // namespace

// A missing record and a missing text both become a null pointer, which FillOnce answers with the
// empty cache. The reader is not const because its first successful call writes that cache, and
// the reference it returns belongs to the row.
const std::vector<std::string>& JCCampaignBaseData::stepname() {
    return FillOnce(_stepname, extraData ? extraData->stepname.get() : nullptr);
}
const std::vector<std::string>& JCCampaignBaseData::stepdes() {
    return FillOnce(_stepdes, extraData ? extraData->stepdes.get() : nullptr);
}
const std::vector<std::string>& JCCampaignBaseData::steplongdes() {
    return FillOnce(_steplongdes, extraData ? extraData->steplongdes.get() : nullptr);
}

// Parses "x:y" points separated by commas on the first call: "3:4,10:20" becomes (3, 4, 0) and
// (10, 20, 0). As in FillOnce, a non-empty list means the work is done.
const std::vector<eng::Vector3>& JCCampaignBaseData::stageFocus() {
    if (_stageFocus.empty() && extraData && extraData->focus) {
        const std::string row = std::to_string(id);
        for (const std::string& point : SplitText(*extraData->focus)) {
            const size_t colon = point.find(':');
            // Without a colon, substr(0, npos) takes the whole point as x.
            const std::string_view x = std::string_view(point).substr(0, colon);
            // The npos case needs its own branch: npos + 1 wraps to 0, and y would then repeat x.
            // The first colon is the one that splits, so "1:2:3" leaves "2:3" for y. Both views
            // look into `point` and must not outlive this pass of the loop.
            const std::string_view y =
                colon == std::string::npos ? std::string_view() : std::string_view(point).substr(colon + 1);
            // A half that cannot be read counts 0 while the other keeps its value. The point is
            // still added, so the points after it keep their positions in the list.
            _stageFocus.emplace_back(
                static_cast<float>(IntOrZero(x, JCCampaignBase::kConfigKey, row, "extraData.focus")),
                static_cast<float>(IntOrZero(y, JCCampaignBase::kConfigKey, row, "extraData.focus")), 0.0f);
        }
    }
    return _stageFocus;
}

// The stored text is returned as it is, without the TextOf look-up that
// JCCampaignFunctionData::name makes.
std::string JCCampaignChapterData::name() const { return extraData ? extraData->name : std::string(); }
std::string JCCampaignChapterData::desc() const { return extraData ? extraData->des : std::string(); }
std::string JCCampaignChapterData::icon() const { return extraData ? extraData->icon : std::string(); }
std::string JCCampaignChapterData::smallIcon() const {
    // The fallback depends on the pointer, not on the content: a small icon that is present but
    // empty is returned empty, and a null one gives icon().
    return extraData && extraData->smallicon ? *extraData->smallicon : icon();
}

std::vector<const JCCampaignChapterData*> JCCampaignChapter::GetCampaignChapter(int32_t campaignID) const {
    auto found = OfGroup<JCCampaignChapterData>(campaign_chapter, campaignID);
    // OfGroup returns the rows in the table's order, so ascending ids have to be made here. The
    // stable sort leaves rows with equal ids in table order.
    std::stable_sort(found.begin(), found.end(), [](const auto* a, const auto* b) { return a->id < b->id; });
    return found;
}

namespace {

// A campaign button's number text; the row has no id of its own, so the error names no row.
int32_t FunctionInt(const std::string& text, const char* member, bool required) {
    // An empty optional text is 0 without reaching the parser, so it cannot cause a log line. A
    // required text goes on to IntOrZero even when it is empty.
    if (!required && text.empty()) {
        return 0;
    }
    return IntOrZero(text, JCCampaignFunction::kConfigKey, std::string(), member);
}

}  // namespace

// A missing record is turned into an empty required text, so it takes the same path through the
// parser as an empty functype.
int32_t JCCampaignFunctionData::funcType() const {
    return FunctionInt(extraData ? extraData->functype : "", "extraData.functype", true);
}
int32_t JCCampaignFunctionData::funcID() const {
    return FunctionInt(extraData ? extraData->funcID : "", "extraData.funcID", true);
}
int32_t JCCampaignFunctionData::baseFuncID() const {
    // Optional: a missing record and an empty text both give 0 without a parse.
    return extraData ? FunctionInt(extraData->baseFuncID, "extraData.baseFuncID", false) : 0;
}
std::string JCCampaignFunctionData::name() const { return extraData ? TextOf(extraData->name) : std::string(); }
// Exactly "1" means true; "01" or "true" counts as false, as does a missing record.
bool JCCampaignFunctionData::isShowMain() const { return extraData && extraData->isShowMain == "1"; }
bool JCCampaignFunctionData::isLockShow() const { return extraData && extraData->lockshow == "1"; }
std::string JCCampaignFunctionData::imgIcon() const { return extraData ? extraData->imgIcon : std::string(); }
int32_t JCCampaignFunctionData::order() const {
    return extraData ? FunctionInt(extraData->order, "extraData.order", false) : 0;
}
std::string JCCampaignFunctionData::uiName() const { return extraData ? extraData->uiName : std::string(); }
std::string JCCampaignFunctionData::uiOpenParam() const { return extraData ? extraData->uiOpenParam : std::string(); }
std::string JCCampaignFunctionData::uiResName() const { return extraData ? extraData->uiResName : std::string(); }
int32_t JCCampaignFunctionData::param() const {
    return extraData ? FunctionInt(extraData->param, "extraData.param", false) : 0;
}

std::string JCCampaignFixData::name() const { return extraData ? extraData->name : std::string(); }
std::string JCCampaignFixData::icon() const { return extraData ? extraData->icon : std::string(); }
std::string JCCampaignFixData::background() const { return extraData ? extraData->background : std::string(); }

// The rows come in table order; unlike GetCampaignChapter, nothing sorts them by id.
std::vector<const JCCampaignFixData*> JCCampaignFix::GetMission(int32_t group) const {
    return OfGroup<JCCampaignFixData>(campaign_fix, group);
}

std::string JCCampaignIntelligenceData::name() const { return extraData ? TextOf(extraData->name) : std::string(); }
std::string JCCampaignIntelligenceData::icon() const { return extraData ? extraData->icon : std::string(); }
std::string JCCampaignIntelligenceData::background() const { return extraData ? extraData->background : std::string(); }
// The default is 1, for a missing record as well as an empty colour text. A colour that is present
// but is no integer gives 0, so callers must be ready for a value below the default.
int32_t JCCampaignIntelligenceData::quality() const {
    return extraData
               ? IntOr(1, extraData->color, JCCampaignIntelligence::kConfigKey, std::to_string(id), "extraData.color")
               : 1;
}

std::vector<const JCCampaignIntelligenceData*> JCCampaignIntelligence::GetIntelligence(int32_t group) const {
    return OfGroup<JCCampaignIntelligenceData>(campaign_intelligence, group);
}

std::string JCCampaignIntelligenceEventData::name() const {
    return extraData ? TextOf(extraData->name) : std::string();
}
std::string JCCampaignIntelligenceEventData::des1() const {
    return extraData ? TextOf(extraData->des1) : std::string();
}
std::string JCCampaignIntelligenceEventData::des2() const {
    return extraData ? TextOf(extraData->des2) : std::string();
}
std::string JCCampaignIntelligenceEventData::icon() const { return extraData ? extraData->icon : std::string(); }
std::string JCCampaignIntelligenceEventData::banner() const { return extraData ? extraData->banner : std::string(); }
int32_t JCCampaignIntelligenceEventData::distance() const {
    // Here the absent value and the bad-text value are both 0, so a caller cannot tell either from
    // a stored "0"; the log line marks the bad one.
    return extraData ? IntOr(0, extraData->distance, JCCampaignIntelligenceEvent::kConfigKey, std::to_string(id),
                             "extraData.distance")
                     : 0;
}

}  // namespace wendle
