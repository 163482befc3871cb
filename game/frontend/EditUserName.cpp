/*
 * Takes a new user name from an input field, saves it with the player's info and closes the panel.
 * Update enables the change button by the length of the text, and ChangeUserName checks the length
 * again before it saves.
 */
#include "frontend/EditUserName.h"

#include <string>

#include "core/ExtentionMethods.h"
#include "core/FetchingAndUpdatingPlayerManagerMainMenu.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Text.h"

void EditUserName::Start() {
  // The listeners test this reference first, so a click after the component is gone does nothing.
  engine::Ref<EditUserName> self(this);
  if (UserNameChangeButton)
    UserNameChangeButton->onClick.AddListener([self] {
      if (self) self->ChangeUserName();
    });
  if (CloseButton)
    CloseButton->onClick.AddListener([self] {
      if (self) self->Close();
    });
}

// Counts UTF-16 units, so most emoji count as two or more; without an input field the length is 0.
std::size_t EditUserName::Length() const {
  return UserNameInput ? ExtentionMethods::Utf16Length(UserNameInput->text()) : 0;
}

void EditUserName::Update() {
  if (!UserNameChangeButton) return;
  const std::size_t n = Length();
  const bool usable = n >= 3 && n <= 20;
  engine::Transform* button = UserNameChangeButton->transform();
  if (button->childCount() > 0) {
    if (auto* label = button->GetChild(0)->gameObject()->GetComponent<engine::Text>())
      label->color.a = usable ? 1.f : label->color.a * 0.5f;
  }
  UserNameChangeButton->interactable = usable;
}

void EditUserName::ChangeUserName() {
  const std::size_t n = Length();
  if (n < 4 || n > 20) return;
  auto* player = FetchingAndUpdatingPlayerManagerMainMenu::GetInstance();
  if (!player || !player->PlayerSavedInfo) return;
  player->PlayerSavedInfo->UserName = UserNameInput->text();
  player->SavePersonalInfoWithUIUpdate();
  Close();
}

void EditUserName::Close() {
  // Emptied so that the panel opens with a blank field next time.
  if (UserNameInput) UserNameInput->SetText("");
  gameObject()->SetActive(false);
}
