// The readers of a feature row's texts, with the caches of its parsed lists.
#include <algorithm>

#include "config/ConfigFormatError.h"
#include "config/tables/JCFunction.gen.h"
#include "foundation/design/LocalizationBridge.h"

namespace wendle {
namespace {

// A text that cannot be parsed throws ConfigFormatError out to the getter's caller; nothing in
// these readers catches it. The row is passed for its id, which the error names.
int32_t Parse(const JCFunctionData& row, std::string_view text, const char* member) {
    return ConfigFormatError::ParseInt(text, std::string(JCFunction::kConfigKey), std::to_string(row.id),
                                       std::string("extraData.") + member);
}

// An absent text reads as 0; a present one must be a decimal integer.
int32_t IntOf(const JCFunctionData& row, const std::string& text, const char* member) {
    return text.empty() ? 0 : Parse(row, text, member);
}

// Every comma-separated part must be a decimal integer, an empty part included.
void SplitInto(const JCFunctionData& row, const std::string& text, const char* member, std::vector<int32_t>& out) {
    size_t start = 0;
    while (true) {
        const size_t comma = text.find(',', start);
        // The view saves a copy of each part. For the last part the npos-based length is cut to
        // the end of the text. If a part throws, the earlier ones are already in `out`, so callers
        // pass a local vector and not their cache.
        out.push_back(Parse(row, std::string_view(text).substr(start, comma - start), member));
        if (comma == std::string::npos) {
            return;
        }
        // A trailing comma leaves one more, empty part, which is parsed and therefore rejected.
        start = comma + 1;
    }
}

const std::vector<int32_t>& Cached(const JCFunctionData& row, const std::string* text, const char* member,
                                   std::vector<int32_t>& cache) {
    // An empty cache means "not parsed yet". A successful parse adds at least one number, so it is
    // not repeated; an absent text costs just this test on each call.
    if (cache.empty() && text) {
        std::vector<int32_t> parsed;
        SplitInto(row, *text, member, parsed);  // a bad text leaves the cache as it was
        cache = std::move(parsed);
    }
    return cache;
}

bool IsOne(const std::string& text) { return text == "1"; }

// The entry at the first position of `type` in `types`; 0 without one.
int32_t EntryOf(const std::vector<int32_t>& types, const std::vector<int32_t>& values, int32_t type) {
    // The two lists are matched by position: types {1, 4} and values {10, 77} give 77 for type 4.
    // If a type occurs twice, the first occurrence counts.
    const auto it = std::find(types.begin(), types.end(), type);
    if (it == types.end()) {
        return 0;
    }
    const auto i = static_cast<size_t>(it - types.begin());
    // The lists come from separate texts and can differ in length, so a type without a partner in
    // `values` gives 0.
    return i < values.size() ? values[i] : 0;
}

}  // namespace

// The id is required: a missing record becomes an empty text and goes straight to Parse, without
// the empty test in IntOf that makes baseFuncID optional.
int32_t JCFunctionData::funcID() const { return Parse(*this, extraData ? extraData->funcID : "", "funcID"); }
int32_t JCFunctionData::baseFuncID() const { return extraData ? IntOf(*this, extraData->baseFuncID, "baseFuncID") : 0; }
std::string JCFunctionData::name() const {
    return extraData && !extraData->name.empty() ? LocalizationBridge::GetText(extraData->name, true) : std::string();
}

// activeType, activeID and activeLevel are parallel lists, parsed and cached separately. Their
// entries belong together by position, as EntryOf reads them.
const std::vector<int32_t>& JCFunctionData::activeType() {
    return Cached(*this, extraData ? extraData->activeType.get() : nullptr, "activeType", _activeType);
}
const std::vector<int32_t>& JCFunctionData::activeID() {
    return Cached(*this, extraData ? extraData->activeID.get() : nullptr, "activeID", _activeID);
}
const std::vector<int32_t>& JCFunctionData::activeLevel() {
    return Cached(*this, extraData ? extraData->activeLevel.get() : nullptr, "activeLevel", _activeLevel);
}

// This flag works the other way round from the "1" flags below: any text that is present and is
// not "0" counts as true, an empty one included. A null text is false.
bool JCFunctionData::isShowMain() const { return extraData && extraData->isShowMain && *extraData->isShowMain != "0"; }
bool JCFunctionData::isLockShow() const { return extraData && IsOne(extraData->lockshow); }
bool JCFunctionData::showtime() const { return extraData && IsOne(extraData->showtime); }
int32_t JCFunctionData::mainPosType() const {
    return extraData ? IntOf(*this, extraData->mainPosType, "mainPosType") : 0;
}
std::string JCFunctionData::imgIcon() const { return extraData ? extraData->imgIcon : std::string(); }
int32_t JCFunctionData::order() const { return extraData ? IntOf(*this, extraData->order, "order") : 0; }
std::string JCFunctionData::uiName() const { return extraData ? extraData->uiName : std::string(); }
std::string JCFunctionData::subUiName() const { return extraData ? extraData->subUiName : std::string(); }
std::string JCFunctionData::uiOpenParam() const { return extraData ? extraData->uiOpenParam : std::string(); }
std::string JCFunctionData::uiResName() const { return extraData ? extraData->uiResName : std::string(); }
int32_t JCFunctionData::param() const { return extraData ? IntOf(*this, extraData->param, "param") : 0; }

const std::vector<int32_t>& JCFunctionData::group() {
    // Here the null pointer marks an unread list, so an absent group text is cached as an empty
    // list too, which the empty test in Cached cannot do.
    if (!_groups) {
        std::vector<int32_t> parsed;
        if (extraData && extraData->group) {
            SplitInto(*this, *extraData->group, "group", parsed);
        }
        // Set after the parse has succeeded; if a part throws, _groups stays null and the next
        // call tries again.
        _groups = std::make_shared<std::vector<int32_t>>(std::move(parsed));
    }
    return *_groups;
}

bool JCFunctionData::isUseSelfClass() const { return extraData && IsOne(extraData->isUseSelfClass); }
bool JCFunctionData::isHideIconBg() const { return extraData && IsOne(extraData->hideIconBg); }

bool JCFunctionData::IsActivity() {
    const auto& types = activeType();
    // Type 4 is the entry that makes a feature an activity. ActivityID looks up the same number,
    // so the two must change together.
    return std::find(types.begin(), types.end(), 4) != types.end();
}
int32_t JCFunctionData::ActivityID() { return UnlockID(4); }
// 0 means that the type is not listed, that its id is missing, or that the id is 0. The first call
// may parse both texts, so it can throw on a bad one.
int32_t JCFunctionData::UnlockID(int32_t type) { return EntryOf(activeType(), activeID(), type); }
int32_t JCFunctionData::UnlockLevel(int32_t type) { return EntryOf(activeType(), activeLevel(), type); }

}  // namespace wendle
