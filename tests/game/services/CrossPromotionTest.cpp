/*
 * Drives the promotion from its text asset to the opened store page. Parse turns text into
 * parallel lists of titles, packages and descriptions; the MoreGames holder keeps them and owns
 * two panels, the pop-up run by UISdkInterstitial and the grid run by UISdkMoreGame. Opening an
 * entry goes through a recorded platform call and may leave a mark in Prefs, which ShowLocalAd
 * later reads to decide whether the pop-up appears. Most tests begin with Start, which loads the
 * scene and returns the holder.
 */
#include "content/CrossPromotion.h"

#include <gtest/gtest.h>

#include <optional>
#include <set>
#include <string>
#include <vector>

#include "content/TovraSdkObject.h"
#include "engine/core/GameObject.h"
#include "engine/core/Prefs.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/ui/Image.h"
#include "engine/ui/RawImage.h"
#include "engine/ui/Text.h"
#include "game/services/MoreGames.h"
#include "game/services/UISdkInterstitial.h"
#include "game/services/UISdkMoreGame.h"
#include "tests/support/engine/HeadlessFixture.h"
#include "tests/support/engine/PlatformStandIns.h"
#include "tests/support/engine/UiPointer.h"

// The cross-promotion: reading the promoted games, opening their store pages and remembering which were
// opened, the pop-up's carousel and review counts, and the grid.

