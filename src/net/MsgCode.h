// Result codes of the game server's replies and the text keys of some of them.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "engine/json/OrderedMap.h"

namespace wendle {

/// The named values of a response's `code`, and the localization keys of the codes that have one.
struct MsgCode {
    // The constants carry the server's own names, typos included, so they match its documentation.
    static constexpr int32_t Success = 0;  ///< the request succeeded
    // Has no entry in ERROR_LOCAL, so TipKey builds "error_tips_1000" from the number; the same
    // happens for each constant here whose value the table lacks.
    static constexpr int32_t ERR_PLAYER_OFFLINE = 1000;
    static constexpr int32_t ERR_BUILDING_UPGRADING = 1001;
    static constexpr int32_t ERR_BUILDING_MAX_LEVEL = 1002;
    static constexpr int32_t ERR_INSUFFICIENT_RESOURCE = 1003;
    // TipKey gives "pay_not_enough". ERROR_LOCAL lists plain numbers rather than these constants,
    // so changing a value here does not move its text along; both places have to be edited
    // together.
    static constexpr int32_t ERR_INSUFFICIENT_CREDIT = 1004;
    static constexpr int32_t ERR_CONFIG_NOT_FOUND = 1005;
    // Has its own text key, "tiger_limit", whereas its neighbours 1005 and 1007 fall back to the
    // numbered form.
    static constexpr int32_t ERR_TIMES_LIMIT = 1006;
    static constexpr int32_t ERR_PRE_UNLOCK = 1007;
    static constexpr int32_t ERR_BUILDING_WITHOUT_ABILITY = 1008;
    static constexpr int32_t ERR_HERO_EQUIPPED = 1009;
    static constexpr int32_t ERR_HERO_LEV_LIMIT = 1010;
    static constexpr int32_t ERR_HERO_STAR_LIMIT = 1011;
    static constexpr int32_t ERR_BUILDING_MAX_NUM = 1012;
    static constexpr int32_t ERR_BUILDING_PRE_UNLOCK = 1013;
    static constexpr int32_t ERR_BUILDING_NOT_UPGRADING = 1014;
    static constexpr int32_t ERR_BUILDING_POS = 1015;
    static constexpr int32_t ERR_BUILDING_NOT_PUT = 1016;
    static constexpr int32_t ERR_ACADEMY_NOT_FOUND = 1017;
    static constexpr int32_t ERR_MAX_UNIT_CAP = 1018;
    static constexpr int32_t ERR_NOT_UNIT_QUEUE = 1019;
    static constexpr int32_t ERR_BUILDING_MAX_CAP = 1020;
    static constexpr int32_t ERR_WEAPONE_MAX_EUIPSLOT = 1021;
    static constexpr int32_t ERR_WEAPONE_MAX_LEV = 1022;
    static constexpr int32_t ERR_WEAPONE_QUALITY_TOO_HIGHT = 1023;
    static constexpr int32_t ERR_TURRET_EQUIPING = 1024;
    static constexpr int32_t ERR_HEROCARD_NOT_EQUIPED = 1025;
    static constexpr int32_t ERR_HERO_NOT_FOUND = 1026;
    static constexpr int32_t ERR_BUILDING_NOT_FOUND = 1027;
    static constexpr int32_t ERR_HERO_SKILL_MAX_SLOT = 1028;
    // One of the codes with an entry in ERROR_LOCAL: its tip key is "illegal_words".
    static constexpr int32_t ERR_WORD_DETECT_BLOCK = 1029;
    static constexpr int32_t ERR_IN_BATTLE = 1030;
    static constexpr int32_t ERR_ONLINE = 1031;
    static constexpr int32_t ERR_SHOP_NONEXISTENCE = 1032;
    // The values jump from 1032 to 1056 here. ERROR_LOCAL also covers 1044, which lies in that gap
    // and has no constant, so a code can have a text without having a name in this struct.
    static constexpr int32_t ERR_NOT_IN_BATTLE = 1056;
    // The neighbouring value 1058 has a text key, "change_name_is_have", but no constant; 1059
    // itself takes the numbered form.
    static constexpr int32_t ERR_SEARCH_ERROR = 1059;
    static constexpr int32_t ERR_NOFREEWORKERS = 1064;
    // The only failure constant without the ERR_ prefix, so a search for that prefix does not find
    // it.
    static constexpr int32_t NIAN_TEAMFAIL = 1068;
    static constexpr int32_t ERR_DB_UNCAUGHT = 2000;
    static constexpr int32_t ERR_DB_EMPTY = 2001;
    static constexpr int32_t ERR_DB_INSTANCE_NOTFOUND = 2002;
    // Follows 2002 directly, as 2003 is not named; the values in this group are not contiguous and
    // cannot be derived by counting up from the first.
    static constexpr int32_t ERR_UNKOWN_CHAT_CHANNEL = 2004;
    static constexpr int32_t ERR_DB_QUERY_EXCEPTION = 2005;
    static constexpr int32_t ERR_DB_EMPTY_MATCH = 2007;
    static constexpr int32_t ERR_CHAT_JINYAN = 2012;
    static constexpr int32_t ERR_AUTH = 3000;
    static constexpr int32_t ERR_AUTH_FAILURE = 3001;
    static constexpr int32_t ERR_AUTH_PARAMETER_ERROR = 3002;
    static constexpr int32_t ERR_AUTH_NOT_FOUND = 3003;
    // GameConnector declares a constant of the same name and value, so a change to either one has
    // to be made in both.
    static constexpr int32_t ERR_AUTH_SESSION_EXPIRED = 3005;
    static constexpr int32_t ERR_SERVER_UNDER_MAINTENANCE = 3007;
    static constexpr int32_t ERR_UNION_ERROR = 4000;
    static constexpr int32_t ERR_UNION_DOUBLE_DRAW = 4001;
    static constexpr int32_t ERR_UNION_GIFT_EXPIRED = 4002;
    static constexpr int32_t ERR_UNION_PRIZE_FAILURE = 4003;
    // The first code of the 4000 group with an entry in ERROR_LOCAL, "union_24_limit"; 4000 to
    // 4003 use the numbered form.
    static constexpr int32_t ERR_UNION_JOIN_UNION_TIME = 4004;
    static constexpr int32_t ERR_UNION_JOIN_WORSHIP_LIMIT = 4005;
    static constexpr int32_t ERR_UNION_FUNDED_LIMIT = 4006;
    static constexpr int32_t ERR_UNION_BEFUNDED_LIMIT = 4007;
    // The entries for 4004 to 4007 stop before this code, so 4008, 4009 and 4010 give
    // "error_tips_4008" and so on.
    static constexpr int32_t ERR_UNION_HELP_LIMIT = 4008;
    static constexpr int32_t ERR_UNION_HELPD_LIMIT = 4009;
    static constexpr int32_t ERR_UNION_CONTRIBUTION_LIMIT = 4010;
    // Its entry in ERROR_LOCAL is "union_password_invalid"; the codes after it, 4012 to 4019, have
    // none.
    static constexpr int32_t ERR_UNION_JOIN_PASSWORD_ERROR = 4011;
    static constexpr int32_t ERR_UNION_CONFIG_NOT_FOUND = 4012;
    static constexpr int32_t ERR_UNION_INSUFFICIENT = 4013;
    static constexpr int32_t ERR_UNION_RESOURCE_LIMIT = 4014;
    static constexpr int32_t ERR_UNION_BUILDING_LIMIT = 4015;
    static constexpr int32_t ERR_UNION_BUILDING_QUEUE_NOT_FOUND = 4016;
    static constexpr int32_t ERR_UNION_HELP_CD_LIMIT = 4017;
    static constexpr int32_t ERR_UNION_PLAYER_NO_UNION = 4018;
    static constexpr int32_t ERR_UNION_MINE_LOST = 4019;
    // Shares no key with 1058: this code shows "name_already_exists", the other
    // "change_name_is_have".
    static constexpr int32_t ERR_UNION_NAME_USED = 4020;
    static constexpr int32_t ERR_UNION_LEADER_CANNOT_LEAVE = 4021;
    static constexpr int32_t ERR_UNION_DENIED = 4022;
    static constexpr int32_t ERR_UNION_EDITING = 4023;
    static constexpr int32_t ERR_UNION_EDITING_TIMEOUT = 4024;
    static constexpr int32_t ERR_UNION_FUNDED_CEILING = 4025;
    // Its tip key is "oreswar_addtime_out", so the text belongs to a key outside the "union_"
    // family that several neighbouring codes use.
    static constexpr int32_t ERR_UNION_MINE_BUY_TIMES_LIMIT = 4030;
    // Has no entry of its own, although the unnamed codes 4033, 4036 and 4039 around it do.
    static constexpr int32_t ERR_UNION_REINFORCE_TIME_OUT = 4035;
    static constexpr int32_t ERR_MAIL_REPEAT_RECEIVE = 5000;
    static constexpr int32_t ERR_MAIL_NOT_FOUND = 5001;
    // Also declared in GameConnector with the same value, where it means that the client must be
    // replaced; keep the two equal.
    static constexpr int32_t ERR_CLIENT_INVALID = 10002;
    // Lies outside the 4000 group despite its ERR_UNION_ name, so a range test on 4000 to 4999
    // does not cover it. Its tip key is "error_tips_11000".
    static constexpr int32_t ERR_UNION_ILLEGALITY = 11000;

    /// Localization key of each result code that has one, in table order.
    [[nodiscard]] static const eng::OrderedMap<int32_t, std::string_view>& ERROR_LOCAL();
    /// The key of `code` in ERROR_LOCAL, or nothing.
    [[nodiscard]] static std::optional<std::string_view> LocalKey(int32_t code);
    /// The key a failure tip shows for `code`: its ERROR_LOCAL key, else "error_tips_" and the code.
    [[nodiscard]] static std::string TipKey(int32_t code);
};

}  // namespace wendle
