#include "ui/widgets/layout/KxAnchors.h"
#include "ui/widgets/tests/DebugCapture.h"

#include "ui/core/item/KxGraphicsItem.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>

namespace {

// Two siblings "a" and "b" of one parent that the rows anchor to each other.
struct Pair {
  Pair() {
    a->setName(L"a");
    a->setSize(10, 10);
    b->setName(L"b");
    b->setSize(20, 20);
  }
  std::unique_ptr<KxGraphicsItem> parent = std::make_unique<KxGraphicsItem>();
  KxGraphicsItem* a = new KxGraphicsItem(parent.get());
  KxGraphicsItem* b = new KxGraphicsItem(parent.get());
};

}  // namespace

// Each row closes a cycle; the updates must stop after two nested levels with the loop text
// of that kind, written under the name of an item of the cycle.
TEST(KxAnchorLoop, CyclesStopWithTheLoopTextOfTheirKind) {
  struct Row {
    const char* cycle;
    std::function<void(Pair&)> close;
    std::wstring text;
  };
  const Row rows[] = {
      {"left to each other's right",
       [](Pair& p) {
         KxAnchors::anchors(p.a)->setLeft({p.b, KxAnchorRight});
         KxAnchors::anchors(p.b)->setLeft({p.a, KxAnchorRight});
       },
       L"Possible anchor loop detected on horizontal anchor."},
      {"top to each other's bottom",
       [](Pair& p) {
         KxAnchors::anchors(p.a)->setTop({p.b, KxAnchorBottom});
         KxAnchors::anchors(p.b)->setTop({p.a, KxAnchorBottom});
       },
       L"Possible anchor loop detected on vertical anchor."},
      {"each filling the other with a margin",
       [](Pair& p) {
         KxAnchors::anchors(p.a)->setMargins(1);
         KxAnchors::anchors(p.b)->setMargins(1);
         KxAnchors::anchors(p.a)->setFill(p.b);
         KxAnchors::anchors(p.b)->setFill(p.a);
       },
       L"Possible anchor loop detected on fill."},
      {"each centred in the other with an offset",
       [](Pair& p) {
         KxAnchors::anchors(p.a)->setHorizontalCenterOffset(3);
         KxAnchors::anchors(p.b)->setHorizontalCenterOffset(3);
         KxAnchors::anchors(p.a)->setCenterIn(p.b);
         KxAnchors::anchors(p.b)->setCenterIn(p.a);
       },
       L"Possible anchor loop detected on centerIn."},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.cycle);
    Pair pair;
    DebugCapture capture;
    row.close(pair);
    const auto lines = capture.lines();
    ASSERT_FALSE(lines.empty());
    for (const std::wstring& line : lines)
      EXPECT_TRUE(line == L"a " + row.text || line == L"b " + row.text) << line.c_str();
    // The counters are back at rest: a later, acyclic change runs normally.
    KxAnchors::removeAnchors(pair.a);
    KxAnchors::removeAnchors(pair.b);
    KxAnchors::anchors(pair.a)->setLeft({pair.b, KxAnchorRight});
    pair.b->setPos(5, 0);
    EXPECT_DOUBLE_EQ(pair.a->pos().x, 5 + pair.b->rect().width);
  }
}
