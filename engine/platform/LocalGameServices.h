#pragma once
#include <filesystem>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "engine/platform/GameServicesClient.h"

namespace engine {

class MainThreadQueue;
class ServicesScreen;

// The game-services stand-in: signs in locally (or fails, as configured) and keeps the best score of each
// leaderboard and the achievements in "services.json" beside the preference file, written through DurableFile on
// every change and merged with what another game on the same directory wrote. A damaged file is moved aside with
// a warning and the services start empty. Its leaderboard and achievements screens are pages of the services
// screen, which the window draws over the game.
class LocalGameServices : public GameServicesClient {
public:
    static constexpr const char* kFileName = "services.json";

    struct Settings {
        bool signInSucceeds = true;
        std::string playerName = "Player";
    };
    Settings settings;

    LocalGameServices(MainThreadQueue& queue, ServicesScreen& screen) : queue_(queue), screen_(screen) {}

    void Authenticate(std::function<void(bool)> callback = {}) override;
    bool IsAuthenticated() const override { return authenticated_; }
    void SignOut() override { authenticated_ = false; }
    std::string userName() const override { return authenticated_ ? settings.playerName : std::string(); }
    void ShowLeaderboardUI(const std::string& leaderboardId = "") override;
    void ShowAchievementsUI() override;
    void ReportScore(long long score, const std::string& leaderboardId,
                     std::function<void(bool)> callback = {}) override;
    void ReportProgress(const std::string& achievementId, double progress,
                        std::function<void(bool)> callback = {}) override;
    void UnlockAchievement(const std::string& achievementId, std::function<void(bool)> callback = {}) override;

    std::optional<long long> bestScore(const std::string& leaderboardId);
    double progress(const std::string& achievementId);
    bool IsUnlocked(const std::string& achievementId) { return progress(achievementId) >= kUnlocked; }
    // "leaderboard:<id>" or "achievements", in order.
    const std::vector<std::string>& shownScreens() const { return shown_; }
    std::filesystem::path filePath() const;

private:
    static constexpr double kUnlocked = 100.0;
    struct Records {
        std::map<std::string, long long> scores;
        std::map<std::string, double> achievements;
    };
    Records ReadUnderLock() const;
    void Load();
    // False (reported) when the file could not be written; the report's answer says so.
    bool SaveIfUnsaved();
    void Answer(std::function<void(bool)> callback, bool ok);

    MainThreadQueue& queue_;
    ServicesScreen& screen_;
    bool authenticated_ = false;
    bool loaded_ = false;
    bool unsaved_ = false;
    std::map<std::string, long long> scores_;
    std::map<std::string, double> achievements_;
    std::vector<std::string> shown_;
};

}  // namespace engine
