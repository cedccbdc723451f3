/*
 * Checks KxCheckBox: a click in a WidgetWorld toggles it, swaps its icon to the matching state
 * image and sends one KxCheckBoxEvent per real change, which Subscriber records. The icon index
 * follows hover, focus and pressed by a fixed priority, and a box outside a scene sends nothing.
 */
#include "ui/widgets/controls/KxCheckBox.h"
#include "ui/widgets/controls/KxCheckBoxEvent.h"
#include "ui/widgets/frame/KxGraphicsFrameItem.h"
#include "ui/widgets/tests/WidgetWorld.h"

#include "ui/core/event/KxEventSignalDispatch.h"
#include "ui/core/item/KxGraphicsPixmapItem.h"
#include "ui/core/resource/KxImage.h"
#include "ui/core/resource/KxPixmap.h"
#include "ui/core/tests/GdiplusSession.h"

#include <gtest/gtest.h>
#include <vector>

namespace {

using KxCheckBoxTest = GdiplusTest;

// Records, in order, the state carried by each KxCheckBoxEvent that the box's signals deliver.
struct Subscriber {
  std::vector<int> states;
  explicit Subscriber(KxCheckBox* box) {
    box->signals()->listen(KxCheckBoxEvent::staticClassInfo(), [this](KxRttiObject*, KxEvent* e) {
      states.push_back(static_cast<KxCheckBoxEvent*>(e)->state);
    });
  }
};

// Compares the icon's image with the one loaded from the given URL.
bool shows(KxCheckBox* box, const char* url) {
  return box->iconItem()->pixmap().image() == KxPixmap(KxUrl(url)).image();
}

TEST_F(KxCheckBoxTest, AClickShowsTheSelectedHoverImageAndSendsOneEvent) {
  WidgetWorld world;
  auto* box = world.add(new KxCheckBox, 10, 10);
  box->setText(L"开机启动");
  Subscriber subscriber(box);
  EXPECT_TRUE(shows(box, "kxgui:checkbox_default_normal.png"));

  // The point lies inside the box placed at 10, 10 and the pointer stays over it, so the selected
  // state shows its hover variant.
  world.click(12, 12);
  EXPECT_TRUE(box->isChecked());
  EXPECT_TRUE(shows(box, "kxgui:checkbox_selected_hover.png"));
  EXPECT_EQ(subscriber.states, std::vector<int>{1});

  // Setting the state the box already has sends nothing; only the change to false adds a 0.
  box->setChecked(true);
  EXPECT_EQ(subscriber.states, std::vector<int>{1});
  box->setChecked(false);
  EXPECT_EQ(subscriber.states, (std::vector<int>{1, 0}));
  EXPECT_TRUE(shows(box, "kxgui:checkbox_default_hover.png"));
}

TEST_F(KxCheckBoxTest, TheIconFollowsTheStateByPriority) {
  const struct {
    const char* name;
    bool hover, pressed, focus;
    int index;
  } rows[] = {
      {"nothing", false, false, false, 0},
      {"hover", true, false, false, 1},
      {"focus over hover", true, false, true, 3},
      {"pressed over all", true, true, true, 2},
  };
  // Pressed wins over focus and hover, and focus wins over hover.
  for (const auto& row : rows) {
    SCOPED_TRACE(row.name);
    KxCheckBox box;
    box.background()->setHover(row.hover);
    box.background()->setPressed(row.pressed);
    box.background()->setFocus(row.focus);
    EXPECT_EQ(box.stateIndex(), row.index);
  }
}

TEST_F(KxCheckBoxTest, WithoutASceneNothingIsSent) {
  KxCheckBox box;
  Subscriber subscriber(&box);
  box.setChecked(true);
  EXPECT_TRUE(box.isChecked());
  EXPECT_TRUE(subscriber.states.empty());
  EXPECT_FALSE(box.background()->isVisible());
  EXPECT_FALSE(box.hasFlag(KxGraphicsItem::ItemIsFocusable));
}

}  // namespace
