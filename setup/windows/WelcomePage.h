#pragma once

#include "setup/InstallFolder.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

class KxCheckBox;
class KxFrameWindow;
class KxGraphicsItem;
class KxGraphicsRectItem;
class KxGraphicsSimpleTextItem;
class KxLineEdit;
class KxPushButton;
class KxWidgetItem;

namespace installer {

class LicencePanel;

// The wizard's first page: the install folder with its space figures, the agreement and the
// fold-out licence. Its items live in the window's tree, which owns them; this object builds
// them and keeps what the page knows (the folder, the space it needs).
class WelcomePage {
 public:
  using FreeSpaceProbe = double (*)(const std::wstring& path);

  // Fills page. window: the owner of the folder dialog. onAgreement: told whether the
  // agreement is checked, once at once and then on every change.
  WelcomePage(KxGraphicsItem* page, KxFrameWindow* window, std::function<void(bool)> onAgreement);
  ~WelcomePage();
  WelcomePage(const WelcomePage&) = delete;
  WelcomePage& operator=(const WelcomePage&) = delete;

  // Into the folder field, with the space figures; from then on edits follow it.
  void setSetupPath(const std::wstring& path);
  const std::wstring& setupPath() const { return setupPath_; }
  // The longest item path the archive places below the install folder.
  void setLongestInstallItem(size_t chars) { longestItem_ = chars; }
  // The archive the required space is worked out from: the program's own for 0.
  void setArchiveBytes(uint64_t bytes);
  uint64_t requiredSpace() const { return requiredSpace_; }
  // Test seam: how free space is found (freeSpaceMB by default).
  void setFreeSpaceProbe(FreeSpaceProbe probe) { freeSpace_ = probe; }
  // The field's folder, judged, free space included.
  InstallFolder judgedFolder() const;
  // The system folder dialog; a picked folder puts its product folder into the field.
  void browseFolder();

  // The page's keyboard stops, in reading order.
  std::vector<KxWidgetItem*> tabStops() const;
  KxWidgetItem* root() const { return root_; }
  KxLineEdit* pathEdit() const { return pathEdit_; }
  KxPushButton* browseButton() const { return browseButton_; }
  KxCheckBox* agreementCheckbox() const { return agreementCheckbox_; }
  KxPushButton* agreementLabel() const { return agreementLabel_; }
  KxGraphicsSimpleTextItem* requireLabel() const { return requireLabel_; }
  KxGraphicsSimpleTextItem* freeLabel() const { return freeLabel_; }
  LicencePanel& licence() const { return *licence_; }

 private:
  void buildPathArea();
  void buildAgreement();
  void makeKeyboardReachable();
  void fillField(const std::wstring& path);
  void onPathEdited();
  void refreshFreeLabel();
  void anchorFreeLabel();
  double freeSpace(const std::wstring& path) const;

  KxFrameWindow* window_;
  std::function<void(bool)> onAgreement_;
  std::wstring setupPath_;
  size_t longestItem_ = 0;
  uint64_t requiredSpace_ = 0;
  FreeSpaceProbe freeSpace_ = nullptr;
  bool followsField_ = false;
  bool fillingField_ = false;

  // Items of the window's tree, owned by it.
  KxWidgetItem* root_ = nullptr;
  KxLineEdit* pathEdit_ = nullptr;
  KxPushButton* browseButton_ = nullptr;
  KxGraphicsSimpleTextItem* requireLabel_ = nullptr;
  KxGraphicsSimpleTextItem* freeLabel_ = nullptr;
  KxCheckBox* agreementCheckbox_ = nullptr;
  KxPushButton* agreementLabel_ = nullptr;
  KxGraphicsRectItem* focusTint_ = nullptr;
  std::unique_ptr<LicencePanel> licence_;
};

}  // namespace installer
