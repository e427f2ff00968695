#include "engine/platform/LocalGameServices.h"

#include <algorithm>
#include <fstream>
#include <nlohmann/json.hpp>
#include <stdexcept>
#include <system_error>

#include "engine/core/Log.h"
#include "engine/core/Prefs.h"
#include "engine/platform/MainThreadQueue.h"
#include "engine/platform/ServicesScreen.h"

namespace engine {

namespace {

constexpr const char* kScores = "scores";
constexpr const char* kAchievements = "achievements";
constexpr const char* kNoScore = "No score yet";
constexpr const char* kNoAchievement = "No achievements yet";

std::string Percent(double progress) { return std::to_string(static_cast<int>(progress)) + " %"; }

bool WriteAtomically(const std::filesystem::path& path, const std::string& text) {
    std::error_code error;
    std::filesystem::create_directories(path.parent_path(), error);
    const std::filesystem::path temporary = path.string() + ".tmp";
    {
        std::ofstream out(temporary, std::ios::binary | std::ios::trunc);
        out << text;
        out.flush();
        if (!out) return false;
    }
    std::filesystem::rename(temporary, path, error);
    return !error;
}

}  // namespace

std::filesystem::path LocalGameServices::filePath() const { return Prefs::Directory() / kFileName; }

void LocalGameServices::Load() {
    if (loaded_) return;
    loaded_ = true;
    const auto path = filePath();
    std::ifstream in(path, std::ios::binary);
    if (!in) return;
    try {
        const auto json = nlohmann::json::parse(in);
        if (!json.is_object()) throw std::runtime_error("not an object");
        const auto scores = json.value(kScores, nlohmann::json::object());
        const auto achievements = json.value(kAchievements, nlohmann::json::object());
        for (const auto& [board, score] : scores.items()) scores_[board] = score.get<long long>();
        for (const auto& [id, progress] : achievements.items()) achievements_[id] = progress.get<double>();
    } catch (const std::exception& e) {
        scores_.clear();
        achievements_.clear();
        in.close();
        auto aside = path;
        aside += ".damaged";
        std::error_code error;
        std::filesystem::rename(path, aside, error);
        Log::Warning("Game services file '" + path.string() + "' is damaged (" + e.what() + "); moved to '" +
                     aside.string() + "', starting empty");
    }
}

void LocalGameServices::Save() {
    nlohmann::json json;
    json[kScores] = scores_;
    json[kAchievements] = achievements_;
    if (!WriteAtomically(filePath(), json.dump(2)))
        Log::Error("Game services could not write '" + filePath().string() + "'");
}

void LocalGameServices::Answer(std::function<void(bool)> callback, bool ok) {
    if (callback) queue_.Post([callback = std::move(callback), ok] { callback(ok); });
}

void LocalGameServices::Authenticate(std::function<void(bool)> callback) {
    queue_.Post([this, callback = std::move(callback)] {
        const bool ok = settings.signInSucceeds;
        authenticated_ = ok;
        if (callback) callback(ok);
        if (ok) {
            authenticationSucceeded.Raise(settings.playerName);
        } else {
            authenticationFailed.Raise("Sign-in failed");
        }
    });
}

void LocalGameServices::ShowLeaderboardUI(const std::string& leaderboardId) {
    if (!authenticated_) {
        Log::Warning("Leaderboard '" + leaderboardId + "' needs a signed-in player");
        return;
    }
    shown_.push_back("leaderboard:" + leaderboardId);
    Load();
    std::vector<std::string> lines;
    for (const auto& [board, score] : scores_)
        if (leaderboardId.empty() || board == leaderboardId)
            lines.push_back(board + ":  " + settings.playerName + "  " + std::to_string(score));
    if (lines.empty()) lines.emplace_back(kNoScore);
    screen_.Open("Leaderboard", std::move(lines));
}

void LocalGameServices::ShowAchievementsUI() {
    if (!authenticated_) {
        Log::Warning("Achievements need a signed-in player");
        return;
    }
    shown_.push_back("achievements");
    Load();
    std::vector<std::string> lines;
    for (const auto& [id, progress] : achievements_)
        lines.push_back(id + ":  " + (progress >= kUnlocked ? std::string("unlocked") : Percent(progress)));
    if (lines.empty()) lines.emplace_back(kNoAchievement);
    screen_.Open("Achievements", std::move(lines));
}

void LocalGameServices::ReportScore(long long score, const std::string& leaderboardId,
                                    std::function<void(bool)> callback) {
    if (!authenticated_ || leaderboardId.empty()) {
        Answer(std::move(callback), false);
        return;
    }
    Load();
    const auto known = scores_.find(leaderboardId);
    if (known == scores_.end() || score > known->second) {
        scores_[leaderboardId] = score;
        Save();
    }
    Answer(std::move(callback), true);
}

void LocalGameServices::ReportProgress(const std::string& achievementId, double progress,
                                       std::function<void(bool)> callback) {
    if (!authenticated_ || achievementId.empty() || !(progress >= 0.0)) {
        Answer(std::move(callback), false);
        return;
    }
    Load();
    const double clamped = std::min(progress, kUnlocked);
    const auto known = achievements_.find(achievementId);
    if (known == achievements_.end() || clamped > known->second) {
        achievements_[achievementId] = clamped;
        Save();
    }
    Answer(std::move(callback), true);
}

void LocalGameServices::UnlockAchievement(const std::string& achievementId, std::function<void(bool)> callback) {
    ReportProgress(achievementId, kUnlocked, std::move(callback));
}

std::optional<long long> LocalGameServices::bestScore(const std::string& leaderboardId) {
    Load();
    const auto known = scores_.find(leaderboardId);
    if (known == scores_.end()) return std::nullopt;
    return known->second;
}

double LocalGameServices::progress(const std::string& achievementId) {
    Load();
    const auto known = achievements_.find(achievementId);
    return known == achievements_.end() ? 0.0 : known->second;
}

}  // namespace engine
