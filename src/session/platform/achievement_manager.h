#pragma once

#include <map>
#include <string>

#include "session/platform/platform_manager.h"

namespace marivole {

/// The scene's one object that knows the store's id of each achievement, and reports progress under it.
class AchievementManager : public Component {
public:
    enum class AchievementID {
        FinishedChapter1,
        FinishedChapter2,
        FinishedChapter3,
        FinishedChapter4,
        FinishedChapter5,
        FinishedWithThreeStarsChapter1,
        FinishedWithThreeStarsChapter2,
        FinishedWithThreeStarsChapter3,
        FinishedWithThreeStarsChapter4,
        FinishedWithThreeStarsChapter5,
        FinishedGame,
    };

    static inline Ref<AchievementManager> Instance;

    /// Filled from the tunables, where the key of an id is "Achievement" and its name.
    std::map<AchievementID, std::string> achievementDictionary;

    void OnCreate() override;

    void UnlockAchievement(AchievementID achievementId, const PlatformManager::Completion& callback = {}) const;
    /// Unlocks what a chapter has earned so far: nothing, its completion, or its three stars as well.
    void ReportChapter(int chapter) const;
    /// `progress` is in percent.
    void TrackAchievementProgress(AchievementID achievementId, float progress,
                                  const PlatformManager::Completion& callback = {}) const;

private:
    void ShowList(const std::map<std::string, float>& progressByStoreId) const;
};

}  // namespace marivole
