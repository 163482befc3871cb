/*
 * Assembles the gameplay scene by creating its root objects and linking the components that must
 * find each other. The root comes first, then its children in index order, and then the scene
 * manager beside it, which receives the root and the resolver object. The resolver in turn gets
 * the manager and the joystick and shooting widgets, which are searched for by name inside the
 * finished match set. That search therefore has to follow the instantiation.
 */
#include "scenes/GameComponentsScene.h"

#include "engine/Engine.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Slider.h"
#include "match/GameComponentsDoNotDestroy.h"
#include "match/GameComponentsSceneManager.h"
#include "match/LevelDesigner.h"
#include "scenes/MatchMakingScreenPrefab.h"
#include "scenes/MatchSetPrefab.h"
#include "scenes/PanelWidgets.h"
#include "services/AdRequestHandler.h"

namespace {
constexpr int kLoadingSorting = 50;

// Passing true includes inactive objects, without which nothing in the inactive match set would be
// found. The first match wins, and null means no such name.
engine::GameObject* FindUnder(engine::GameObject& root, std::string_view name) {
  for (engine::Transform* t : root.GetComponentsInChildren<engine::Transform>(true))
    if (t->gameObject()->name() == name) return t->gameObject();
  return nullptr;
}

GameComponentsSceneManager* BuildSceneManager() {
  engine::GameObject* object = engine::GameObject::Create("SceneManager");
  auto* manager = object->AddComponent<GameComponentsSceneManager>();
  engine::GameObject* panel = engine::GameObject::Create("LoadingPanel", object->transform());
  scenes::MakePanelCanvas(*panel, kLoadingSorting);
  auto* slider =
      scenes::MakeRect("LoadingSlider", *panel, {0.f, -400.f}, {1200.f, 40.f})->gameObject();
  manager->LoadingSlider = slider->AddComponent<engine::Slider>();
  // The bar fills at 100, so progress is given as a percentage, not as a fraction.
  manager->LoadingSlider->SetMaxValue(100.f);
  panel->SetActive(false);
  manager->LoadingPanel = panel;
  return manager;
}
}  // namespace

void GameComponentsScene::Build(engine::Scene&) {
  // A facade already kept from an earlier scene stays; this one then removes itself.
  engine::GameObject::Create("AdManager")->AddComponent<Zelkora::AdManager::AdRequestHandler>();

  engine::GameObject* root = engine::GameObject::Create("GameComponents");
  root->AddComponent<GameComponentsDoNotDestroy>();
  engine::GameObject* holder = engine::GameObject::Create("DoNotDestroy", root->transform());
  engine::GameObject* resolver = engine::GameObject::Create("LevelDesigner", holder->transform());
  auto* designer = resolver->AddComponent<LevelDesigner>();
  engine::GameObject* matchSet = engine::Instantiate(scenes::MatchSetPrefab(), root->transform());
  matchSet->SetName("MatchSet");
  engine::Instantiate(MatchMakingScreenPrefab::Make(), root->transform())->SetName("MatchMaking");

  GameComponentsSceneManager* manager = BuildSceneManager();
  manager->GameComponents = root;
  manager->LevelDesignerObject = resolver;
  designer->SceneStarter = manager;
  // A missing joystick object leaves the field as it was, since the component lookup would
  // otherwise go through a null pointer. The shoot button below stores the object itself, so a
  // null result can be assigned directly.
  if (engine::GameObject* pad = FindUnder(*matchSet, "JoyPad"))
    designer->JoystickBGImage = pad->GetComponent<engine::Image>();
  if (engine::GameObject* knob = FindUnder(*matchSet, "Knob"))
    designer->JoypadImage = knob->GetComponent<engine::Image>();
  designer->AutoShootButton = FindUnder(*matchSet, "SmallShootButton");
}
