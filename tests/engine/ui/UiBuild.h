/*
 * Builders that put a canvas, a rectangle or a camera into the scene and hand back the component,
 * so a test states only names, places and sizes. A canvas comes first, since a rectangle attaches
 * to the transform of the component passed as its parent.
 */
#pragma once

#include <string>

#include <glm/glm.hpp>

#include "engine/Engine.h"
#include "engine/presentation/Camera.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"

namespace ui_test {

// A root canvas covering the default 1920 x 1080 screen.
inline engine::Canvas* MakeCanvas(const std::string& name, int sortingOrder = 0) {
  engine::GameObject* g = engine::GameObject::Create(name);
  g->AddComponent<engine::RectTransform>();
  auto* c = g->AddComponent<engine::Canvas>();
  c->sortingOrder = sortingOrder;
  // Gives the root rectangle its size now, so children can be measured before any frame has run.
  c->RefreshGeometry();
  return c;
}

// A rectangle anchored at its parent's centre, its pivot at its centre.
inline engine::RectTransform* MakeRect(const std::string& name, engine::Component* parent,
                                       glm::vec2 position, glm::vec2 size) {
  engine::GameObject* g = engine::GameObject::Create(name, parent->transform());
  auto* rt = g->AddComponent<engine::RectTransform>();
  rt->SetSizeDelta(size);
  rt->SetAnchoredPosition(position);
  return rt;
}

// The tag defaults to the main camera's; pass another for a camera that serves only a canvas.
inline engine::Camera* MakeCamera(const std::string& name, glm::vec3 position,
                                  const std::string& tag = "MainCamera") {
  engine::GameObject* g = engine::GameObject::Create(name);
  g->SetTag(tag);
  g->transform()->SetPosition(position);
  return g->AddComponent<engine::Camera>();
}

}  // namespace ui_test
