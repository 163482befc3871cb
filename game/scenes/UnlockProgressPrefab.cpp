/*
 * Builds two unlock screens as prefabs: the progress panel with its bars, labels and claim
 * buttons, and the team-match announcement. In each, the controlling component is added to the
 * root first, because the buttons made afterwards take it as their target and name its methods as
 * text. The progress panel's manager starts with its own default prices and win counts; values
 * from the data files replace them before the widgets are created and stored in its fields.
 */
#include "scenes/UnlockProgressPrefab.h"

#include <string>

#include "core/EditorDataFile.h"
#include "core/PlayerEditorData.h"
#include "engine/Engine.h"
#include "engine/presentation/AudioClip.h"
#include "engine/presentation/AudioSource.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "frontend/FourVsFourUnlockedPanel.h"
#include "frontend/ProgressPanelCashAndGoldUpdate.h"
#include "frontend/UnlockRewardsProgressManager.h"
#include "scenes/PanelWidgets.h"

namespace scenes {

namespace {
using U = UnlockRewardsProgressManager;
// The announcement's canvas takes this plus one, 61, so the two panels never tie in sorting order.
constexpr int kSortingOrder = 60;
// Upper end of the range passed for every price; the lower end is 1, so a price of 0 is outside
// it.
constexpr int kMaxPrice = 10000000;

// Pairs a JSON key with the manager field it fills, so one loop can read all the prices.
struct PriceField {
  const char* name;
  // A pointer to member belongs to no object by itself; the loop combines it with the manager as
  // m->*(p.field).
  int U::*field;
};
// A further price needs only a row here, provided that the manager has an int field for it.
constexpr PriceField kPrices[] = {
    {"RainCashNeed", &U::RainCashNeed},           {"RainGoldNeed", &U::RainGoldNeed},
    {"SnowCashNeed", &U::SnowCashNeed},           {"SnowGoldNeed", &U::SnowGoldNeed},
    {"WinterMapCashNeed", &U::WinterMapCashNeed}, {"WinterMapGoldNeed", &U::WinterMapGoldNeed},
    {"SciFiMapCashNeed", &U::SciFiMapCashNeed},   {"SciFiMapGoldNeed", &U::SciFiMapGoldNeed},
};

// Progress shows through the horizontal fill, so the rectangle keeps its 800 by 50 size. With
// raycastTarget off, the bar takes no touches from widgets beneath it.
engine::Image* Bar(const std::string& name, engine::GameObject& root, float y) {
  engine::Image* bar = MakeImage(name, root, {0.f, y}, {800.f, 50.f});
  bar->type = engine::Image::Type::Filled;
  bar->fillMethod = engine::Image::FillMethod::Horizontal;
  bar->raycastTarget = false;
  return bar;
}

// Returns the object already switched off; callers still add children to it, and these appear when
// it is switched on.
engine::GameObject* Hidden(const std::string& name, engine::GameObject& parent, glm::vec2 at,
                           glm::vec2 size) {
  engine::GameObject* g = MakeRect(name, parent, at, size)->gameObject();
  g->SetActive(false);
  return g;
}

std::shared_ptr<engine::AudioClip> Clip(const std::string& name) {
  return std::make_shared<engine::AudioClip>(name, 0.3f);
}
}  // namespace

engine::Prefab UnlockProgressPrefab() {
  return {"UnlockProgress", [](engine::GameObject& root) {
            // Done before anything is added, so the whole panel is assembled under an inactive
            // root.
            root.SetActive(false);
            MakePanelCanvas(root, kSortingOrder);
            auto* m = root.AddComponent<UnlockRewardsProgressManager>();
            EditorDataFile f("unlock_progress.json");
            // Without a usable "prices" object the loop is skipped and the defaults stay. Inside
            // it, each field's current value is passed as the fallback for its own key.
            if (const nlohmann::json* prices = f.Object(f.root(), "", "prices"))
              for (const PriceField& p : kPrices)
                m->*(p.field) = f.Int(*prices, "prices", p.name, m->*(p.field), 1, kMaxPrice);
            PlayerEditorData player = PlayerEditorData::Load();
            // A key absent from the arsenal gives back the fallback, so the field is assigned its
            // own value and does not change. The lambda refers to the local player, so it must not
            // be kept beyond this builder.
            auto wins = [&player](const char* key, int fallback) {
              auto it = player.arsenal.find(key);
              return it == player.arsenal.end() ? fallback : it->second;
            };
            m->RainModeWinNeed = wins("RainModeWinNeed", m->RainModeWinNeed);
            m->SnowModeWinNeed = wins("SnowModeWinNeed", m->SnowModeWinNeed);
            m->WinterMapWinNeed = wins("WinterMapWinNeed", m->WinterMapWinNeed);
            // The key spells "SciFi" and the field "Scifi"; the key has to match the saved data
            // exactly.
            m->ScifiMapWinNeed = wins("SciFiMapWinNeed", m->ScifiMapWinNeed);

            m->WinFillImage = Bar("WinFill", root, 200.f);
            m->CashFillImage = Bar("CashFill", root, 100.f);
            m->GoldFillImage = Bar("GoldFill", root, 0.f);
            // Each label shares the height of its bar, 200 for wins, 100 for cash and 0 for gold,
            // so move them in pairs.
            m->PercentageWinsText = MakeLabel("PercentageWinsText", root, {500.f, 200.f});
            m->PercentageCashText = MakeLabel("PercentageCashText", root, {500.f, 100.f});
            m->PercentageGoldText = MakeLabel("PercentageGoldText", root, {500.f, 0.f});
            m->WhatIsUnlockedText = MakeLabel("WhatIsUnlockedText", root, {0.f, 400.f});
            m->UnlockWithCashButton =
                MakeButton("UnlockWithCashButton", root, {-400.f, -200.f}, m, "ClaimWithCash");
            m->UnlockWithGoldButton =
                MakeButton("UnlockWithGoldButton", root, {0.f, -200.f}, m, "ClaimWithGold");
            m->UnlockWithGamesButton =
                MakeButton("UnlockWithGamesButton", root, {400.f, -200.f}, m, "ClaimWithGamesWin");
            m->NextButton =
                MakeButton("UnlockNextButton", root, {700.f, -400.f}, m, "NextButtonPressed");
            engine::GameObject* chest =
                MakeRect("ChestBoxButton", root, {-700.f, 300.f}, {200.f, 200.f})->gameObject();
            m->Box = chest->AddComponent<engine::Image>();
            m->ChestBoxButton = chest->AddComponent<engine::Button>();
            m->RainModeBox = "box_rain";
            m->SnowModeBox = "box_snow";
            m->WinterMapBox = "box_winter";
            m->SciFiBox = "box_scifi";
            engine::GameObject* message =
                Hidden("BoxClickedMessagePanel", root, {-700.f, 100.f}, {400.f, 100.f});
            m->BoxClickedMessagePanel = message;
            MakeLabel("BoxMessageText", *message, {0.f, 0.f});
            // The second next button is a child of the confetti, so it shows and hides with it.
            engine::GameObject* confetti = Hidden("Confetti", root, {0.f, 0.f}, {1920.f, 1080.f});
            m->ConfettiAnimation = confetti;
            MakeButton("ConfettiNextButton", *confetti, {700.f, -400.f}, m,
                       "NextPressedAfterAnimation");
            m->ThisAudioSource = root.AddComponent<engine::AudioSource>();
            m->NormalClick = Clip("NormalClick");
            m->ErrorClick = Clip("ErrorClick");

            auto* balances = root.AddComponent<ProgressPanelCashAndGoldUpdate>();
            // One label is made and stored in both components, so they write to the same text.
            balances->TopPanelTotalCash = m->TopPanelTotalCash =
                MakeLabel("TopPanelTotalCash", root, {-500.f, 480.f});
            balances->TopPanelTotalGold = m->TopPanelTotalGold =
                MakeLabel("TopPanelTotalGold", root, {-100.f, 480.f});
            // The source is shared too, which is why it is created before this component is filled
            // in.
            balances->AudioSourceForAnimation = m->ThisAudioSource;
            balances->ButtonSound = Clip("ProgressButton");
            balances->BoxComingSound = Clip("BoxComing");
          }};
}

engine::Prefab FourVsFourUnlockedPanelPrefab() {
  return {"FourVsFourUnlocked", [](engine::GameObject& root) {
            MakePanelCanvas(root, kSortingOrder + 1);
            auto* panel = root.AddComponent<FourVsFourUnlockedPanel>();
            // Here the root stays active and only this child is hidden, so the component on the
            // root is live while the announcement is not shown.
            engine::GameObject* shown = Hidden("Fourvs4panel", root, {0.f, 0.f}, {1600.f, 900.f});
            panel->Fourvs4panel = shown;
            MakeButton("Play4Vs4Button", *shown, {-300.f, -300.f}, panel, "Play4Vs4");
            MakeButton("ContinueCampaignButton", *shown, {300.f, -300.f}, panel,
                       "ContinueCampaignMode");
          }};
}

}  // namespace scenes
