#pragma once

#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Object.h"

namespace engine {

class Camera;

enum class RenderMode { ScreenSpaceOverlay, ScreenSpaceCamera, WorldSpace };

// The root of a UI tree: where its widgets are drawn and in what order, and the space pointer
// events are tested in. A disabled canvas hides its tree and takes no pointer events.
//
// A root canvas in a screen space drives its own RectTransform: its rectangle covers the screen
// (engine::Display) divided by the scale factor. In overlay mode one canvas unit is
// `scaleFactor` pixels and world x, y are screen pixels; in camera mode the canvas stands
// `planeDistance` in front of `worldCamera`, facing it and filling its view (without a camera
// it behaves as an overlay). A world-space canvas is placed by its Transform like any object.
// Every canvas takes pointer events: no separate raycaster component is needed.
class Canvas : public Component {
 public:
  Canvas();
  ~Canvas() override;

  RenderMode renderMode = RenderMode::ScreenSpaceOverlay;
  Ref<Camera> worldCamera;
  float planeDistance = 100.f;
  int sortingOrder = 0;
  bool overrideSorting = false;  // nested canvases: use own sortingOrder instead of the root's

  // From a CanvasScaler on the same object when there is one, else the value set here.
  float scaleFactor() const;
  void SetScaleFactor(float value);

  bool isRootCanvas() const;
  Canvas* rootCanvas() const;
  // The camera pointer events are converted with: null for an overlay (screen = world x, y).
  Camera* eventCamera() const;
  // The same for a canvas known to be a root, without the climb to find one.
  Camera* rootEventCamera() const;
  // The order this canvas's widgets draw in: nearest canvas up the tree that is a root or
  // overrides sorting.
  int effectiveSortingOrder() const;
  // True when this canvas and every canvas above it are enabled.
  bool isShown() const;

  // Places and sizes a screen-space root canvas for the current screen and camera.
  void RefreshGeometry();
  // Refreshes the root canvas above `c` (if any); the UI calls it before any geometry query.
  static void RefreshRootOf(const Component* c);
  static void ForceUpdateCanvases();
  // Every canvas that exists, whatever its state, in the order they were made.
  static const std::vector<Canvas*>& All();
  // The roots of the trees that hold a canvas (in any state), in search order: scenes in search
  // order, roots in their scene's order; each marked as a canvas tree. Kept while
  // Runtime::canvasTreeEpoch stays, so walks of the UI pass the world's trees by for nothing.
  static const std::vector<GameObject*>& TreeRoots();

  // While one is alive RefreshRootOf does nothing: a query over many widgets refreshes every
  // canvas once up front instead of once per widget.
  class RefreshHold {
   public:
    RefreshHold();
    ~RefreshHold();
    RefreshHold(const RefreshHold&) = delete;
    RefreshHold& operator=(const RefreshHold&) = delete;
  };

  void OnEnable() override;

 private:
  float scaleFactor_ = 1.f;
};

}  // namespace engine
