// The wish event's two tasks, its rewarded-players wall and its red dot; the chapter quests of the quest dialog.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

#include "config/tables/JCShop.gen.h"
#include "foundation/design/AutoCreateSingletonAttribute.h"
#include "foundation/design/Singleton.h"
#include "player/TaskMgr.h"

namespace wendle {

class CSTcpMsg;
struct CJsonVar;
struct JCNormal;

/// The process-wide wish-event manager; it keeps nothing and reads the task and activity managers at each call.
class PurpleWishMgr : public Singleton<PurpleWishMgr>, public AutoCreateSingletonAttribute {
public:
    static constexpr int32_t kActivityType = 3370;
    static constexpr int32_t kDotFunc = 10075;
    static constexpr const char* kDotKey = "purple_wish";

    void InitConfig() {}
    [[nodiscard]] TaskGroupPtr GetWishPayTask() const;
    [[nodiscard]] TaskGroupPtr GetWishDailyTask() const;
    void ReqGetRewardedList();
    void ReqSendPrayMsg();
    void OnGetRewardedListCallback(const std::shared_ptr<CSTcpMsg>& msg);
    void OnSendPrayMsgCallback(const std::shared_ptr<CSTcpMsg>& msg);
    void CheckPurpleWishDot();
};

/// The process-wide chapter-quest manager.
class QuestMgr : public Singleton<QuestMgr>, public AutoCreateSingletonAttribute {
public:
    static constexpr int32_t kChapterList = 10;  ///< the chapter task list
    struct Tables {
        std::shared_ptr<JCQuestChapter> chapters;
        std::shared_ptr<JCNormal> normal;
    };
    using TableSource = std::function<Tables()>;

    void SetTableSource(TableSource source);
    void Initialize() override { InitConfig(); }
    void InitConfig();

    [[nodiscard]] std::shared_ptr<CJsonVar> GetChapterVar() const;
    [[nodiscard]] const JCQuestChapterData* GetConfigFromID(int32_t id) const;
    [[nodiscard]] const JCQuestChapterData* GetChapterConfig() const;
    /// The chapter's groups in the order of the row's quests; null when the variable, list or row is missing.
    [[nodiscard]] std::shared_ptr<TaskGroupList> GetChapterList() const;
    [[nodiscard]] bool CheckMainOpen() const;
    void ReqChapterRewards();
    void OnChapterCallback(const std::shared_ptr<CSTcpMsg>& msg);

    /// Installs the manager behind the feature gate's quest port.
    static void InstallPort();

private:
    std::shared_ptr<JCQuestChapter> _localConfig;
    std::shared_ptr<JCNormal> _normal;
    TableSource source_;
};

}  // namespace wendle
