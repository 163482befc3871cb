#pragma once

namespace engine {
class Transform;
}

// What the front-end scenes and the match set carry.
namespace scenes {

// "LanguageMapper" (the text look-up with its Hindi glyph fixer) and "AudioClipsDND" (the
// shared click source and clips), at the scene's root or under `parent` (a root kept across
// the loads that follow, as the match's is).
void PlaceTextAndClicks(engine::Transform* parent = nullptr);

// "ResolutionSetter": the first one kept for the process records the device's own screen size;
// a later copy removes itself. Placed in scenes drawn at the device's own size only.
void PlaceResolutionSetter();

}  // namespace scenes
