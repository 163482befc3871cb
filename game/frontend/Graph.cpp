/*
 * Builds a line chart out of UI elements. Awake measures the main rectangle and then creates the
 * axis labels from its shape and from Min and Max. CreateNewGraph starts a series with one dot;
 * AddPoint adds another and joins it to the previous one with a bar. Each series remembers its
 * last dot, so points must be added in drawing order.
 */
#include "frontend/Graph.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "engine/Engine.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

engine::Ref<Graph> Graph::_instance;

namespace {
const bool registered = engine::ProcessStatics::Register([] { Graph::_instance = nullptr; });

constexpr float kDegreesPerRadian = 57.29578f;

engine::RectTransform* MakeElement(const char* name, engine::RectTransform* parent) {
  engine::GameObject* object =
      engine::GameObject::Create(name, parent ? parent->transform() : nullptr);
  auto* rect = object->AddComponent<engine::RectTransform>();
  // Both anchors sit at the parent's lower left corner, so positions count from there and the size
  // delta is the real size.
  rect->SetAnchors({0.f, 0.f}, {0.f, 0.f});
  return rect;
}

glm::vec2 SizeOf(const engine::Ref<engine::RectTransform>& rect) {
  if (!rect) return {0.f, 0.f};
  const engine::Rect r = rect->rect();
  return {r.width, r.height};
}

// The whole part of a label value, as text.
std::string Whole(float value) {
  // Cuts toward zero: 2.9 becomes "2" and -2.9 becomes "-2".
  return std::to_string(static_cast<long long>(std::trunc(value)));
}
}  // namespace

Graph* Graph::GetInstance() {
  if (!_instance) _instance = engine::FindObjectOfType<Graph>();
  return _instance.get();
}

void Graph::Awake() {
  _instance = this;
  if (!MainGraphTransform) MainGraphTransform = GetComponent<engine::RectTransform>();
  // The size must be known before BuildAxes, which derives the number of divisions from it.
  RefreshWindowSize();
  BuildAxes();
}

void Graph::OnDestroy() {
  if (_instance == this) _instance = nullptr;
}

void Graph::RefreshWindowSize() {
  _graphwindowSize = SizeOf(MainGraphTransform);
}

void Graph::BuildAxes() {
  const float w = _graphwindowSize.x, h = _graphwindowSize.y;
  // A chart with no area has no shape to divide: no divisions rather than 0 / 0.
  if (w > 0.f && h > 0.f) {
    // The longer side gets 10 divisions and the shorter a proportional share, cut to a whole
    // number. A 400 by 300 chart gets 10 across and 7 up, since 10 * 0.75 is 7.5.
    _distribution.x = std::trunc(10.f * (w > h ? 1.f : w / h));
    _distribution.y = std::trunc(10.f * (w > h ? h / w : 1.f));
  } else {
    _distribution = {0.f, 0.f};
  }

  const glm::vec2 xAxis = SizeOf(XAxis), yAxis = SizeOf(YAxis);
  // Labels run from index 0 to divisions + 1, so 10 divisions need 12 cells. The added 2 also
  // keeps the divisor above zero for a chart with no area.
  const float xw = xAxis.x / (_distribution.x + 2.f), xh = xAxis.y;
  const float yw = yAxis.x, yh = yAxis.y / (_distribution.y + 2.f);
  // The font is a third of the smaller cell width or the smaller cell height, picked by the signed
  // differences. Cells of 40 by 30 and 50 by 40 differ by -10 both ways, so the heights are used:
  // 30 / 3 gives size 10.
  const float m = (xw - yw < xh - yh) ? std::min(xw, yw) : std::min(xh, yh);
  const int fontSize = static_cast<int>(m / 3.f);

  auto label = [&](const char* name, engine::RectTransform* axis, float value, glm::vec2 size,
                   glm::vec2 position, engine::TextAnchor alignment) {
    engine::RectTransform* rect = MakeElement(name, axis);
    auto* text = rect->gameObject()->AddComponent<engine::Text>();
    text->text = Whole(value);
    text->font = AxisFont;
    text->fontSize = fontSize;
    text->alignment = alignment;
    rect->SetSizeDelta(size);
    rect->SetAnchoredPosition(position);
  };

  if (YAxis) {
    const float cell = yAxis.y / (_distribution.y + 2.f);
    // The first label is Min.y and the last Max.y. With 7 divisions and a range of 0 to 80 the
    // step is 80 / 8 = 10, giving nine labels.
    for (int c = 0; c <= static_cast<int>(_distribution.y) + 1; ++c)
      label("indexY", YAxis.get(), Min.y + c * (Max.y - Min.y) / (_distribution.y + 1.f),
            {yAxis.x, cell}, {yAxis.x / 2.f, (0.5f + c) * cell}, engine::TextAnchor::LowerRight);
  }
  if (XAxis) {
    const float range = Max.x - Min.x;
    // A range larger than the division count is spread so that the last label is Max.x: 22 over 10
    // divisions steps by 2. A smaller range is split per division, so 5 steps by 0.5 and the last
    // label lies one step past Max.x.
    const bool perDivision = _distribution.x >= range;
    // Labels per division need at least one division; without one they cannot be computed.
    if (!(perDivision && _distribution.x <= 0.f)) {
      const float cell = xAxis.x / (_distribution.x + 2.f);
      const float step = perDivision ? range / _distribution.x : range / (_distribution.x + 1.f);
      for (int d = 0; d <= static_cast<int>(_distribution.x) + 1; ++d)
        label("indexX", XAxis.get(), Min.x + d * step, {cell, xAxis.y},
              {(0.5f + d) * cell, xAxis.y / 2.f}, engine::TextAnchor::UpperLeft);
    }
  }
}

