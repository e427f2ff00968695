#pragma once
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"

namespace engine {
class TextAsset;
class Texture;
}  // namespace engine

namespace game {

// Cross-promotion of the publisher's other games: the promoted games read once from a text asset, their
// pictures, their store pages, and which of the first three were opened.
class MoreGames : public engine::Behaviour {
public:
    static constexpr const char* kContentsError = "contents has error.";
    static constexpr const char* kUrlKeyPrefix = "url_";
    // Only the first entries are remembered as opened.
    static constexpr int kRememberedEntries = 3;

    // The text asset's entries, in step: entry i is lines 3i to 3i + 2, a title, a package id and a description.
    struct Contents {
        std::vector<std::string> titles;
        std::vector<std::string> descriptions;
        std::vector<std::string> urls;
    };

    std::vector<std::shared_ptr<engine::Texture>> icon_sprite;
    std::vector<std::shared_ptr<engine::Texture>> big_sprite;
    // Owned by the resources.
    const engine::TextAsset* gameInfo = nullptr;
    engine::Ref<engine::GameObject> moreGameObj;
    engine::Ref<engine::GameObject> quitGameObj;
    engine::Ref<engine::GameObject> popAdObj;
    std::vector<std::string> moregame_titles;
    std::vector<std::string> moregame_des;
    std::vector<std::string> moregame_url;

    static inline int count = 0;
    static inline engine::Ref<MoreGames> _instance;

    static MoreGames* Instance();
    // Opens the store page of the running application; Android only.
    static void RateCurApp();
    static Contents Parse(const std::string& text);
    // The store page of a package id, percent-encoded; empty for an id that names no package.
    static std::optional<std::string> StoreUrl(const std::string& packageId);
    static std::string UrlKey(int index) { return kUrlKeyPrefix + std::to_string(index); }

    void SetContents();
    void HideAllObjs();
    void ShowLocalAd();
    void ClickUrl(int index);
    void ClickSpecialUrl(int index) { ClickUrl(index); }
    void OpenMoreGames();
    void OpenMoreGamesFromQuit() { OpenMoreGames(); }
    void OpenQuitGame() { OpenMoreGames(); }
    void CloseQuitGame();
    void ClosePopAd();
    void CloseMoreGames() {}
    void CloseApp();
    void RateApp() { RateCurApp(); }
    void DownloadForFree();
    void DownGame();
    std::string GetMoreGameTitle(int index) const;
    std::string GetBannerTitle(int index) const { return GetMoreGameTitle(index); }
    std::string GetMoreGameDes(int index) const;
    std::shared_ptr<engine::Texture> GetNormalIconTexture(int index) const;
    std::shared_ptr<engine::Texture> GetBannerIconTexture(int index) const { return GetNormalIconTexture(index); }
    std::shared_ptr<engine::Texture> GetBannerTexture(int index) const;

protected:
    void Awake() override;
    void Start() override;

private:
    static bool AllClickUrl();
    static void SaveClickUrlIdx(int index);
};

}  // namespace game
