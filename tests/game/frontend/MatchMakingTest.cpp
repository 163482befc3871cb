/*
 * Runs the matchmaking screen in a small test scene and checks its timing, its cards, the names it
 * draws and its layout. Open builds the scene with the match set off, switches the map's two
 * groups off, shows the screen and notes the game time that later times are measured from. Random
 * draws are seeded or queued, and the resolution and map are set, before Open, because the screen
 * takes them up once it is shown. The drawn names sit in static lists that the tests read and
 * clear directly.
 */
#include <algorithm>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "core/Constants.h"
#include "engine/Engine.h"
#include "engine/presentation/AudioLog.h"
#include "engine/presentation/Camera.h"
#include "engine/presentation/Renderer.h"
#include "engine/presentation/Screen.h"
#include "engine/ui/Text.h"
#include "frontend/MatchMakingNameFetcher.h"
#include "frontend/MatchMakingSoldierManager.h"
#include "frontend/MatchMakingSoldiersPositioner.h"
#include "frontend/MatchmakingMapImageShower.h"
#include "match/HealthObjectsGetter.h"
#include "match/MapObjectGettter.h"
#include "match/MapPartsManager.h"
#include "platform/Services.h"
#include "platform/testing/LocalizationDouble.h"
#include "scenes/MatchMakingScreenPrefab.h"
#include "support/EngineFixture.h"

namespace {

// Game seconds per frame. The timing checks below allow two of these, 0.1 s.
constexpr float kDt = 0.05f;

// The persistent gameplay root as the matchmaking screen sees it: child 1 the match set,
// child 2 the screen; and the map's two groups that wait for the screen to end.
class MatchMakingTest : public testing_support::EngineFixture {
 protected:
  // The double is registered under its interface but kept by its own type, so that Open can still
  // switch the language.
  void SetUp() override {
    EngineFixture::SetUp();
    auto loc = std::make_shared<platform::LocalizationDouble>();
    loc->AddLanguage("English", "en");
    loc->AddLanguage("Burmese", "my");
    loc->AddLanguage("Uzbek", "uz");
    localization = loc;
    platform::Services::Set<platform::ILocalization>(loc);
  }
  void Open(std::string_view languageCode = "en") {
    localization->SetCurrentLanguage(languageCode);
    // The holder takes child slot 0, which puts the match set at 1 and the screen at 2. Creating
    // them in another order would shift those indexes.
    LoadScene("map", [this](engine::Scene&) {
      engine::GameObject* root = engine::GameObject::Create("GameComponents");
      engine::GameObject::Create("Holder", root->transform());
      matchSet = engine::GameObject::Create("MatchSet", root->transform());
      matchSet->SetActive(false);
      screen = engine::Instantiate(MatchMakingScreenPrefab::Make(), root->transform());
      mapObjects = engine::GameObject::Create("TeamMatchObjects");
      mapObjects->AddComponent<MapObjectGettter>();
      kits = engine::GameObject::Create("HealthKits");
      kits->AddComponent<HealthObjectsGetter>();
    });
    // What the map scene's start does in a team match.
    MapObjectGettter::GetInstance()->gameObject()->SetActive(false);
    // With both groups off here, finding them active later proves that the end of the screen
    // turned them on.
    HealthObjectsGetter::GetInstance()->gameObject()->SetActive(false);
    screen->SetActive(true);
    openedAt = engine::Time::time;
  }
  MatchMakingNameFetcher* Screen() { return screen->GetComponent<MatchMakingNameFetcher>(); }
  // Borrowed pointers in the order of SoldiersScript, good only while the current screen exists.
  std::vector<MatchMakingSoldierManager*> Cards() {
    std::vector<MatchMakingSoldierManager*> out;
    for (auto& c : Screen()->SoldiersScript) out.push_back(c.get());
    return out;
  }
  // Game seconds from the screen being shown to the match set coming on.
  float SecondsToMatchSet() {
    // Gives up 20 game seconds after opening, so a match set that never comes on fails the
    // caller's upper bound instead of looping for ever.
    float limit = openedAt + 20.f;
    while (!matchSet->activeSelf() && engine::Time::time < limit) RunFrames(1, kDt);
    return engine::Time::time - openedAt;
  }

