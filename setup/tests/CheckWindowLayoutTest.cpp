// The installer's check window as plain items of the sizes its skin images give, placed only
// by its anchors: if an anchor is off by a pixel, so is the window.
#include "ui/widgets/layout/KxAnchors.h"

#include "ui/core/item/KxGraphicsItem.h"

#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <string>

namespace {

// Builds the check window's item tree with its anchors; each item's final geometry comes only from
// the anchor layout.
class CheckWindowTree {
 public:
  CheckWindowTree() {
    window_->setName(L"SetupCheckWindow");
    window_->setGeometry(0, 0, 372, 186);
    // The fill anchor overrides the given 4 by 180, so the background takes the window's 372 by
    // 186.
    KxGraphicsItem* background = add("background", window_.get(), 4, 180);  // prompt_bk.png
    KxAnchors::anchors(background)->setFill(window_.get());

    // Width 0 is replaced through the left and right anchors by the window's 372; the height stays
    // the 34 set below.
    KxGraphicsItem* topPart = add("topPart", window_.get(), 0, 0);
    KxAnchors* a = KxAnchors::anchors(topPart);
    a->setTop({window_.get(), KxAnchorTop});
    a->setLeft({window_.get(), KxAnchorLeft});
    a->setRight({window_.get(), KxAnchorRight});
    topPart->setHeight(34);

    KxGraphicsItem* logo = add("zeloLogo", topPart, 72, 24);  // app_logo.png
    a = KxAnchors::anchors(logo);
    a->setLeftMargin(15);
    a->setLeft({topPart, KxAnchorLeft});
    a->setTopMargin(5);
    a->setTop({topPart, KxAnchorTop});

    KxGraphicsItem* caption = add("captionText", topPart, 48, 17);  // "安装检测", bold 12
    a = KxAnchors::anchors(caption);
    a->setLeftMargin(5);
    // The caption starts 5 after the logo's right edge: 15 + 72 + 5 = 92.
    a->setLeft({logo, KxAnchorRight});
    a->setVerticalCenterOffset(2);
    a->setVerticalCenter({logo, KxAnchorVCenter});

    KxGraphicsItem* close = add("closeButton", window_.get(), 28, 20);  // normal_close.png
    a = KxAnchors::anchors(close);
    a->setTopMargin(2);
    a->setTop({window_.get(), KxAnchorTop});
    // With the right edge on the window's right, x is 372 - 28 = 344.
    a->setRight({window_.get(), KxAnchorRight});

    KxGraphicsItem* bottomPart = add("bottomPart", window_.get(), 0, 0);
    // Only the top is anchored, so bottomPart starts at topPart's bottom, y 34; it is 152 high,
    // ending at 186.
    KxAnchors::anchors(bottomPart)->setTop({topPart, KxAnchorBottom});
    bottomPart->setSize(372, 152);

    KxGraphicsItem* check = add("checkImage", bottomPart, 44, 44);  // checking.png
    a = KxAnchors::anchors(check);
    a->setLeftMargin(44);
    a->setLeft({bottomPart, KxAnchorLeft});
    a->setTopMargin(34);
    a->setTop({bottomPart, KxAnchorTop});

    KxGraphicsItem* label = add("checkLabel", bottomPart, 150, 16);  // the status line
    a = KxAnchors::anchors(label);
    a->setLeftMargin(23);
    // x is 44 + 44 + 23 = 111 in bottomPart; its window y is 34 + 60 = 94.
    a->setLeft({check, KxAnchorRight});
    a->setTopMargin(60);
    a->setTop({bottomPart, KxAnchorTop});

    KxGraphicsItem* cancel = add("cancelButton", bottomPart, 74, 32);  // button_normal.png
    a = KxAnchors::anchors(cancel);
    a->setRightMargin(20);
    a->setRight({bottomPart, KxAnchorRight});
    a->setBottomMargin(20);
    // From bottomPart's right and bottom edges: x 372 - 20 - 74 = 278 and y 152 - 20 - 32 = 100,
    // which puts it at window y 134.
    a->setBottom({bottomPart, KxAnchorBottom});
  }

  // at throws for a name that was never added, so a misspelt row fails the test instead of reading
  // a null item.
  KxGraphicsItem* operator[](const std::string& name) { return items_.at(name); }

 private:
  // Every item is recorded under its name, so each row of the test can look up the item it checks.
  KxGraphicsItem* add(const std::string& name, KxGraphicsItem* parent, double w, double h) {
    auto* item = new KxGraphicsItem(parent);
    item->setName(KxString(std::wstring(name.begin(), name.end()).c_str()));
    item->setSize(w, h);
    items_[name] = item;
    return item;
  }

  std::unique_ptr<KxGraphicsItem> window_ = std::make_unique<KxGraphicsItem>();
  std::map<std::string, KxGraphicsItem*> items_;
};

}  // namespace

TEST(CheckWindowLayout, EveryElementSitsWhereItsAnchorsPutIt) {
  CheckWindowTree tree;
  // name, geometry in the parent, position in the window
  const struct {
    const char* name;
    double x, y, w, h, windowX, windowY;
  } rows[] = {
      {"background", 0, 0, 372, 186, 0, 0},
      {"topPart", 0, 0, 372, 34, 0, 0},
      {"zeloLogo", 15, 5, 72, 24, 15, 5},
      // the logo's centre is at 5 + 12 = 17; a 17-high text has its centre at 9; offset 2
      {"captionText", 92, 10, 48, 17, 92, 10},
      {"closeButton", 344, 2, 28, 20, 344, 2},
      {"bottomPart", 0, 34, 372, 152, 0, 34},
      {"checkImage", 44, 34, 44, 44, 44, 68},
      {"checkLabel", 111, 60, 150, 16, 111, 94},
      {"cancelButton", 278, 100, 74, 32, 278, 134},
  };
  for (const auto& row : rows) {
    SCOPED_TRACE(row.name);
    KxGraphicsItem* item = tree[row.name];
    const KxRectF g = item->geometry();
    EXPECT_DOUBLE_EQ(g.x, row.x);
    EXPECT_DOUBLE_EQ(g.y, row.y);
    EXPECT_DOUBLE_EQ(g.width, row.w);
    EXPECT_DOUBLE_EQ(g.height, row.h);
    // The window item sits at 0, 0, so mapping an item's origin to the scene gives its position in
    // the window, which adds up the parents' offsets.
    const KxPointF inWindow = item->mapToScene(KxPointF{0, 0});
    EXPECT_DOUBLE_EQ(inWindow.x, row.windowX);
    EXPECT_DOUBLE_EQ(inWindow.y, row.windowY);
  }
}
