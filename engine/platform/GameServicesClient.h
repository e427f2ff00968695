#pragma once
#include <functional>
#include <string>

#include "engine/core/Event.h"

namespace engine {

// Sign-in, leaderboards and achievements. Callbacks and events arrive on the main thread in a later frame.
class GameServicesClient {
public:
    virtual ~GameServicesClient() = default;

    virtual void Authenticate(std::function<void(bool)> callback = {}) = 0;
    virtual bool IsAuthenticated() const = 0;
    virtual void SignOut() = 0;
    virtual std::string userName() const = 0;
    // Empty id: every leaderboard. Nothing (a warning) while signed out.
    virtual void ShowLeaderboardUI(const std::string& leaderboardId = "") = 0;
    virtual void ShowAchievementsUI() = 0;
    // Signed out, an empty leaderboard id, or a score that could not be stored: the callback gets false.
    virtual void ReportScore(long long score, const std::string& leaderboardId,
                             std::function<void(bool)> callback = {}) = 0;
    // Progress in percent; 100 or more unlocks. Progress never goes back.
    virtual void ReportProgress(const std::string& achievementId, double progress,
                                std::function<void(bool)> callback = {}) = 0;
    virtual void UnlockAchievement(const std::string& achievementId, std::function<void(bool)> callback = {}) = 0;

    // The player's name on success, the reason on failure.
    Event<const std::string&> authenticationSucceeded;
    Event<const std::string&> authenticationFailed;
};

}  // namespace engine