  std::shared_ptr<platform::LocalizationDouble> localization;
  engine::GameObject* screen = nullptr;
  engine::GameObject* matchSet = nullptr;
  engine::GameObject* mapObjects = nullptr;
  engine::GameObject* kits = nullptr;
  float openedAt = 0.f;
};

TEST_F(MatchMakingTest, TheMatchSetComesThreeSecondsAfterTheLastCard) {
  // The last card is the one with the longest delay, not the last in the list. In the second case
  // that is the third value, so the match set is due at 10.8 + 3 = 13.8; in the first, at 2 + 3 =
  // 5.
  struct Case {
    std::initializer_list<double> delays;
    float matchSetAt;
  } cases[] = {{{2.0, 2.0, 2.0, 2.0, 2.0, 2.0, 2.0, 2.0}, 5.0f},
               {{2.0, 3.5, 10.8, 4.0, 2.5, 6.0, 9.9, 7.1}, 13.8f}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.matchSetAt);
    engine::Random::InitState(3);
    // Queued before Open, since these eight values become the cards' reveal delays.
    engine::Random::Queue(c.delays);
    Open();
    float at = SecondsToMatchSet();
    // Each wait resumes in the first frame past its time.
    EXPECT_GE(at, c.matchSetAt - 1e-3f);
    // Two waits run one after the other, the card's delay and the three seconds after it, and each
    // may overrun by a frame. A match set due at 5.0 may therefore come at about 5.1.
    EXPECT_LE(at, c.matchSetAt + 2.f * kDt + 1e-3f);
    EXPECT_TRUE(mapObjects->activeSelf());
    EXPECT_TRUE(kits->activeSelf());
    EXPECT_FALSE(screen->activeSelf());
    // One reveal sound per card, each at its own moment.
    std::vector<float> heard;
    for (const auto& e : engine::AudioLog::OfClip("matchmaking_reveal"))
      heard.push_back(e.time - openedAt);
    // Stops here on a wrong count, as the loop below indexes heard by the size of want.
    ASSERT_EQ(heard.size(), 8u);
    std::vector<float> want(c.delays.begin(), c.delays.end());
    // Sounds are logged as they play, while the delays are listed by card. Sorted, the second case
    // reads 2.0, 2.5, 3.5, 4.0, 6.0, 7.1, 9.9, 10.8.
    std::sort(want.begin(), want.end());
    for (std::size_t i = 0; i < want.size(); ++i) EXPECT_NEAR(heard[i], want[i], 2.f * kDt);
    // Rebuilds the fixture by hand so that the next case starts with a new scene and sound log.
    // Ending on SetUp leaves the framework's own TearDown something to take down.
    TearDown();
    SetUp();
  }
}

