/*
 * Holds one control layout as eight vectors and lists them for a serialiser. NrbfFields hands each
 * stored name with its member to a callable, so one listing can serve both reading and writing.
 */
#pragma once

#include <string_view>

#include "core/SerializableVector3.h"

// The positions of the eight touch controls, as the layout editor stores them.
struct ButtonPosition {
  SerializableVector3 JoystickPosition;
  SerializableVector3 ShootButtonPosition;
  SerializableVector3 AimButtonPosition;
  SerializableVector3 AutoShootButtonPosition;
  SerializableVector3 MannualShootButtonPosition;
  SerializableVector3 JumpButtonPositionPosition;
  SerializableVector3 ReloadButtonPosition;
  SerializableVector3 GunPistolGrenadeScrollviewPosition;

  bool operator==(const ButtonPosition&) const = default;

  static constexpr std::string_view kNrbfTypeName = "ButtonPosition";
  static constexpr bool kNrbfByReference = false;
  // S is deduced, so a const object can be visited too. A new member must be added here as well or
  // the visit misses it, and changing a name string would stop it matching data stored under the
  // old one.
  template <class S, class F>
  static void NrbfFields(S& s, F&& field) {
    field("JoystickPosition", s.JoystickPosition);
    field("ShootButtonPosition", s.ShootButtonPosition);
    field("AimButtonPosition", s.AimButtonPosition);
    field("AutoShootButtonPosition", s.AutoShootButtonPosition);
    field("MannualShootButtonPosition", s.MannualShootButtonPosition);
    field("JumpButtonPositionPosition", s.JumpButtonPositionPosition);
    field("ReloadButtonPosition", s.ReloadButtonPosition);
    field("GunPistolGrenadeScrollviewPosition", s.GunPistolGrenadeScrollviewPosition);
  }
};
