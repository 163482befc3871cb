/*
 * Builds the menu's and the match's rate-us panels from one shared template, Build, which fills
 * the same-named fields of two separate controller classes. Build makes the star, suggestion and
 * thanks panels and wires their buttons to the controller it is given. The two prefabs differ in
 * what starts hidden, the whole root or only the star panel, and the match adds two more buttons
 * afterwards.
 */
#include "scenes/RateUsPrefab.h"

#include <string>

#include "engine/Engine.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "scenes/PanelWidgets.h"
#include "services/RateUsController.h"
#include "services/RateUsControllerMainMenu.h"

namespace scenes {

namespace {
constexpr int kSortingOrder = 70;

// Every panel is centred at the same size, so two shown together would overlap.
engine::GameObject* Panel(const std::string& name, engine::GameObject& parent, bool shown) {
  engine::GameObject* g = MakeRect(name, parent, {0.f, 0.f}, {1200.f, 700.f})->gameObject();
  g->SetActive(shown);
  return g;
}

// The parts both panels share; star buttons pass 1 to 5.
template <class P>
void Build(engine::GameObject& root, P& p) {
  MakePanelCanvas(root, kSortingOrder);
  engine::GameObject* rate = Panel("RateUsPanel", root, true);
  p.RateUsPanel = rate;
  p.GreyStar = "star_grey";
  p.GoldStar = "star_gold";
  // The listeners hold this handle and test it on each click, so a click does nothing once it is
  // empty.
  engine::Ref<P> self(&p);
  for (int star = 1; star <= 5; ++star) {
    // Stars step 160 to the right: star 1 at x -240, star 3 at 80, star 5 at 400.
    engine::GameObject* g =
        MakeRect("RateStar" + std::to_string(star), *rate,
                 {-400.f + 160.f * static_cast<float>(star), 100.f}, {140.f, 140.f})
            ->gameObject();
    p.Stars.push_back(g->AddComponent<engine::Image>());
    // `star` is captured by value; a reference would dangle once the loop ends.
    g->AddComponent<engine::Button>()->onClick.AddListener([self, star] {
      if (self) self->StarClicked(star);
    });
  }
  p.RateUsSubmitButton =
      MakeButton("RateUsSubmitButton", *rate, {0.f, -200.f}, &p, "RateUsSubmittButtonPressed");
  engine::GameObject* suggestion = Panel("SuggestionPanel", root, false);
  p.SuggestionPanel = suggestion;
  p.SuggestionSubmittButton = MakeButton("SuggestionSubmitButton", *suggestion, {-200.f, -200.f},
                                         &p, "SuggestionSubmitted");
  MakeButton("SuggestionNotNowButton", *suggestion, {200.f, -200.f}, &p, "SuggestionNotNowPressed");
  engine::GameObject* thanks = Panel("ThankYouObject", root, false);
  p.ThankYouObject = thanks;
  p.ThankYouText = MakeLabel("ThankYouText", *thanks, {0.f, 0.f});
}
}  // namespace

engine::Prefab RateUsMenuPrefab() {
  return {"RateUsMenu", [](engine::GameObject& root) {
            // RateUsPanel itself is left active, so showing the root is enough to reveal it.
            root.SetActive(false);
            Build(root, *root.AddComponent<RateUsControllerMainMenu>());
          }};
}

engine::Prefab RateUsMatchPrefab() {
  return {"RateUsMatch", [](engine::GameObject& root) {
            auto* p = root.AddComponent<RateUsController>();
            Build(root, *p);
            // Here the root stays active and only the star panel is hidden. This and the buttons
            // below need the panel that Build has just stored.
            p->RateUsPanel->SetActive(false);
            p->RateUsDontAskAgainButton = MakeButton("RateUsDontAskAgainButton", *p->RateUsPanel,
                                                     {-300.f, -300.f}, p, "DontAskAgainPressed");
            p->DontAskAgainTick =
                MakeImage("DontAskAgainTick", *p->RateUsDontAskAgainButton->gameObject(),
                          {0.f, 0.f}, {40.f, 40.f})
                    ->gameObject();
            p->MayBeLaterButton = MakeButton("MayBeLaterButton", *p->RateUsPanel, {300.f, -300.f},
                                             p, "RateUsNotNowPressed");
          }};
}

}  // namespace scenes
