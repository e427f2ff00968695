/*
 * Builds the cross-promotion canvas in code: a grid of promoted games and a pop-up with a slide
 * strip, an entry and a quit question. Registration stores the game text and a builder; when the
 * builder runs, it loads that text, paints the pictures and then creates both panels. The
 * MoreGames component on the root holds the shared data and both panels, while each panel has a
 * component of its own that answers its buttons. A game's index ties together its text, its colour
 * and its grid entry, so their order must agree.
 */
#include "content/CrossPromotion.h"

#include <iterator>
#include <string>

#include "content/TovraSdkObject.h"
#include "content/ui/Widgets.h"
#include "engine/core/GameObject.h"
#include "engine/core/Resources.h"
#include "engine/core/Transform.h"
#include "engine/render/Texture2D.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RawImage.h"
#include "engine/ui/RectMask2D.h"
#include "engine/ui/Text.h"
#include "game/services/MoreGames.h"
#include "game/services/UISdkInterstitial.h"
#include "game/services/UISdkMoreGame.h"

namespace content {
namespace {

using engine::Color;
using engine::GameObject;
using engine::Vector2;
namespace w = content::widgets;

// Title, package id and description of each promoted game, one per line.
constexpr const char* kGames =
    "Mud Hauler\n"
    "com.tovragames.mudhauler\n"
    "Haul timber out of the forest through deep mud.\n"
    "Canyon Courier\n"
    "com.tovragames.canyoncourier\n"
    "Deliver parcels along narrow cliff roads.\n"
    "Snow Plough Pro\n"
    "com.tovragames.snowplough\n"
    "Clear the mountain passes before dawn.\n"
    "Harbour Crane\n"
    "com.tovragames.harbourcrane\n"
    "Stack the containers against the clock.\n"
    "Desert Rally 4x4\n"
    "com.tovragames.desertrally\n"
    "Race the dunes from oasis to oasis.\n"
    "Tractor Valley\n"
    "com.tovragames.tractorvalley\n"
    "Plough, sow and harvest your own farm.\n";

const Color kDim{0.0f, 0.0f, 0.0f, 0.65f};
const Color kBox{0.1f, 0.12f, 0.14f, 0.97f};
const Color kCard{0.18f, 0.2f, 0.23f, 1.0f};
const Color kGreen{0.2f, 0.62f, 0.25f, 1.0f};
const Color kBlue{0.18f, 0.45f, 0.78f, 1.0f};
const Color kRed{0.78f, 0.2f, 0.16f, 1.0f};
const Color kGrey{0.3f, 0.32f, 0.35f, 1.0f};
const Color kGold{1.0f, 0.82f, 0.2f, 1.0f};
constexpr int kSortingOrder = 20;
constexpr int kIconSize = 64;
// Half of kSlideSize in each direction, so the picture fills a slide at double size without
// distortion.
constexpr int kPictureWidth = 446;
constexpr int kPictureHeight = 100;
constexpr Vector2 kSlideSize{892.0f, 200.0f};

// Wraps past the last colour, so index 7 gives the same hue as 1. The unsigned cast keeps a
// negative index inside the array.
Color Hue(int index) {
    const Color hues[] = {{0.55f, 0.36f, 0.2f, 1.0f}, {0.85f, 0.45f, 0.2f, 1.0f}, {0.35f, 0.6f, 0.85f, 1.0f},
                          {0.2f, 0.5f, 0.55f, 1.0f},  {0.9f, 0.72f, 0.3f, 1.0f},  {0.35f, 0.62f, 0.25f, 1.0f}};
    return hues[static_cast<unsigned>(index) % std::size(hues)];
}

// With a single radius this is a circle, rim included. Comparing squares avoids a root: (19, 20)
// lies just on the rim of the wheel at (12, 20) with radius 7.
bool InEllipse(float x, float y, float cx, float cy, float r) {
    return (x - cx) * (x - cx) + (y - cy) * (y - cy) <= r * r;
}

// A truck's silhouette (body, cab and two wheels) over a sky-to-ground picture of the game's colour.
void Paint(engine::Texture2D& texture, int width, int height, int index) {
    const Color hue = Hue(index);
    const float w = static_cast<float>(width), h = static_cast<float>(height);
    // The truck is drawn in units of 1/64 of the height, so one set of numbers serves both picture
    // sizes: the scale is 1 for an icon and 1.5625 for a 100 pixel high slide.
    const float scale = h / 64.0f;
    // The silhouette is 52 units wide, so starting 26 units left of the middle centres it. For the
    // icon that is 32 - 26 = 6 pixels.
    const float left = w * 0.5f - 26.0f * scale;
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) {
            const float fx = static_cast<float>(x), fy = static_cast<float>(y);
            const float t = fy / h;
            // Row 0 is the bottom of the picture. The lowest 30% is ground, brightening upwards;
            // above it the sky starts 70% towards the game's colour at the horizon and fades to
            // pale blue at the top.
            Color c = fy < h * 0.3f ? Color::Lerp(hue * 0.55f, hue * 0.8f, t / 0.3f)
                                    : Color::Lerp({0.75f, 0.86f, 0.95f, 1.0f},
                                                  hue * 0.9f + Color{0.1f, 0.1f, 0.1f, 0.0f}, 1.0f - t);
            const float u = (fx - left) / scale, v = fy / scale;
            const bool body = u >= 0.0f && u <= 34.0f && v >= 22.0f && v <= 40.0f;
            // The cab's roof slopes down to the front: 34 + 18 * 0.4 = 41.2 units high where it
            // meets the body and 34 at the nose.
            const bool cab = u >= 34.0f && u <= 52.0f && v >= 22.0f && v <= 34.0f + (52.0f - u) * 0.4f;
            const bool wheel = InEllipse(u, v, 12.0f, 20.0f, 7.0f) || InEllipse(u, v, 42.0f, 20.0f, 7.0f);
            if (body || cab) c = {0.96f, 0.95f, 0.9f, 1.0f};
            // Tested after the body, because the wheels reach up to 27 units and must cover the
            // body's lower edge at 22.
            if (wheel) c = {0.12f, 0.12f, 0.13f, 1.0f};
            // The blends work on whole colours, alpha included, so opacity is restored last.
            c.a = 1.0f;
            texture.SetPixel(x, y, c);
        }
    }
    texture.Apply();
}

