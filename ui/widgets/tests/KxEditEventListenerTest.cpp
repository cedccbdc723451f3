/*
 * Checks KxEditEventListener, a document validator that reports each unit entering or leaving a
 * KxTextDocument as a KxTextEditEvent sent to an item. ListenedDocument puts that item in a scene,
 * listens through its KxItemEventHandler and records each event as a sign plus the unit. The tests
 * fix the order of events and check that units refused by another validator are not reported. They
 * also check that an item outside any scene breaks nothing.
 */
#include "ui/widgets/tests/TextDocumentFixtures.h"

#include "ui/core/event/KxItemEventHandler.h"
#include "ui/core/item/KxGraphicsItem.h"
#include "ui/core/scene/KxGraphicsScene.h"
#include "ui/widgets/text/KxEditEventListener.h"
#include "ui/widgets/text/KxNumWidthDocValidater.h"
#include "ui/widgets/text/KxTextEditEvent.h"

#include <gtest/gtest.h>

namespace {

// An edit stand-in in a scene that writes "+a" or "-a" for every edit event it hears.
struct ListenedDocument {
  KxGraphicsScene scene;
  KxGraphicsItem* edit = new KxGraphicsItem;
  KxTextDocument document;
  std::vector<std::string> heard;

  ListenedDocument() {
    // The scene owns its top-level items, so the raw edit pointer is never deleted here.
    scene.setFlag(KxGraphicsScene::OwnsTopLevelItems);
    scene.addItem(edit);
    auto* handler = new KxItemEventHandler(edit);
    handler->listen(KxTextEditEvent::staticClassInfo(), [this](KxGraphicsItem*, KxEvent* e) {
      const auto* edit = kxCast<KxTextEditEvent>(e);
      heard.push_back(std::string(edit->kind() == KxTextEditEvent::Inserted ? "+" : "-") +
                      char(edit->unit()));
    });
    // The handler is handed to the item, which owns it from here on.
    edit->setHandler(std::unique_ptr<KxItemEventHandler>(handler));
    document.addValidator(new KxEditEventListener(edit));
  }
};

}  // namespace

TEST(KxEditEventListener, ListensAfterEveryInsertionAndRemoval) {
  KxEditEventListener listener;
  EXPECT_TRUE(listener.isEnabled());
  EXPECT_TRUE(listener.handles(KxDocumentValidater::Insert));
  EXPECT_TRUE(listener.handles(KxDocumentValidater::Remove));
  EXPECT_FALSE(listener.hasPhase(KxDocumentValidater::Before));
  // It runs only after an edit, so it sees only what the document actually took.
  EXPECT_TRUE(listener.hasPhase(KxDocumentValidater::After));
}

TEST(KxEditEventListener, SendsOneEventPerUnitThatEnteredOrLeft) {
  ListenedDocument doc;
  doc.document.appendText(L"ab");
  doc.document.removeChar(0);
  doc.document.insertChar(L'c', 0);
  doc.document.clear();
  // After the first three edits the text is "cb"; clear then reports -b before -c, removing from
  // the last unit back.
  EXPECT_EQ(doc.heard, (std::vector<std::string>{"+a", "+b", "-a", "+c", "-b", "-c"}));
}

TEST(KxEditEventListener, RefusedUnitsAreNotAnnounced) {
  ListenedDocument doc;
  doc.document.addValidator(new KxNumWidthDocValidater(2));
  // The width validator accepts 2 of the 3 units, and only those two are announced.
  EXPECT_EQ(doc.document.appendText(L"abc"), 2);
  EXPECT_EQ(doc.heard, (std::vector<std::string>{"+a", "+b"}));
}

TEST(KxEditEventListener, EditOutsideAnySceneHearsNothingAndNothingBreaks) {
  KxTextDocument document;
  KxGraphicsItem edit;
  document.addValidator(new KxEditEventListener(&edit));
  EXPECT_TRUE(document.insertChar(L'a'));
  EXPECT_TRUE(document.removeChar(0));
}

TEST(KxEditEventListener, CharacterReplacingATwoUnitSelectionIsTwoRemovesThenOneInsert) {
  ListenedDocument doc;
  doc.document.appendText(L"abc");
  doc.heard.clear();
  doc.document.anchorCursor()->setPosition(0);
  doc.document.positionCursor()->setPosition(2);
  EXPECT_EQ(doc.document.removeSelection(), 2);
  EXPECT_TRUE(doc.document.insertChar(L'x', doc.document.positionCursor()->position()));
  EXPECT_EQ(textOf(doc.document), L"xc");
  // The selection 0..2 of "abc" leaves last unit first, -b then -a, before x enters at the cursor,
  // which is now at 0.
  EXPECT_EQ(doc.heard, (std::vector<std::string>{"-b", "-a", "+x"}));
}