TEST_F(MatchMakingTest, ACardShowsItsSpinnerThenItsSoldierNameAndTeamCloth) {
  engine::Random::InitState(11);
  // Seven cards reveal at 3 s and the eighth at 9 s, which leaves a long stretch where both states
  // can be seen at once.
  engine::Random::Queue({3.0, 3.0, 3.0, 3.0, 3.0, 3.0, 3.0, 9.0});
  Open();
  RunFrames(2, kDt);
  auto cards = Cards();
  ASSERT_EQ(cards.size(), 8u);
  for (auto* card : cards) {
    EXPECT_TRUE(card->LoadingPanel->activeSelf());
    EXPECT_FALSE(card->SoldiersBody->activeSelf());
    EXPECT_FALSE(card->SoldiersName->gameObject()->activeSelf());
    int weapons = 0;
    for (auto& w : card->Weapons) weapons += w->activeSelf() ? 1 : 0;
    EXPECT_EQ(weapons, 1);
    bool mate = card->ThisPlayersTeam == MatchMakingSoldierManager::Team::PlayersTeam;
    EXPECT_EQ(card->ClothesMeshRenderer->sharedMaterial(),
              mate ? card->BlueClothSprite : card->WhiteClothSprite);
    // The name is filled in while its object is still hidden, so the reveal only has to switch it
    // on.
    EXPECT_EQ(card->SoldiersName->text, card->ThisSoldiersName);
  }
  // Four a side; the names drawn are the ones the match start-up reads.
  EXPECT_EQ(MatchMakingNameFetcher::FriendsNames.size(), 4u);
  EXPECT_EQ(MatchMakingNameFetcher::OpponentsNames.size(), 4u);
  EXPECT_EQ(MatchMakingNameFetcher::NameForSoldier(0), MatchMakingNameFetcher::FriendsNames[0]);
  // Indexes count three team-mates and then four opponents, so 3 is the first opponent even though
  // four friends' names are drawn.
  EXPECT_EQ(MatchMakingNameFetcher::NameForSoldier(3), MatchMakingNameFetcher::OpponentsNames[0]);
  // With the two frames already run, this reaches about 3.2 s: past the first card's 3 s, well
  // short of the last card's 9 s.
  RunSeconds(3.1f, kDt);
  EXPECT_FALSE(cards[0]->LoadingPanel->activeSelf());
  EXPECT_TRUE(cards[0]->SoldiersBody->activeSelf());
  EXPECT_TRUE(cards[0]->SoldiersName->gameObject()->activeSelf());
  EXPECT_TRUE(cards[7]->LoadingPanel->activeSelf());
  EXPECT_FALSE(matchSet->activeSelf());
}

TEST_F(MatchMakingTest, NamesComeFromTheLanguagesPoolsAndNeverRepeatInAMatch) {
  struct Case {
    const char* code;
    std::vector<std::string> mates, foes;
  } cases[] = {{"en", Constants::PlayersName, Constants::OpponetsName},
               {"my", Constants::NamePools("my").first, Constants::NamePools("my").second},
               {"uz", Constants::NamePools("uz").first, Constants::NamePools("uz").second}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.code);
    Open(c.code);
    auto in = [](const std::vector<std::string>& pool, const std::string& n) {
      return std::find(pool.begin(), pool.end(), n) != pool.end();
    };
    for (int match = 0; match < 200; ++match) {
      // A fixed seed per round makes a failure repeatable: match 17 uses seed 1017.
      engine::Random::InitState(static_cast<std::uint32_t>(1000 + match));
      MatchMakingNameFetcher* s = Screen();
      // Starting again on the same screen stands for a new match. It has to empty the static
      // lists, or names left from the previous round could push the set past eight.
      s->Start();
      for (int i = 0; i < 4; ++i) {
        s->GetNextPlayersName();
        s->GetNextOpponentsName();
      }
      std::set<std::string> seen;
      for (const auto& n : MatchMakingNameFetcher::FriendsNames) {
        EXPECT_TRUE(in(c.mates, n)) << n;
        seen.insert(n);
      }
      for (const auto& n : MatchMakingNameFetcher::OpponentsNames) {
        EXPECT_TRUE(in(c.foes, n)) << n;
        seen.insert(n);
      }
      // The set drops duplicates, so eight entries mean no repeat within a side or across the two.
      ASSERT_EQ(seen.size(), 8u) << "match " << match;
    }
    TearDown();
    SetUp();
  }
  // The Burmese and Uzbek pools split their lists in halves.
  EXPECT_EQ(Constants::NamePools("my").first.front(), Constants::BurmeseNames.front());
  // The division rounds down, so with an odd number of names the middle one goes to the opponents.
  EXPECT_EQ(Constants::NamePools("uz").second.front(),
            Constants::UzbekNames[Constants::UzbekNames.size() / 2]);
}