// Paints a new texture on every call and caches nothing, so callers should keep the result.
std::shared_ptr<engine::Texture2D> Generated(int width, int height, int index) {
    auto texture = std::make_shared<engine::Texture2D>(width, height);
    Paint(*texture, width, height, index);
    return texture;
}

// Shades the whole panel and puts a titled box in its middle. It returns the box for the caller to
// fill, while showing and hiding is done on the panel.
GameObject* Window(GameObject& panel, Vector2 size, const std::string& title) {
    w::Paint(panel, kDim);
    GameObject* box =
        w::Picture(panel, "Box", {w::kCenter, {}, size}, kBox, engine::SpriteShape::RoundedRectangle)->gameObject();
    // Leaves 70 units free on each side, which is exactly the close button's 56 plus its inset of
    // 14.
    w::Label(*box, "Title", title, {w::kTop, {0.0f, -14.0f}, {size.x - 140.0f, 56.0f}}, 40,
             engine::TextAnchor::MiddleCenter, kGold);
    return box;
}

void BuildGrid(GameObject& canvas, game::MoreGames& games) {
    GameObject* panel = w::Fill(canvas, "MoreGamesPanel");
    games.moreGameObj = panel;
    GameObject* box = Window(*panel, {900.0f, 660.0f}, "More games");
    auto* grid = box->AddComponent<game::UISdkMoreGame>();
    for (int i = 0; i < kPromotedGames; ++i) {
        // Two columns and three rows: entry 0 is centred at (-215, 170) and entry 5 at (215,
        // -110). More than six games would need a new layout, as a fourth row would reach the
        // button at the bottom.
        const int column = i % 2, row = i / 2;
        const float x = (static_cast<float>(column) - 0.5f) * 430.0f;
        const float y = 170.0f - static_cast<float>(row) * 140.0f;
        engine::Button* entry =
            w::Button(*box, "Item" + std::to_string(i), "", {w::kCenter, {x, y}, {410.0f, 124.0f}}, kCard, {});
        GameObject* object = entry->gameObject();
        // The entry has its own title and description labels, so the button's built-in caption is
        // hidden. This relies on the button widget naming that child "Text".
        object->transform()->Find("Text")->gameObject()->SetActive(false);
        w::Rect(*object, "Icon", {w::kLeft, {14.0f, 0.0f}, {96.0f, 96.0f}})->AddComponent<engine::RawImage>();
        w::Label(*object, "Title", "", {w::kTopLeft, {124.0f, -12.0f}, {276.0f, 40.0f}}, 28,
                 engine::TextAnchor::MiddleLeft);
        w::Label(*object, "Des", "", {w::kTopLeft, {124.0f, -54.0f}, {276.0f, 60.0f}}, 19,
                 engine::TextAnchor::UpperLeft, {0.8f, 0.82f, 0.78f, 1.0f});
        game::UISdkMoreGame* g = grid;
        // Captures by value, as both locals end with this pass of the loop. Passing the entry
        // itself tells the shared handler which one was clicked.
        entry->onClick.AddListener([g, object] { g->ClickIconURL(*object); });
        grid->allIconObj.emplace_back(object);
    }
    w::Button(
        *box, "Close", "X", {w::kTopRight, {-14.0f, -14.0f}, {56.0f, 56.0f}}, kGrey,
        [panel] { panel->SetActive(false); }, 28);
    // The capture refers to the component, not to a local pointer, so it outlives this function
    // and stays valid as long as the canvas root does.
    w::Button(
        *box, "Developer", "All our games", {w::kBottom, {0.0f, 18.0f}, {300.0f, 60.0f}}, kBlue,
        [&games] { games.OpenMoreGames(); }, 26);
}

