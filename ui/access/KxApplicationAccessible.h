#pragma once

#include "ui/access/KxAccessibleInterface.h"

#include <windows.h>

class KxApplication;
class KxFrameWindow;

// The program itself: its children are its frame windows, the active one has the focus.
class KxApplicationAccessible : public KxAccessibleInterface {
 public:
  explicit KxApplicationAccessible(KxApplication* application);

  // The frame window a native window of ours shows; null for any other window.
  static KxFrameWindow* frameWindowOf(HWND window);

  uint32_t state() const override { return 0; }
  KxRect rect() const override { return {0, 0, -1, -1}; }
  int childCount() const override;
  KxRttiObject* child(int index) const override;
  int childAt(int x, int y) const override;
  KxRttiObject* parent() const override { return nullptr; }
  KxRttiObject* focusChild() const override;
  // The second value is the program's folder (the "bin:" location).
  KxString value(int valueKind) const override;
  KxString actionName() const override;
  KxString actionDescription() const override;
  // Activates the program's main window.
  bool doAction() override;

 protected:
  KxString ownText(int kind) const override;

 private:
  KxFrameWindow* activeWindow() const;
};
