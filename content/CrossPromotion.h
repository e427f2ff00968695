#pragma once
#include <memory>

namespace engine {
class Texture2D;
}

namespace content {

inline constexpr const char* kMoreGamesInfo = "sdk/moregames.txt";
inline constexpr int kPromotedGames = 6;

// The cross-promotion holder that the facade makes at start, with its grid and pop-up, and its text asset.
void RegisterMoreGamesTemplate();
// The generated pictures: an entry's icon and a carousel slide's large picture.
std::shared_ptr<engine::Texture2D> CrossPromotionIcon(int index);
std::shared_ptr<engine::Texture2D> CrossPromotionPicture(int index);

}  // namespace content
