/*
 * Pairs each offer's stored texts and amount with the widgets that show them. SetData fills both
 * sides, and the two click methods hand the stored url and amount to the shared Choose.
 */
#pragma once
#include <memory>
#include <string>

#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"

namespace engine {
// Declarations are enough for the references held here; Gift.cpp includes Image and Text to reach
// their members.
class Image;
class Sprite;
class Text;
}  // namespace engine

namespace game {

// Front-end B's gift dialog: two offers of points and a rewarded video for points.
class Gift : public engine::Behaviour {
public:
    // An offer whose url is this word pays after a video instead of at once.
    static constexpr const char* kVideoOffer = "video";
    // There is no escape for it: a field containing this text would split and shift those after
    // it.
    static constexpr const char* kSeparator = "<->";
    // Two offers of six fields each: icon, title, description, coins, button, url.
    static constexpr int kDataFields = 12;
    static constexpr int kVideoPoints = 100;

    engine::Ref<engine::GameObject> gift_dialog;
    engine::Ref<engine::GameObject> awarded_panel;
    std::shared_ptr<engine::Sprite> icon_video;
    std::shared_ptr<engine::Sprite> icon_download;
    std::shared_ptr<engine::Sprite> icon_follow;
    std::shared_ptr<engine::Sprite> icon_heart;
    engine::Ref<engine::Image> item1_icon;
    engine::Ref<engine::Image> item2_icon;
    engine::Ref<engine::Text> item1_title;
    engine::Ref<engine::Text> item1_description;
    engine::Ref<engine::Text> item1_button;
    engine::Ref<engine::Text> item2_title;
    engine::Ref<engine::Text> item2_description;
    engine::Ref<engine::Text> item2_button;
    std::string icon1, title1, description1, button1, url1;
    int coins1 = 0;
    std::string icon2, title2, description2, button2;
    // Until SetData runs, a click on the second offer only parks 0 coins.
    std::string url2 = kVideoOffer;
    int coins2 = 0;

    void ShowGiftsDialog();
    void ShowAwardedDialog();
    void HideAwardedDialog();
    void HideAllDialogs();
    void SetData(const std::string& data);
    void Item1Click() { Choose(url1, coins1); }
    void Item2Click() { Choose(url2, coins2); }
    void VideoRewarded();
    void PlayVideo();
    static void SuccessPlay();

    // Zero means nothing is waiting, or a video offer worth 0.
    int pendingCoins() const { return coins; }

private:
    void Choose(const std::string& url, int offerCoins);
    std::shared_ptr<engine::Sprite> IconNamed(const std::string& name) const;
    static void Fill(const engine::Ref<engine::Text>& text, const std::string& value);

    // Set by Choose, emptied by VideoRewarded.
    int coins = 0;
};

}  // namespace game