namespace game_test {
namespace {

using engine::GameObject;
using game::MoreGames;
using game::UISdkInterstitial;
using game::UISdkMoreGame;
using Strings = std::vector<std::string>;

class CrossPromotionTest : public engine_test::HeadlessFixture {
protected:
    CrossPromotionTest() {
        engine_test::PlatformStandIns::Install(runtime);
        runtime.AddSetup([] {
            content::RegisterMoreGamesTemplate();
            engine::SceneManager::Register("promo", [] { content::CreateTovraSdkObject(); });
        });
        // The slide index and the number of games are static and outlive the scene.
        UISdkInterstitial::_index = 0;
        MoreGames::count = 0;
    }
    // Runs even when an ASSERT ends a test early, so a stopped time scale or a changed count
    // cannot reach the next test.
    ~CrossPromotionTest() override {
        UISdkInterstitial::_index = 0;
        MoreGames::count = 0;
        engine::Time::SetTimeScale(1.0f);
    }
    // Steps two frames after the load so that the holder exists and has filled its lists. The
    // result can be null, since the EXPECT does not stop the test.
    MoreGames* Start() {
        EXPECT_TRUE(runtime.LoadScene("promo"));
        runtime.Step(2);
        return MoreGames::Instance();
    }
    // Counts only entries whose message equals kContentsError exactly; other errors in the log are
    // not included.
    int ErrorCount() {
        int count = 0;
        for (const engine::LogEntry& entry : runtime.logs().entries())
            count += entry.message == MoreGames::kContentsError;
        return count;
    }
};

TEST_F(CrossPromotionTest, TheTextAssetIsReadEntryByEntryAndAnEntryIsKeptOrDroppedWhole) {
    struct Case {
        const char* name;
        std::string text;
        Strings titles;
        Strings urls;
        Strings descriptions;
        int errors;
        // Each dropped entry logs one warning, so this is compared with the number of warnings.
        int dropped;
    };
    // Lines are taken in threes: title, package, description. In the first row nine lines make
    // three entries; "x.a" lacks "com." and takes A and da with it, while B keeps com.b. In the
    // third row five lines make one entry and a remainder, which counts as dropped.
    const std::vector<Case> cases = {
        {"a package line without com. drops its entry, and the next title keeps its own link",
         "A\nx.a\nda\nB\ncom.b\ndb\nC\ncom.c\ndc",
         {"B", "C"},
         {"com.b", "com.c"},
         {"db", "dc"},
         0,
         1},
        {"an empty line drops its entry", "A\n\nda\nB\ncom.b\ndb", {"B"}, {"com.b"}, {"db"}, 0, 1},
        {"an entry cut short at the end is dropped", "A\ncom.a\nda\nB\ncom.b", {"A"}, {"com.a"}, {"da"}, 0, 1},
        {"two lines are too few", "A\ncom.a", {}, {}, {}, 2, 0},
        {"a final line feed is no entry", "A\ncom.a\nda\n", {"A"}, {"com.a"}, {"da"}, 0, 0},
        {"Windows line ends read as line feeds",
         "A\r\ncom.a\r\nda\r\nB\r\ncom.b\r\ndb\r\n",
         {"A", "B"},
         {"com.a", "com.b"},
         {"da", "db"},
         0,
         0},
        {"a lone carriage return stays in the line", "A\rB\ncom.a\nda", {"A\rB"}, {"com.a"}, {"da"}, 0, 0},
        {"nothing", "", {}, {}, {}, 0, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Errors and warnings are counted per case, so the log must start empty each time.
        runtime.logs().Clear();
        const MoreGames::Contents contents = MoreGames::Parse(c.text);
        EXPECT_EQ(contents.titles, c.titles);
        EXPECT_EQ(contents.urls, c.urls);
        EXPECT_EQ(contents.descriptions, c.descriptions);
        EXPECT_EQ(ErrorCount(), c.errors);
        EXPECT_EQ(runtime.logs().Count(engine::LogLevel::Warning), static_cast<std::size_t>(c.dropped));
    }
}

TEST_F(CrossPromotionTest, TheFacadeMakesOneHolderWithTheGamesOfTheAssetAndItsPanelsHidden) {
    MoreGames* games = Start();
    ASSERT_NE(games, nullptr);
    EXPECT_EQ(MoreGames::count, content::kPromotedGames);
    EXPECT_EQ(games->moregame_url.size(), static_cast<std::size_t>(content::kPromotedGames));
    EXPECT_EQ(games->moregame_des.size(), static_cast<std::size_t>(content::kPromotedGames));
    EXPECT_EQ(games->icon_sprite.size(), static_cast<std::size_t>(content::kPromotedGames));
    EXPECT_FALSE(games->moreGameObj->activeSelf());
    EXPECT_FALSE(games->popAdObj->activeSelf());
    // A second facade's copy destroys itself; the first holder stays.
    ASSERT_TRUE(runtime.LoadScene("promo"));
    // Gives the second copy time to start and destroy itself; before that, two holders could be
    // found.
    runtime.Step(2);
    // The same pointer as before shows that the holder survives a scene load.
    EXPECT_EQ(MoreGames::Instance(), games);
    EXPECT_EQ(GameObject::FindObjectsOfType<MoreGames>().size(), 1u);
}

TEST_F(CrossPromotionTest, AStorePageOpensPercentEncodedAndOnlyTheFirstThreeEntriesAreRemembered) {
    MoreGames* games = Start();
    // Replaces the list from the asset so that each row below can meet a known package, among them
    // one with a carriage return.
    games->moregame_url = {"com.a", "com.b c&d=e", "com.e\r", "com.d"};
    struct Case {
        const char* name;
        int index;
        std::optional<std::string> opened;
        // The mark is the index plus 1, so a remembered entry 0 stores 1 and differs from the 0
        // that GetInt gives for a missing key.
        std::optional<int> stored;
    };
    // In the second row the space, '&' and '=' become %20, %26 and %3D; left as they are, they
    // would cut the id short or start another parameter.
    const std::vector<Case> cases = {
        {"entry 0", 0, "https://play.google.com/store/apps/details?id=com.a", 1},
        {"an id that would break the query", 1, "https://play.google.com/store/apps/details?id=com.b%20c%26d%3De", 2},
        {"an id with a control character opens nothing", 2, std::nullopt, std::nullopt},
        {"a fourth entry opens but is not remembered", 3, "https://play.google.com/store/apps/details?id=com.d",
         std::nullopt},
        {"an index without an entry", 7, std::nullopt, std::nullopt},
        {"a negative index", -1, std::nullopt, std::nullopt},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The list of opened pages keeps growing across the cases, so each case compares with the
        // size before its click.
        const std::size_t before = engine_test::PlatformStandIns::openedUrls().size();
        games->ClickUrl(c.index);
        const Strings& urls = engine_test::PlatformStandIns::openedUrls();
        if (c.opened) {
            // An ASSERT, because back() on an empty list would be undefined behaviour.
            ASSERT_EQ(urls.size(), before + 1);
            EXPECT_EQ(urls.back(), *c.opened);
        } else {
            EXPECT_EQ(urls.size(), before);
            EXPECT_TRUE(runtime.logs().Contains("has no package to open", engine::LogLevel::Warning));
        }
        // The key of a negative index is not looked up.
        if (c.index >= 0) {
            EXPECT_EQ(engine::Prefs::HasKey(MoreGames::UrlKey(c.index)), c.stored.has_value());
            EXPECT_EQ(engine::Prefs::GetInt(MoreGames::UrlKey(c.index)), c.stored.value_or(0));
        }
    }
}

TEST_F(CrossPromotionTest, ThePopUpShowsUntilTheFirstThreeEntriesWereAllOpened) {
    struct Case {
        const char* name;
        std::vector<int> opened;
        bool shows;
    };
    // One unopened entry among the first three is enough to show the pop-up; only the last row has
    // none left.
    const std::vector<Case> cases = {
        {"none opened", {}, true},
        {"entries 0 and 2", {0, 2}, true},
        {"entries 1 and 2, the first is tested first", {1, 2}, true},
        {"all three", {0, 1, 2}, false},
    };
    MoreGames* games = Start();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Removes the marks of the previous row.
        engine::Prefs::DeleteAll();
        // Writes the same mark ClickUrl leaves, without opening a page.
        for (int index : c.opened) engine::Prefs::SetInt(MoreGames::UrlKey(index), index + 1);
        games->HideAllObjs();
        // The grid is put up first, so the check below can see that showing the pop-up hides it
        // and that otherwise it stays.
        games->moreGameObj->SetActive(true);
        games->ShowLocalAd();
        EXPECT_EQ(games->popAdObj->activeSelf(), c.shows);
        EXPECT_EQ(games->moreGameObj->activeSelf(), !c.shows);
    }
}

TEST_F(CrossPromotionTest, ThePopUpsCarouselRestsOnEachSlideAndRestartsWhenShownAgain) {
    MoreGames* games = Start();
    games->ShowLocalAd();
    auto* popUp = games->popAdObj->GetComponent<UISdkInterstitial>();
    ASSERT_NE(popUp, nullptr);
    // A fixed frame length, so that the moments below fall on predictable frames.
    runtime.dt = 0.02f;
    struct Moment {
        float at;
        int index;
        float distance;
    };
    // Slides lie 892 apart around the middle one, so slide i rests at 892 * (1 - i). Each lasts 3
    // s in a cycle of 9 s, so at 9.04 s the carousel is back at slide 0.
    const std::vector<Moment> moments = {{1.0f, 0, 892.0f}, {4.0f, 1, 0.0f}, {7.0f, 2, -892.0f}, {9.04f, 0, 892.0f}};
    float now = 0.0f;
    for (const Moment& m : moments) {
        SCOPED_TRACE(m.at);
        // The moments are absolute times, so only the difference from the last one is stepped.
        runtime.StepSeconds(m.at - now);
        now = m.at;
        EXPECT_EQ(UISdkInterstitial::_index, m.index);
        EXPECT_FLOAT_EQ(popUp->distance, m.distance);
        EXPECT_EQ(popUp->pop_name->text, games->GetMoreGameTitle(m.index));
        EXPECT_EQ(popUp->pop_pinglun->text, popUp->pinglunNum[static_cast<std::size_t>(m.index)]);
        const engine::Image* dots[] = {popUp->dot1.get(), popUp->dot2.get(), popUp->dot3.get()};
        // The dot of the current slide is grey and the other two are white.
        for (int i = 0; i < 3; ++i)
            EXPECT_EQ(dots[i]->color, i == m.index ? engine::Color::grey : engine::Color::white) << i;
    }
    EXPECT_EQ(popUp->pop_image[1]->texture, games->GetBannerTexture(1));

    // A slide under way when game time stops runs to its end; the cycle itself stands still.
    runtime.StepSeconds(3.02f - 0.04f);
    // The clock is at 9.04 + 2.98 = 12.02 s, or 3.02 s into the second cycle: the index has
    // already changed to 1, but the slide is still on its way from 892 to 0.
    EXPECT_EQ(UISdkInterstitial::_index, 1);
    EXPECT_GT(popUp->distance, 0.0f);
    engine::Time::SetTimeScale(0.0f);
    runtime.StepSeconds(2.0f);
    // The movement reaches its end with the time scale at 0, so it does not depend on scaled game
    // time.
    EXPECT_FLOAT_EQ(popUp->distance, 0.0f);
    EXPECT_EQ(UISdkInterstitial::_index, 1);
    engine::Time::SetTimeScale(1.0f);

    // Shown again: slide 0 and fresh review counts.
    const auto before = popUp->pinglunNum;
    games->ClosePopAd();
    // Closing already puts the index back to 0, before the pop-up is shown again.
    EXPECT_EQ(UISdkInterstitial::_index, 0);
    games->ShowLocalAd();
    runtime.StepSeconds(0.2f);
    EXPECT_EQ(UISdkInterstitial::_index, 0);
    EXPECT_FLOAT_EQ(popUp->distance, 892.0f);
    // Compares the whole lists, so one count that happens to come up again does not fail the test.
    EXPECT_NE(popUp->pinglunNum, before);
}

TEST_F(CrossPromotionTest, ReviewCountsComeFromOneThousandToFourThousandNineHundredNinetyNine) {
    struct Case {
        int reviews;
        const char* text;
    };
    // The remainder is written without leading zeros: 1005 splits into 1 and 5 and reads "(1,5)",
    // not "(1,005)".
    for (const Case& c : std::vector<Case>{{1000, "(1,0)"}, {1005, "(1,5)"}, {4999, "(4,999)"}, {2340, "(2,340)"}})
        EXPECT_EQ(UISdkInterstitial::ReviewText(c.reviews), c.text);

    MoreGames* games = Start();
    std::set<std::string> thousands;
    // The counts are drawn at random on each showing; 400 rounds make it practically certain that
    // every thousands digit turns up.
    for (int i = 0; i < 400; ++i) {
        games->ShowLocalAd();
        auto* popUp = games->popAdObj->GetComponent<UISdkInterstitial>();
        for (const std::string& text : popUp->pinglunNum) {
            // "(1,0)" is the shortest form possible; the check also stops the test before substr
            // could run on an empty text.
            ASSERT_GE(text.size(), 5u) << text;
            // Takes what lies between the bracket and the comma: "(2,340)" has its comma at
            // position 2, so one character is cut out, "2".
            thousands.insert(text.substr(1, text.find(',') - 1));
        }
        // Closed each round so that the next ShowLocalAd is a fresh showing with new counts.
        games->ClosePopAd();
    }
    // Equality of the sets rules out a stray 0 or 5 as well as a missing digit.
    EXPECT_EQ(thousands, (std::set<std::string>{"1", "2", "3", "4"}));
}

TEST_F(CrossPromotionTest, TheGridShowsTheEntriesThereAreAndOpensTheOneClicked) {
    MoreGames* games = Start();
    // The panel starts hidden; it has to be active for a frame before the grid has filled its
    // entries.
    games->moreGameObj->SetActive(true);
    runtime.Step();
    auto* grid = games->moreGameObj->GetComponentInChildren<UISdkMoreGame>();
    ASSERT_NE(grid, nullptr);
    ASSERT_EQ(grid->allIconObj.size(), static_cast<std::size_t>(content::kPromotedGames));
    GameObject* third = grid->allIconObj[2].get();
    EXPECT_EQ(third->transform()->Find("Title")->gameObject()->GetComponent<engine::Text>()->text,
              games->GetMoreGameTitle(2));
    EXPECT_EQ(third->transform()->Find("Des")->gameObject()->GetComponent<engine::Text>()->text,
              games->GetMoreGameDes(2));
    // Clicks through the UI path, so the link from the item's name to its index is tested along
    // with the opening.
    EXPECT_TRUE(engine_test::ClickPath("MoreGames/MoreGamesPanel/Box/Item2"));
    ASSERT_FALSE(engine_test::PlatformStandIns::openedUrls().empty());
    EXPECT_EQ(engine_test::PlatformStandIns::openedUrls().back(), *MoreGames::StoreUrl(games->moregame_url[2]));
    // Index 2 is stored as 3. The key is spelled out here and not taken from UrlKey, which pins
    // the stored name itself.
    EXPECT_EQ(engine::Prefs::GetInt("url_2"), 3);

    // With fewer games than entries the rest hide; a name without a number opens nothing.
    MoreGames::count = 4;
    // Changing the count does not redraw the grid; InitPage reads it again. With 4 games, entries
    // 0 to 3 show and 4 and 5 hide.
    grid->InitPage();
    EXPECT_TRUE(grid->allIconObj[3]->activeSelf());
    EXPECT_FALSE(grid->allIconObj[4]->activeSelf());
    EXPECT_FALSE(grid->allIconObj[5]->activeSelf());
    // Has the prefix of a grid item but no digits after it, so there is no index to open.
    GameObject* unnamed = GameObject::Create("Item");
    const std::size_t opened = engine_test::PlatformStandIns::openedUrls().size();
    grid->ClickIconURL(*unnamed);
    EXPECT_EQ(engine_test::PlatformStandIns::openedUrls().size(), opened);
    // All digits after the prefix count, giving 12 and not 1.
    EXPECT_EQ(UISdkMoreGame::IndexIn("Item12", UISdkMoreGame::kIconPrefix), 12);
    EXPECT_EQ(UISdkMoreGame::IndexIn("Itemx", UISdkMoreGame::kIconPrefix), std::nullopt);
}

}  // namespace
}  // namespace game_test