void BuildPopUp(GameObject& canvas, game::MoreGames& games) {
    GameObject* panel = w::Fill(canvas, "PopAd");
    games.popAdObj = panel;
    GameObject* box = Window(*panel, {940.0f, 640.0f}, "Try our other games");
    // Sits on the panel itself, so its close and no buttons hide the whole pop-up.
    auto* popUp = panel->AddComponent<game::UISdkInterstitial>();
    const Vector2 slide = kSlideSize;
    // Centred on its holder, so the strip's local x is measured from the middle of the view.
    GameObject* holder = w::Rect(*box, "SlidesHolder", {w::kTop, {0.0f, -80.0f}, slide});
    GameObject* view = w::Rect(*holder, "Slides", {w::kCenter, {}, slide});
    // Clips the strip to one slide's area, so the neighbours stay hidden until the strip moves.
    view->AddComponent<engine::RectMask2D>();
    GameObject* strip = w::Rect(*view, "Content", {w::kCenter, {}, slide});
    popUp->content = strip->transform();
    for (int i = 0; i < game::UISdkInterstitial::kSlides; ++i) {
        // Places the slides around the strip's middle: slide 0 one distance to the left, slide 1
        // at 0 and slide 2 one to the right. With the strip at x = 0 the middle slide shows.
        const float x = (static_cast<float>(i) - 1.0f) * game::UISdkInterstitial::kSlideDistance;
        GameObject* picture = w::Rect(*strip, "Slide" + std::to_string(i), {w::kCenter, {x, 0.0f}, slide});
        auto* image = picture->AddComponent<engine::RawImage>();
        image->raycastTarget = true;
        auto* button = picture->AddComponent<engine::Button>();
        button->targetGraphic = image;
        // All slides call the same method without an index, so the component itself must know
        // which game is current.
        button->onClick.AddListener([popUp] { popUp->OpenBigURL(); });
        popUp->pop_image.emplace_back(image);
    }
    // Just below the slides: 80 down to their top, 200 for their height and a gap of 12 give y =
    // -292.
    GameObject* dots = w::Rect(*box, "Dots", {w::kTop, {0.0f, -80.0f - slide.y - 12.0f}, {90.0f, 18.0f}});
    // Pointers to the three separate fields let one loop fill them; the dot count is bound to
    // these fields.
    engine::Ref<engine::Image>* slots[] = {&popUp->dot1, &popUp->dot2, &popUp->dot3};
    for (int i = 0; i < 3; ++i)
        *slots[i] = w::Picture(*dots, "Dot" + std::to_string(i),
                               {w::kCenter, {(static_cast<float>(i) - 1.0f) * 30.0f, 0.0f}, {16.0f, 16.0f}},
                               Color::white, engine::SpriteShape::Ellipse);
    GameObject* entry = w::Rect(*box, "Entry", {w::kTop, {0.0f, -330.0f}, {760.0f, 110.0f}});
    popUp->pop_icon =
        w::Rect(*entry, "Icon", {w::kLeft, {0.0f, 0.0f}, {96.0f, 96.0f}})->AddComponent<engine::RawImage>();
    popUp->pop_name =
        w::Label(*entry, "Name", "", {w::kLeft, {116.0f, 18.0f}, {400.0f, 50.0f}}, 34, engine::TextAnchor::MiddleLeft);
    popUp->pop_pinglun = w::Label(*entry, "Reviews", "", {w::kLeft, {116.0f, -26.0f}, {400.0f, 40.0f}}, 24,
                                  engine::TextAnchor::MiddleLeft, kGold);
    w::Button(
        *entry, "Download", "Download", {w::kRight, {0.0f, 0.0f}, {220.0f, 76.0f}}, kGreen,
        [popUp] { popUp->OpenBigURL(); }, 30);

    // The three buttons stand 260 apart and are 220 wide, which leaves gaps of 40.
    GameObject* quit = w::Rect(*box, "Quit", {w::kBottom, {0.0f, 22.0f}, {860.0f, 130.0f}});
    w::Label(*quit, "Question", "Quit the game?", {w::kTop, {0.0f, 0.0f}, {600.0f, 44.0f}}, 30);
    w::Button(
        *quit, "Yes", "Yes", {w::kBottom, {-260.0f, 0.0f}, {220.0f, 66.0f}}, kRed,
        [popUp] { popUp->QuitGame_BtnYes(); }, 28);
    w::Button(
        *quit, "No", "No", {w::kBottom, {0.0f, 0.0f}, {220.0f, 66.0f}}, kGrey, [popUp] { popUp->QuitGame_BtnNo(); },
        28);
    w::Button(
        *quit, "MoreGames", "More games", {w::kBottom, {260.0f, 0.0f}, {220.0f, 66.0f}}, kBlue,
        [popUp] { popUp->QuitGame_BtnMoreGame(); }, 28);
    w::Button(
        *box, "Close", "X", {w::kTopRight, {-14.0f, -14.0f}, {56.0f, 56.0f}}, kGrey,
        [popUp] { popUp->OnBtnCloseClick(); }, 28);
}

