#pragma once

class KxCheckBox;
class KxGraphicsItem;
class KxWidgetItem;

namespace installer {

// The wizard's last page: the outcome and the choices for after it (start the product now, and
// at every start of Windows). Its items live in the window's tree, which owns them.
class FinishPage {
 public:
  // Fills page.
  explicit FinishPage(KxGraphicsItem* page);
  FinishPage(const FinishPage&) = delete;
  FinishPage& operator=(const FinishPage&) = delete;

  KxWidgetItem* root() const { return root_; }
  KxCheckBox* runCheckbox() const { return runCheckbox_; }
  KxCheckBox* autoRunCheckbox() const { return autoRunCheckbox_; }

 private:
  KxWidgetItem* root_ = nullptr;
  KxCheckBox* runCheckbox_ = nullptr;
  KxCheckBox* autoRunCheckbox_ = nullptr;
};

}  // namespace installer