TEST_F(MatchMakingTest, AnEmptyPoolAnUnknownIndexAndMarkupInANameAreHandled) {
  engine::Random::InitState(5);
  Open();
  // Lets the screen start before its lists are emptied, so that its start cannot fill them again
  // afterwards.
  RunFrames(1, kDt);
  MatchMakingNameFetcher* s = Screen();
  // Only the team-mates' pool is emptied; the two static lists hold names already drawn. The
  // opponents' pool stays full, so the foe below must get a real name.
  s->_friendsNames.clear();
  MatchMakingNameFetcher::FriendsNames.clear();
  MatchMakingNameFetcher::OpponentsNames.clear();
  // The fallback number fits the names in both lists plus one: Player 1 when both are empty,
  // Player 3 after one mate and one foe.
  EXPECT_EQ(s->GetNextPlayersName(), "Player 1");
  std::string foe = s->GetNextOpponentsName();
  EXPECT_NE(foe.rfind("Player ", 0), 0u);
  EXPECT_EQ(s->GetNextPlayersName(), "Player 3");
  // The start-up reads team-mates 0 to 2 and opponents 3 to 6; what was never drawn gets a name.
  EXPECT_EQ(MatchMakingNameFetcher::NameForSoldier(1), "Player 3");
  // Index 1 finds the second friend drawn, who happens to be called Player 3. Index 2 is past the
  // end of the list and falls back to index + 1, again Player 3; by the same rule 4 gives Player 5
  // and -1 gives Player 0.
  EXPECT_EQ(MatchMakingNameFetcher::NameForSoldier(2), "Player 3");
  EXPECT_EQ(MatchMakingNameFetcher::NameForSoldier(4), "Player 5");
  EXPECT_EQ(MatchMakingNameFetcher::NameForSoldier(-1), "Player 0");
  EXPECT_EQ(MatchMakingSoldierManager::EscapeRichText("Ghost-7"), "Ghost-7");
  // Wrapping each opening bracket is enough to stop a tag from forming, so the closing brackets
  // stay as they are.
  EXPECT_EQ(MatchMakingSoldierManager::EscapeRichText("<b>x</b>"),
            "<noparse><</noparse>b>x<noparse><</noparse>/b>");
}

TEST_F(MatchMakingTest, CardsStandInTheirRowAndOnlyThePlayedMapsBorderShows) {
  engine::Screen::SetResolution(1600, 800, true);
  MapPartsManager::CurrentMap = std::string(Constants::SciFiMap);
  Open();
  RunFrames(1, kDt);
  auto* positioner = screen->GetComponent<MatchMakingSoldiersPositioner>();
  ASSERT_EQ(positioner->SoldiersList.size(), 8u);
  EXPECT_EQ(positioner->_screenWidth, 1600.f);
  for (std::size_t i = 0; i < 8; ++i) {
    // Card places are given in sixteenths of the screen: a kX of 4 at width 1600 would be pixel
    // 400.
    glm::vec3 want = positioner->ThisCamera->ScreenToWorldPoint(
        {1600.f * MatchMakingSoldiersPositioner::kX[i] / 16.f,
         800.f * MatchMakingSoldiersPositioner::kY[i] / 16.f, 0.f});
    glm::vec3 at = positioner->SoldiersList[i]->transform()->position();
    EXPECT_NEAR(at.x, want.x, 1e-4f);
    EXPECT_NEAR(at.y, want.y, 1e-4f);
  }
  // Left to right, the user's side first; the card keeps its own depth.
  EXPECT_LT(positioner->SoldiersList[0]->transform()->position().x,
            positioner->SoldiersList[7]->transform()->position().x);
  // A screen point at depth 0 lies in the camera's own plane, so only its x and y may be copied to
  // the card.
  EXPECT_NE(positioner->SoldiersList[0]->transform()->position().z,
            positioner->ThisCamera->transform()->position().z);
  auto* shower = screen->GetComponent<MatchmakingMapImageShower>();
  EXPECT_FALSE(shower->IndustrialMapBorder->activeSelf());
  EXPECT_FALSE(shower->DirtMapBorder->activeSelf());
  EXPECT_FALSE(shower->WinterMapBorder->activeSelf());
  EXPECT_TRUE(shower->ScifiMapBorder->activeSelf());
}

}  // namespace
