/*
 * Checks a chart component: how it divides its area, labels its two axes, and places dots and the
 * bars between them. Each test calls Build, which loads a scene with a root, two axis rects and
 * the component, then reads back the objects the component made, by name or child order. The
 * expected numbers follow from the area's size, the Min and Max range and, for the height of dots,
 * the maximum passed with the newest series.
 */
#include <string>
#include <vector>

#include "engine/Engine.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "frontend/Graph.h"
#include "support/EngineFixture.h"

using namespace engine;

namespace {

class Chart : public testing_support::EngineFixture {
 protected:
  // Loads the scene again on each call, and the returned pointer is the chart of that load. The
  // tests are done with one chart before they build the next.
  Graph* Build(glm::vec2 area, glm::vec2 min, glm::vec2 max) {
    LoadScene("menu", [=](Scene&) {
      GameObject* root = GameObject::Create("Graph");
      root->AddComponent<RectTransform>()->SetSizeDelta(area);
      auto axis = [root](const char* name, glm::vec2 size) {
        auto* rect = GameObject::Create(name, root->transform())->AddComponent<RectTransform>();
        rect->SetSizeDelta(size);
        return rect;
      };
      // The axis thickness matters to the labels: at 40 high, the x labels sit at 20, its middle.
      RectTransform* x = axis("XAxis", {area.x, 40.f});
      RectTransform* y = axis("YAxis", {60.f, area.y});
      auto* graph = root->AddComponent<Graph>();
      graph->Min = min;
      graph->Max = max;
      graph->XAxis = x;
      graph->YAxis = y;
      graph->DotSprite = "dot";
      graph->DotThickness = 0.2f;
      graph->LineThickness = 0.1f;
    });
    return Graph::GetInstance();
  }
  // Returns the texts in child order, which the tests take as label order. Each child of the axis
  // must carry a Text, since the pointer is used unchecked.
  static std::vector<std::string> Labels(RectTransform* axis) {
    std::vector<std::string> out;
    for (int i = 0; i < axis->transform()->childCount(); ++i)
      out.push_back(axis->transform()->GetChild(i)->gameObject()->GetComponent<Text>()->text);
    return out;
  }
  static std::vector<RectTransform*> Named(Graph* graph, const std::string& name) {
    std::vector<RectTransform*> out;
    Transform* area = graph->MainGraphTransform->transform();
    for (int i = 0; i < area->childCount(); ++i)
      if (area->GetChild(i)->gameObject()->name() == name)
        out.push_back(area->GetChild(i)->gameObject()->GetComponent<RectTransform>());
    return out;
  }
};

TEST_F(Chart, DivisionsAndAxisLabels) {
  Graph* graph = Build({800.f, 400.f}, {0.f, 0.f}, {12.f, 10.f});
  EXPECT_EQ(graph->_distribution, glm::vec2(10.f, 5.f));
  // Both axes carry two labels more than their divisions: 10 + 2 = 12 on x and 5 + 2 = 7 on y.
  EXPECT_EQ(Labels(graph->XAxis.get()).size(), 12u);
  const auto y = Labels(graph->YAxis.get());
  ASSERT_EQ(y.size(), 7u);
  // y: whole part of c * 10 / 6.
  EXPECT_EQ(y, (std::vector<std::string>{"0", "1", "3", "5", "6", "8", "10"}));
  // x: 10 divisions are fewer than the range 12: whole part of d * 12 / 11.
  EXPECT_EQ(Labels(graph->XAxis.get())[11], "12");
  EXPECT_EQ(Labels(graph->XAxis.get())[5], "5");

  // Here the 10 divisions are not fewer than the range 10, so the x labels count up by one per
  // division and run to 11, past Max.x.
  Graph* square = Build({400.f, 400.f}, {0.f, 0.f}, {10.f, 10.f});
  const auto x = Labels(square->XAxis.get());
  ASSERT_EQ(x.size(), 12u);
  for (int d = 0; d < 12; ++d) EXPECT_EQ(x[d], std::to_string(d));
  auto* first =
      square->XAxis->transform()->GetChild(0)->gameObject()->GetComponent<RectTransform>();
  // The first label is centred in the first of 12 equal slots: 400 / 12 is 33.33, half of it
  // 16.67.
  EXPECT_NEAR(first->anchoredPosition().x, 400.f / 12.f / 2.f, 1e-4f);
  EXPECT_EQ(first->anchoredPosition().y, 20.f);
  EXPECT_EQ(first->gameObject()->name(), "indexX");
}

TEST_F(Chart, DegenerateAreasAndRangesNeverDivideByZero) {
  // No area: no divisions. The x labels would be per division (0 >= the range 0) and are
  // skipped; the y labels still have their formula.
  Graph* empty = Build({0.f, 0.f}, {0.f, 0.f}, {0.f, 10.f});
  EXPECT_EQ(empty->_distribution, glm::vec2(0.f, 0.f));
  EXPECT_TRUE(Labels(empty->XAxis.get()).empty());
  EXPECT_EQ(Labels(empty->YAxis.get()), (std::vector<std::string>{"0", "10"}));

  Graph* thin = Build({800.f, 50.f}, {0.f, 0.f}, {10.f, 10.f});
  EXPECT_EQ(thin->_distribution, glm::vec2(10.f, 0.f));
  EXPECT_EQ(Labels(thin->YAxis.get()), (std::vector<std::string>{"0", "10"}));

  // Max.x = Min.x with divisions: every label is Min.x, as the formula gives.
  Graph* flat = Build({400.f, 400.f}, {3.f, 0.f}, {3.f, 10.f});
  for (const auto& label : Labels(flat->XAxis.get())) EXPECT_EQ(label, "3");

  // Both Max.x and the series maximum are 0 here, so the point (5, 5) has no scale on either axis
  // and must land at the origin.
  Graph* zeroMax = Build({400.f, 200.f}, {0.f, 0.f}, {0.f, 10.f});
  zeroMax->CreateNewGraph({5.f, 5.f}, {1.f, 0.f, 0.f, 1.f}, 0.f, 0.f, 0.f);
  EXPECT_EQ(Named(zeroMax, "circleImage")[0]->anchoredPosition(), glm::vec2(0.f, 0.f));
}

TEST_F(Chart, DotsAndBars) {
  Graph* graph = Build({100.f, 100.f}, {0.f, 0.f}, {100.f, 10.f});
  const glm::vec4 red{1.f, 0.f, 0.f, 1.f}, blue{0.f, 0.f, 1.f, 1.f};
  // The return value is the series number, counted from 1, while GraphItem is indexed from 0. The
  // two sizes of 9 do not reach the item, whose DotSize and LineSize are the component's 0.2 and
  // 0.1.
  EXPECT_EQ(graph->CreateNewGraph({0.f, 0.f}, red, 9.f, 9.f, 100.f), 1);
  EXPECT_EQ(graph->Max.y, 100.f);
  EXPECT_EQ(graph->CreateNewGraph({1.f, 1.f}, blue, 9.f, 9.f, 100.f), 2);
  EXPECT_EQ(graph->GraphItem[0].DotSize, 0.2f);
  EXPECT_EQ(graph->GraphItem[0].LineSize, 0.1f);

  // With two series, 0 and 3 are the numbers just outside the range. A refused point must leave no
  // dot or bar behind, so the two starting dots remain alone.
  EXPECT_FALSE(graph->AddPoint(0, {5.f, 5.f}));
  EXPECT_FALSE(graph->AddPoint(3, {5.f, 5.f}));
  EXPECT_EQ(Named(graph, "circleImage").size(), 2u);
  EXPECT_TRUE(Named(graph, "ConnectionLines").empty());

  EXPECT_TRUE(graph->AddPoint(1, {10.f, 10.f}));
  const auto dots = Named(graph, "circleImage");
  ASSERT_EQ(dots.size(), 3u);
  // Area and ranges are both 100 x 100, so a point's values equal its position in pixels.
  EXPECT_EQ(dots[2]->anchoredPosition(), glm::vec2(10.f, 10.f));
  EXPECT_EQ(dots[2]->sizeDelta(), glm::vec2(0.2f * 10.f));  // DotSize x (w/10 + h/10) / 2
  EXPECT_EQ(dots[2]->gameObject()->GetComponent<engine::Image>()->color, red);
  EXPECT_EQ(dots[2]->gameObject()->GetComponent<engine::Image>()->sprite, "dot");
  const auto bars = Named(graph, "ConnectionLines");
  ASSERT_EQ(bars.size(), 1u);
  // The bar runs from the series' first dot (0, 0) to (10, 10): length sqrt(200) = 14.142, angle
  // 45 degrees, centre (5, 5). Its thickness is LineSize times the same factor as for the dot, 0.1
  // x 10 = 1.
  EXPECT_NEAR(bars[0]->sizeDelta().x, 14.142f, 1e-3f);
  EXPECT_NEAR(bars[0]->sizeDelta().y, 1.f, 1e-6f);
  EXPECT_NEAR(bars[0]->transform()->localEulerAngles().z, 45.f, 1e-3f);
  EXPECT_NEAR(bars[0]->anchoredPosition().x, 5.f, 1e-4f);
  EXPECT_NEAR(bars[0]->anchoredPosition().y, 5.f, 1e-4f);

  // The vertical scale follows the newest series' maximum, not the labels.
  Graph* tall = Build({400.f, 300.f}, {0.f, 0.f}, {10.f, 10.f});
  tall->CreateNewGraph({1.f, 10.f}, red, 0.f, 0.f, 20.f);
  // 10 of 20 is half of the 300 pixel height. Had the label range of 10 been used, the dot would
  // sit at 300.
  EXPECT_EQ(Named(tall, "circleImage")[0]->anchoredPosition().y, 150.f);
  EXPECT_EQ(Labels(tall->YAxis.get()).back(), "10");
}

}  // namespace
