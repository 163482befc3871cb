#pragma once

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/ui/Button.h"
#include "engine/ui/InputField.h"

// The name editor: accepts a name of 4 to 20 characters (UTF-16 units), typed as plain text.
class EditUserName : public engine::Component {
 public:
  engine::Ref<engine::InputField> UserNameInput;
  engine::Ref<engine::Button> UserNameChangeButton, CloseButton;

  void Start() override;
  void Update() override;
  void ChangeUserName();

 private:
  std::size_t Length() const;
  void Close();
};
