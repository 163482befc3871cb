#pragma once

#include <string>
#include <vector>

#include <glm/glm.hpp>

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/ui/RectTransform.h"
#include "frontend/GraphData.h"

// A small line chart made of UI elements: numeric labels on two axes and series of dots joined
// by bars, all placed inside the chart rectangle.
class Graph : public engine::Component {
 public:
  static engine::Ref<Graph> _instance;
  static Graph* GetInstance();

  glm::vec2 Min{0.f};
  glm::vec2 Max{0.f};
  engine::Ref<engine::RectTransform> MainGraphTransform;
  std::vector<GraphData> GraphItem;
  std::string DotSprite;
  glm::vec2 _distribution{0.f};
  glm::vec2 _graphwindowSize{0.f};
  engine::Ref<engine::RectTransform> XAxis, YAxis;
  std::string AxisFont;
  float LineThickness = 0.f;
  float DotThickness = 0.f;

  void Awake() override;
  void OnDestroy() override;

  // Sets Max.y = max; the series takes the graph's thicknesses (LineSize and DotSize are
  // ignored). Returns the series' number, from 1.
  int CreateNewGraph(glm::vec2 Position, glm::vec4 Color, float LineSize, float DotSize, float max);
  // False, drawing nothing, for a series number outside 1 .. the number of series.
  bool AddPoint(int graphIndex, glm::vec2 position);

 private:
  void BuildAxes();
  engine::RectTransform* MakeDot(const GraphData& series, glm::vec2 value);
  void MakeBar(const GraphData& series, glm::vec2 from, glm::vec2 to);
  void RefreshWindowSize();
};