GameObject* BuildMoreGames() {
    GameObject* root = w::ScreenCanvas("MoreGames", kSortingOrder);
    auto* canvas = root->GetComponent<engine::Canvas>();
    // The sizes in both panels are in these units; the boxes, 660 and 640 high, fit within 720.
    canvas->SetReferenceResolution({1280.0f, 720.0f});
    canvas->SetMatchWidthOrHeight(1.0f);
    auto* games = root->AddComponent<game::MoreGames>();
    // Needs the text to be registered already, which RegisterMoreGamesTemplate does before it
    // registers this builder.
    games->gameInfo = engine::Resources::LoadText(kMoreGamesInfo);
    for (int i = 0; i < kPromotedGames; ++i) games->icon_sprite.push_back(CrossPromotionIcon(i));
    // The slides take the lowest indices, so their colours are those of the first games in the
    // list.
    for (int i = 0; i < game::UISdkInterstitial::kSlides; ++i) games->big_sprite.push_back(CrossPromotionPicture(i));
    BuildGrid(*root, *games);
    BuildPopUp(*root, *games);
    return root;
}

}  // namespace

std::shared_ptr<engine::Texture2D> CrossPromotionIcon(int index) { return Generated(kIconSize, kIconSize, index); }

std::shared_ptr<engine::Texture2D> CrossPromotionPicture(int index) {
    return Generated(kPictureWidth, kPictureHeight, index);
}

// Only stores the text and the builder function; no object or texture is made until the template
// is instantiated.
void RegisterMoreGamesTemplate() {
    engine::Resources::RegisterText(kMoreGamesInfo, kGames);
    engine::Resources::Register(kMoreGamesTemplate, BuildMoreGames);
}

}  // namespace content