int Graph::CreateNewGraph(glm::vec2 Position, glm::vec4 Color, float /*LineSize*/,
                          float /*DotSize*/, float max) {
  // The maximum is shared by all series. A new value scales the dots made from now on; dots
  // already drawn stay where they are.
  Max.y = max;
  GraphData series;
  series.GraphColor = Color;
  series.LineSize = LineThickness;
  series.DotSize = DotThickness;
  // The dot is made before the series is copied into the list, so the stored copy already knows
  // its last dot.
  series.prevDot = MakeDot(series, Position);
  GraphItem.push_back(series);
  return static_cast<int>(GraphItem.size());
}

bool Graph::AddPoint(int graphIndex, glm::vec2 position) {
  // Series numbers start at 1 and the list at 0, hence the rejected zero and the - 1 below.
  if (graphIndex <= 0 || graphIndex > static_cast<int>(GraphItem.size())) return false;
  GraphData& series = GraphItem[graphIndex - 1];
  engine::RectTransform* dot = MakeDot(series, position);
  if (series.prevDot) MakeBar(series, series.prevDot->anchoredPosition(), dot->anchoredPosition());
  // Must follow the bar, which still needs the previous dot as its starting point.
  series.prevDot = dot;
  return true;
}

engine::RectTransform* Graph::MakeDot(const GraphData& series, glm::vec2 value) {
  RefreshWindowSize();
  const float w = _graphwindowSize.x, h = _graphwindowSize.y;
  engine::RectTransform* rect = MakeElement("circleImage", MainGraphTransform.get());
  auto* image = rect->gameObject()->AddComponent<engine::Image>();
  image->color = series.GraphColor;
  image->sprite = DotSprite;
  // The side is DotSize times the average of a tenth of the width and of the height: size 1 in a
  // 400 by 300 chart gives 35.
  const float side = series.DotSize * (w / 10.f + h / 10.f) / 2.f;
  rect->SetSizeDelta({side, side});
  // A zero maximum has no scale: that coordinate sits at the chart's edge.
  rect->SetAnchoredPosition(
      {Max.x != 0.f ? value.x / Max.x * w : 0.f, Max.y != 0.f ? value.y / Max.y * h : 0.f});
  return rect;
}

void Graph::MakeBar(const GraphData& series, glm::vec2 from, glm::vec2 to) {
  RefreshWindowSize();
  const float w = _graphwindowSize.x, h = _graphwindowSize.y;
  engine::RectTransform* rect = MakeElement("ConnectionLines", MainGraphTransform.get());
  rect->gameObject()->AddComponent<engine::Image>()->color = series.GraphColor;
  const glm::vec2 delta = to - from;
  const float length = glm::length(delta);
  rect->SetSizeDelta({length, series.LineSize * (w / 10.f + h / 10.f) / 2.f});
  // A bar this short has no usable direction, and dividing by a zero length would give invalid
  // coordinates.
  if (length > 0.00001f) {
    // atan of the slope; a vertical bar (dx 0) is a quarter turn.
    const float angle = delta.x != 0.f ? std::atan(delta.y / delta.x) * kDegreesPerRadian
                                       : (delta.y > 0.f ? 90.f : -90.f);
    rect->transform()->SetLocalEulerAngles({0.f, 0.f, angle});
    // The bar is centred between its dots and turned around that point. From (0, 0) to (30, 40) it
    // is 50 long, turned by about 53 degrees and placed at (15, 20). A bar running leftwards needs
    // no extra half turn, because it looks the same either way round.
    rect->SetAnchoredPosition(from + length / 2.f * (delta / length));
  } else {
    rect->SetAnchoredPosition(from);
  }
}
