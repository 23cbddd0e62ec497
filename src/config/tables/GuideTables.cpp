// The readers of a guide step's and a dialogue line's extra texts.
#include "config/ConfigFormatError.h"
#include "config/tables/GuideTables.gen.h"
#include "foundation/design/LocalizationBridge.h"

namespace wendle {
namespace {

// An absent text reads as 0; a present one must be a decimal integer.
int32_t IntOf(std::string_view table, int32_t row, const std::string& text, const char* member) {
    // The empty test comes before the parse, so an unset text is an ordinary 0 and not a format
    // error.
    if (text.empty()) {
        return 0;
    }
    // Nothing catches a ConfigFormatError here, so a bad text throws out of the row's getter to
    // its caller, unlike the campaign readers, which log it and return 0. The prefix makes the
    // member read as "extraData.next" in the error.
    return ConfigFormatError::ParseInt(text, std::string(table), std::to_string(row),
                                       std::string("extraData.") + member);
}

// The key is handed on even when it is empty; the getters below guard against a missing record,
// not against an empty key.
std::string TextOf(const std::string& key) { return LocalizationBridge::GetText(key, true); }

}  // namespace

// The text is parsed anew on each call. A result of 0 can mean no record, an empty text or a
// stored "0".
int32_t JCGuidePathData::currentFunction() const {
    return extraData ? IntOf(JCGuidePath::kConfigKey, id, extraData->currentFunction, "currentFunction") : 0;
}
int32_t JCGuidePathData::nextFunction() const {
    return extraData ? IntOf(JCGuidePath::kConfigKey, id, extraData->nextFunction, "nextFunction") : 0;
}
int32_t JCGuidePathData::building() const {
    return extraData ? IntOf(JCGuidePath::kConfigKey, id, extraData->building, "building") : 0;
}
int32_t JCGuidePathData::dialogue() const {
    return extraData ? IntOf(JCGuidePath::kConfigKey, id, extraData->dialogue, "dialogue") : 0;
}
std::string JCGuidePathData::currenticon() const { return extraData ? extraData->currenticon : std::string(); }
std::string JCGuidePathData::nexticon() const { return extraData ? extraData->nexticon : std::string(); }
// The current function's name comes from name1 and the next one's from name2. Both are
// localization keys, while the icon texts above are returned as stored.
std::string JCGuidePathData::curFuncName() const { return extraData ? TextOf(extraData->name1) : std::string(); }
std::string JCGuidePathData::nextFuncName() const { return extraData ? TextOf(extraData->name2) : std::string(); }

std::string JCTriggerPlotGuideData::left_image() const { return extraData ? extraData->left_image : std::string(); }
std::string JCTriggerPlotGuideData::right_image() const { return extraData ? extraData->right_image : std::string(); }
std::string JCTriggerPlotGuideData::left_name() const {
    return extraData ? TextOf(extraData->left_name) : std::string();
}
std::string JCTriggerPlotGuideData::right_name() const {
    return extraData ? TextOf(extraData->right_name) : std::string();
}
std::string JCTriggerPlotGuideData::content() const { return extraData ? TextOf(extraData->content) : std::string(); }
std::string JCTriggerPlotGuideData::sound() const { return extraData ? extraData->sound : std::string(); }
// Can throw on a text that is no integer, like the other integer getters of this group; 0 stands
// for a line without a `next` text.
int32_t JCTriggerPlotGuideData::next() const {
    return extraData ? IntOf(JCTriggerPlotGuide::kConfigKey, id, extraData->next, "next") : 0;
}

}  // namespace wendle
