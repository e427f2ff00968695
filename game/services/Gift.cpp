/*
 * Pays points for gift offers and fills both offers from one delimited text. A click ends in
 * Choose, which saves an ordinary offer at once but only parks a video offer's amount in `coins`
 * until VideoRewarded pays it. PlayVideo is a separate path: it pays the fixed kVideoPoints
 * through SuccessPlay and leaves `coins` alone.
 */
#include "game/services/Gift.h"

#include <charconv>
#include <vector>

#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/persistence/SaveController.h"
#include "game/services/TovraSdk.h"

namespace game {
namespace {

void SetActive(const engine::Ref<engine::GameObject>& object, bool active) {
    if (object) object->SetActive(active);
}

// Keeps empty fields, so positions hold: "a<-><->b" gives "a", "" and "b". The separator must not
// be empty, or `from` would never advance.
std::vector<std::string> Split(const std::string& text, const std::string& separator) {
    std::vector<std::string> fields;
    std::size_t from = 0;
    for (std::size_t at = text.find(separator); at != std::string::npos; at = text.find(separator, from)) {
        fields.push_back(text.substr(from, at - from));
        from = at + separator.size();
    }
    fields.push_back(text.substr(from));
    return fields;
}

// The whole part must be a number: "50" gives 50 and "-5" gives -5, while "50x", " 50" and an
// overflowing number give 0.
int CoinsOf(const std::string& part) {
    int value = 0;
    const char* end = part.data() + part.size();
    const auto [at, error] = std::from_chars(part.data(), end, value);
    return error == std::errc() && at == end ? value : 0;
}

}  // namespace

void Gift::ShowGiftsDialog() {
    SetActive(gift_dialog, true);
    SetActive(awarded_panel, false);
}

void Gift::ShowAwardedDialog() { SetActive(awarded_panel, true); }

void Gift::HideAwardedDialog() { SetActive(awarded_panel, false); }

void Gift::HideAllDialogs() {
    SetActive(awarded_panel, false);
    SetActive(gift_dialog, false);
}

void Gift::Choose(const std::string& url, int offerCoins) {
    if (url != kVideoOffer) {
        SaveController::SavePoints(offerCoins);
        ShowAwardedDialog();
        return;
    }
    // Replaces an amount still waiting; only the last video choice is paid.
    coins = offerCoins;
}

void Gift::VideoRewarded() {
    SaveController::SavePoints(coins);
    ShowAwardedDialog();
    // Cleared after saving, so a second call without a new choice adds 0.
    coins = 0;
}

void Gift::PlayVideo() { TovraSdk::ShowVideoAd(&Gift::SuccessPlay); }

void Gift::SuccessPlay() { SaveController::SavePoints(kVideoPoints); }

// Any other name, "video" included, gets the video icon.
std::shared_ptr<engine::Sprite> Gift::IconNamed(const std::string& name) const {
    if (name == "download") return icon_download;
    if (name == "follow") return icon_follow;
    if (name == "heart") return icon_heart;
    return icon_video;
}

void Gift::Fill(const engine::Ref<engine::Text>& text, const std::string& value) {
    if (text) text->text = value;
}

void Gift::SetData(const std::string& data) {
    const std::vector<std::string> fields = Split(data, kSeparator);
    // Checked before the first assignment: a short text leaves both offers as they were. Fields
    // beyond the twelfth are ignored.
    if (static_cast<int>(fields.size()) < kDataFields) return;
    icon1 = fields[0];
    title1 = fields[1];
    description1 = fields[2];
    coins1 = CoinsOf(fields[3]);
    button1 = fields[4];
    url1 = fields[5];
    icon2 = fields[6];
    title2 = fields[7];
    description2 = fields[8];
    coins2 = CoinsOf(fields[9]);
    button2 = fields[10];
    url2 = fields[11];
    if (item1_icon) item1_icon->sprite = IconNamed(icon1);
    Fill(item1_title, title1);
    Fill(item1_description, description1);
    Fill(item1_button, button1);
    if (item2_icon) item2_icon->sprite = IconNamed(icon2);
    Fill(item2_title, title2);
    Fill(item2_description, description2);
    Fill(item2_button, button2);
}

}  // namespace game
