/*
 * Builds the matchmaking screen as a prefab: a builder creates the object tree and connects its
 * components by pointer. The name fetcher on the root is the hub, holding the camera transform,
 * the waiting bar and the cards, while each card points back to it. The positioner receives the
 * same cards in the same order. Creation order matters throughout, because children are addressed
 * by index.
 */
#include "scenes/MatchMakingScreenPrefab.h"

#include <string>

#include "engine/Engine.h"
#include "engine/presentation/AudioClip.h"
#include "engine/presentation/AudioSource.h"
#include "engine/presentation/Camera.h"
#include "engine/presentation/Material.h"
#include "engine/presentation/MeshRenderer.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Text.h"
#include "frontend/MatchMakingNameFetcher.h"
#include "frontend/MatchMakingSoldierManager.h"
#include "frontend/MatchMakingSoldiersPositioner.h"
#include "frontend/MatchmakingMapImageShower.h"

namespace {
constexpr float kRevealClipLength = 0.4f;
// Each card starts at this same local position. Nothing here spreads them out; the positioner is
// given the card list and the camera.
constexpr float kCardDepth = 10.f;

// New children go after the existing ones, so reordering calls to this changes the child indexes
// listed in the header.
engine::GameObject* Child(const std::string& name, engine::GameObject& parent) {
  return engine::GameObject::Create(name, parent.transform());
}

// Builds one card under the shared parent. The index decides both its name and its side.
MatchMakingSoldierManager* Card(int index, engine::GameObject& cards,
                                MatchMakingNameFetcher& screen,
                                const std::shared_ptr<engine::Material>& blue,
                                const std::shared_ptr<engine::Material>& white) {
  engine::GameObject* g = Child("Card" + std::to_string(index), cards);
  g->transform()->SetLocalPosition({0.f, 0.f, kCardDepth});
  auto* card = g->AddComponent<MatchMakingSoldierManager>();
  // With four cards a side, index 3 is still the player's team and index 4 is the first opponent.
  card->ThisPlayersTeam = index < MatchMakingScreenPrefab::kCardsASide
                              ? MatchMakingSoldierManager::Team::PlayersTeam
                              : MatchMakingSoldierManager::Team::OpponentsTeam;
  card->NameFetcher = &screen;
  card->LoadingPanel = Child("LoadingPanel", *g);
  engine::GameObject* body = Child("SoldiersBody", *g);
  card->SoldiersBody = body;
  card->ClothesMeshRenderer = Child("Clothes", *body)->AddComponent<engine::MeshRenderer>();
  // The same two materials are handed to every card, so a change to either is not private to one
  // card.
  card->BlueClothSprite = blue;
  card->WhiteClothSprite = white;
  engine::GameObject* weapons = Child("Weapons", *body);
  // The list order matches the child order: 0 is Scar, 1 is AR15, 2 is Sniper. Inserting a weapon
  // shifts the indexes after it, and the equipment list works the same way.
  for (const char* w : {"Scar", "AR15", "Sniper"}) card->Weapons.emplace_back(Child(w, *weapons));
  engine::GameObject* kit = Child("Equipments", *body);
  for (const char* e : {"Helmet", "Vest", "Backpack"})
    card->Equipments.emplace_back(Child(e, *kit));
  engine::GameObject* canvas = Child("NameCanvas", *g);
  canvas->AddComponent<engine::Canvas>()->renderMode = engine::RenderMode::WorldSpace;
  auto* name = Child("Name", *canvas)->AddComponent<engine::Text>();
  // Lets formatting marks inside the name style the text instead of appearing literally.
  name->supportRichText = true;
  card->SoldiersName = name;
  return card;
}
}  // namespace

// The builder captures nothing from outside, so each instance gets its own objects, clip and pair
// of materials.
engine::Prefab MatchMakingScreenPrefab::Make() {
  return {"MatchMaking", [](engine::GameObject& root) {
            auto* screen = root.AddComponent<MatchMakingNameFetcher>();
            auto* reveal = root.AddComponent<engine::AudioSource>();
            // Keeps the reveal sound from starting by itself when the screen is activated.
            reveal->playOnAwake = false;
            reveal->clip = engine::AudioClip::Create("matchmaking_reveal", kRevealClipLength);

            engine::GameObject* cameraObject = Child("MatchMakingCamera", root);
            auto* camera = cameraObject->AddComponent<engine::Camera>();
            // Under an orthographic view the cards' depth does not affect their apparent size.
            camera->orthographic = true;
            screen->CameraTransform = cameraObject->transform();

            engine::GameObject* cards = Child("Cards", root);
            auto blue = engine::Material::Create("Standard");
            auto white = engine::Material::Create("Standard");
            auto* positioner = root.AddComponent<MatchMakingSoldiersPositioner>();
            positioner->ThisCamera = camera;
            // Runs eight times. Both lists grow together, so one index means the same card in
            // each.
            for (int i = 0; i < 2 * kCardsASide; ++i) {
              MatchMakingSoldierManager* card = Card(i, *cards, *screen, blue, white);
              screen->SoldiersScript.emplace_back(card);
              positioner->SoldiersList.emplace_back(card->gameObject());
            }

            engine::GameObject* borders = Child("MapBorders", root);
            auto* shower = root.AddComponent<MatchmakingMapImageShower>();
            shower->IndustrialMapBorder = Child("IndustrialMapBorder", *borders);
            shower->DirtMapBorder = Child("DirtMapBorder", *borders);
            shower->WinterMapBorder = Child("WinterMapBorder", *borders);
            shower->ScifiMapBorder = Child("ScifiMapBorder", *borders);
            screen->WaitingBar = Child("WaitingBar", root);
            // Done after all the wiring. Whoever shows the screen must activate the root.
            root.SetActive(false);
          }};
}
