/*
 * Builds the row of avatar slots from one authored slot and handles the choice of a picture. Start
 * makes a slot for each name in the holder, tags its button with the index and highlights the
 * saved choice. A click comes back through ButtonClicked, which moves the highlight, stores the
 * index in the holder and then refreshes the profile and the home screen. Slot, button and picture
 * name share one index throughout.
 */
#include "frontend/ProfileImagePanelMainMenu.h"

#include <string>

#include "core/ImageID.h"
#include "engine/Engine.h"
#include "engine/ui/RectTransform.h"
#include "frontend/MainSceneManagerMainMenu.h"
#include "frontend/PlayerProfileManagerMainMenu.h"
#include "frontend/ProfileImageHolderMainMenu.h"

namespace {
void CopyRect(const engine::RectTransform& from, engine::RectTransform& to, glm::vec2 shift) {
  to.SetAnchors(from.anchorMin(), from.anchorMax());
  to.SetPivot(from.pivot());
  to.SetSizeDelta(from.sizeDelta());
  to.SetAnchoredPosition(from.anchoredPosition() + shift);
}

// A new slot like `model`: its highlight image and the avatar button as its first child.
engine::Image* MakeSlot(const engine::Image& model, int index) {
  engine::Transform* parent = model.transform()->parent();
  // With an anchored x of 20 and a slot width of 100, index 3 lands at x 320.
  engine::GameObject* slot =
      engine::GameObject::Create(model.name() + " " + std::to_string(index), parent);
  // Each copy stands one slot's width further along the row, its button placed in it as the
  // first slot's is, so that no avatar covers another.
  auto* rect = slot->AddComponent<engine::RectTransform>();
  auto* modelRect = model.GetComponent<engine::RectTransform>();
  if (modelRect)
    CopyRect(*modelRect, *rect, {modelRect->rect().width * static_cast<float>(index), 0.f});
  auto* highlight = slot->AddComponent<engine::Image>();
  highlight->sprite = model.sprite;
  highlight->color = model.color;
  // The button must be the first child, because ButtonOf looks for it there.
  engine::GameObject* button = engine::GameObject::Create("AvatarButton", slot->transform());
  auto* buttonRect = button->AddComponent<engine::RectTransform>();
  engine::Transform* modelButton =
      model.transform()->childCount() > 0 ? model.transform()->GetChild(0) : nullptr;
  if (auto* from =
          modelButton ? modelButton->gameObject()->GetComponent<engine::RectTransform>() : nullptr)
    CopyRect(*from, *buttonRect, {0.f, 0.f});
  button->AddComponent<engine::Image>();
  button->AddComponent<engine::Button>();
  return highlight;
}

engine::Button* ButtonOf(engine::Image* slot) {
  if (!slot || slot->transform()->childCount() == 0) return nullptr;
  return slot->transform()->GetChild(0)->gameObject()->GetComponent<engine::Button>();
}
}  // namespace

void ProfileImagePanelMainMenu::Start() {
  auto* holder = ProfileImageHolderMainMenu::GetInstance();
  if (!holder || !SelectedBackground) return;
  const int count = static_cast<int>(holder->Images.size());
  SelectedBackgrounds.clear();
  AvatarButtons.clear();
  for (int i = 0; i < count; ++i) {
    // The authored slot serves as index 0 and is the model for the others, so it must be set.
    engine::Image* slot = i == 0 ? SelectedBackground.get() : MakeSlot(*SelectedBackground, i);
    slot->SetEnabled(false);
    SelectedBackgrounds.emplace_back(slot);
    engine::Button* button = ButtonOf(slot);
    // A missing button is stored as null too, which keeps both lists aligned with the picture
    // indices.
    AvatarButtons.emplace_back(button);
    if (!button) continue;
    if (auto* picture = button->GetComponent<engine::Image>()) picture->sprite = holder->Images[i];
    auto* id = button->GetComponent<ImageID>();
    // The tag is reused if the authored button already carries one; ButtonClicked reads the index
    // from it.
    if (!id) id = button->gameObject()->AddComponent<ImageID>();
    id->ImgId = i;
    engine::Ref<ProfileImagePanelMainMenu> self(this);
    engine::Ref<engine::Button> pressed(button);
    // The listener holds references rather than raw pointers and tests both before use.
    button->onClick.AddListener([self, pressed] {
      if (self && pressed) self->ButtonClicked(pressed.get());
    });
  }
  Highlight(holder->SafeIndex(), true);
}

// An index outside the slots is ignored, so the initial highlighted_ of -1 can be switched off
// harmlessly. Switching a slot off leaves highlighted_ as it was.
void ProfileImagePanelMainMenu::Highlight(int index, bool on) {
  if (index < 0 || index >= static_cast<int>(SelectedBackgrounds.size())) return;
  if (auto& slot = SelectedBackgrounds[static_cast<std::size_t>(index)]) slot->SetEnabled(on);
  if (on) highlighted_ = index;
}

void ProfileImagePanelMainMenu::ButtonClicked(engine::Button* b) {
  auto* holder = ProfileImageHolderMainMenu::GetInstance();
  auto* id = b ? b->GetComponent<ImageID>() : nullptr;
  if (!holder || !id) return;
  const int i = id->ImgId;
  // Checked against the holder's present list, which may differ from the one the slots were built
  // from.
  if (i < 0 || i >= static_cast<int>(holder->Images.size())) return;
  Highlight(highlighted_, false);
  Highlight(i, true);
  // The save call takes no index, so the holder must have the new one first.
  holder->CurrentlySelectedImageIndex = i;
  holder->SaveImageSelectedIndex();
  if (auto* profile = PlayerProfileManagerMainMenu::GetInstance())
    profile->StartCoroutine(profile->LoadStats());
  if (auto* home = MainSceneManagerMainMenu::GetInstance())
    home->SetPlayerProfilePictureMainWindow();
}
