/*
 * Stores best scores and achievement progress in a JSON file that several games may share, and
 * answers sign-in and reports through the main-thread queue. Records are read once, by Load, which
 * must run before scores_ or achievements_ are touched; a report raises the value in memory, sets
 * unsaved_ and calls SaveIfUnsaved, which merges the file's records back in and replaces it.
 * Reading and writing both happen under the directory lock. Reports and the two screens need a
 * signed-in player, while bestScore and progress do not.
 */
#include "engine/platform/LocalGameServices.h"

#include <algorithm>
#include <nlohmann/json.hpp>
#include <stdexcept>

#include "engine/core/DirectoryLock.h"
#include "engine/core/DurableFile.h"
#include "engine/core/Log.h"
#include "engine/core/Prefs.h"
#include "engine/core/SaveFailures.h"
#include "engine/platform/MainThreadQueue.h"
#include "engine/platform/ServicesScreen.h"

namespace engine {

namespace {

// These keys serve both reading and writing. Changing one makes existing records read as empty,
// since json.value falls back to an empty object, and the next save then drops them.
constexpr const char* kScores = "scores";
constexpr const char* kAchievements = "achievements";
constexpr const char* kNoScore = "No score yet";
constexpr const char* kNoAchievement = "No achievements yet";

// The cast truncates: 99.9 gives "99 %", so an achievement short of unlocking is not shown as
// complete.
std::string Percent(double progress) { return std::to_string(static_cast<int>(progress)) + " %"; }

// Each board keeps its best score and each achievement its highest progress, whichever game reported it.
template <class T>
void KeepHighest(std::map<std::string, T>& into, const std::map<std::string, T>& from) {
    for (const auto& [id, value] : from) {
        auto [it, added] = into.emplace(id, value);
        // With 120 in memory and 150 on disk the result is 150, whichever side is passed first.
        if (!added) it->second = std::max(it->second, value);
    }
}

}  // namespace

std::filesystem::path LocalGameServices::filePath() const { return Prefs::Directory() / kFileName; }

// What the file holds; a damaged file (one that does not read, or a directory or dangling link in its place) is
// moved aside with a warning and counts as empty. Only under the directory's lock, so nothing another game has
// just written is taken for damage.
LocalGameServices::Records LocalGameServices::ReadUnderLock() const {
    const auto path = filePath();
    const DurableFile::Contents contents = DurableFile::Read(path);
    if (contents.kind == DurableFile::Contents::Kind::Missing) return {};
    std::string why = contents.why;
    if (contents.kind == DurableFile::Contents::Kind::Regular) {
        try {
            const auto json = nlohmann::json::parse(contents.bytes);
            if (!json.is_object()) throw std::runtime_error("not an object");
            const auto scores = json.value(kScores, nlohmann::json::object());
            const auto achievements = json.value(kAchievements, nlohmann::json::object());
            // Filled locally and returned only when every entry converts: one score of the wrong
            // type throws, and the whole file is treated as damaged rather than half read.
            Records records;
            for (const auto& [board, score] : scores.items()) records.scores[board] = score.get<long long>();
            for (const auto& [id, progress] : achievements.items()) records.achievements[id] = progress.get<double>();
            return records;
        } catch (const std::exception& e) {
            why = e.what();
        }
    }
    std::string error;
    const auto aside = DurableFile::MoveAside(path, error);
    Log::Warning("Game services file '" + path.string() + "' is damaged (" + why + "); " +
                 (aside ? "moved to '" + aside->string() + "'" : "could not be moved aside (" + error + ")") +
                 ", starting empty");
    return {};
}

void LocalGameServices::Load() {
    if (loaded_) return;
    // Set before the lock is tried, so a failed attempt is not repeated and the records start
    // empty; SaveIfUnsaved still merges the file's values before writing.
    loaded_ = true;
    DirectoryLock lock;
    std::string error;
    if (!lock.Acquire(filePath().parent_path(), error)) return;  // nothing saved there yet, or no way to read it
    Records records = ReadUnderLock();
    scores_ = std::move(records.scores);
    achievements_ = std::move(records.achievements);
}

// Merges what is on disk under the lock, so that another game's scores written since this one read the file
// are kept, and writes the union. A save that failed is tried again at the next report.
bool LocalGameServices::SaveIfUnsaved() {
    if (!unsaved_) return true;
    const auto path = filePath();
    DirectoryLock lock;
    std::string error;
    if (lock.MakeAndAcquire(path.parent_path(), error)) {
        // Read under the same lock as the Replace below: releasing it in between would let another
        // game's write be overwritten.
        const Records disk = ReadUnderLock();
        KeepHighest(scores_, disk.scores);
        KeepHighest(achievements_, disk.achievements);
        nlohmann::json json;
        json[kScores] = scores_;
        json[kAchievements] = achievements_;
        // Stays true when the write fails, so a later report retries even if it brings no new
        // best.
        unsaved_ = !DurableFile::Replace(lock, kFileName, json.dump(2) + "\n", error);
        if (!unsaved_) return true;
    }
    SaveFailures::Report("Game services could not write '" + path.string() + "': " + error);
    return false;
}

void LocalGameServices::Answer(std::function<void(bool)> callback, bool ok) {
    if (callback) queue_.Post([callback = std::move(callback), ok] { callback(ok); });
}

void LocalGameServices::Authenticate(std::function<void(bool)> callback) {
    queue_.Post([this, callback = std::move(callback)] {
        // Read when the task runs, not when Authenticate is called. authenticated_ is set before
        // the callback and the events, so their handlers can already report scores.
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
    // With 500 known, 620 is stored, while 450 changes nothing and is still answered true unless
    // an earlier save is pending and fails again.
    if (known == scores_.end() || score > known->second) {
        scores_[leaderboardId] = score;
        unsaved_ = true;
    }
    Answer(std::move(callback), SaveIfUnsaved());
}

void LocalGameServices::ReportProgress(const std::string& achievementId, double progress,
                                       std::function<void(bool)> callback) {
    // Written as a negation so that NaN, which fails this comparison, is refused along with
    // negative values.
    if (!authenticated_ || achievementId.empty() || !(progress >= 0.0)) {
        Answer(std::move(callback), false);
        return;
    }
    Load();
    // Capped, so a report of 130 is kept as kUnlocked and repeating it does not raise the value
    // again.
    const double clamped = std::min(progress, kUnlocked);
    const auto known = achievements_.find(achievementId);
    if (known == achievements_.end() || clamped > known->second) {
        achievements_[achievementId] = clamped;
        unsaved_ = true;
    }
    Answer(std::move(callback), SaveIfUnsaved());
}

void LocalGameServices::UnlockAchievement(const std::string& achievementId, std::function<void(bool)> callback) {
    ReportProgress(achievementId, kUnlocked, std::move(callback));
}

// Empty for an unknown board, which keeps it apart from a stored score of 0.
std::optional<long long> LocalGameServices::bestScore(const std::string& leaderboardId) {
    Load();
    const auto known = scores_.find(leaderboardId);
    if (known == scores_.end()) return std::nullopt;
    return known->second;
}

// An unknown achievement and one reported at 0 both give 0.0.
double LocalGameServices::progress(const std::string& achievementId) {
    Load();
    const auto known = achievements_.find(achievementId);
    return known == achievements_.end() ? 0.0 : known->second;
}

}  // namespace engine
