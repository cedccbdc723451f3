/*
 * These tests drive the real extraction worker through ZeloSetupControl, using the archive that
 * this test program itself carries. make() builds a controller around a recording UI and keeps a
 * raw pointer to the controller's decompressor. It also swaps in a clean-up that only records its
 * folder and whether toplevel.txt was still absent. Silent tests start through startSetup and read
 * the quit code afterwards. Interactive tests set the path, call startDecompress and watch the UI
 * calls as they arrive.
 */
#include "setup/ZeloSetupDecompressor.h"

#include "install/DataFolders.h"
#include "setup/InstallDataFolders.h"
#include "setup/InstallFolder.h"
#include "setup/ZeloSetupControl.h"
#include "setup/ZeloSetupCore.h"
#include "setup/extract/tests/ExtractFixtures.h"
#include "setup/tests/InstallTraces.h"
#include "setup/tests/SetupFakes.h"

#include <shlobj.h>

#include <gtest/gtest.h>

using zelotest::HelperProcess;
using zelotest::pathExists;
using zelotest::TempFolder;

using zelotest::takeQuitCode;

namespace {

// The real extraction worker under the controller; this test program carries the archive.
class DecompressorTest : public ::testing::Test {
 protected:
  // Discards any quit code left by an earlier test, so each test's takeQuitCode reads only its own
  // result.
  void SetUp() override { takeQuitCode(); }
  void TearDown() override {
    removeInstallTraces();
    // The setup data folder is derived from the install folder D(), and removeTree gets that path
    // with its final character dropped.
    std::wstring data = setupDataDirUnder(dataRoot(), D());
    zelotest::removeTree(data.substr(0, data.size() - 1));
  }
  // Ends in a backslash, so file names are appended directly, as in D() + L"toplevel.txt".
  std::wstring D() const { return dir_.path() + L"\\Zelo\\"; }

  std::unique_ptr<ISetupUI> takeUi() {
    auto ui = std::make_unique<RecordingSetupUI>();
    // Non-owning pointer: the controller takes the unique_ptr, so ui_ is valid only while control_
    // lives.
    ui_ = ui.get();
    return ui;
  }
  ZeloSetupControl& make() {
    control_ = std::make_unique<ZeloSetupControl>(takeUi());
    // Every test calls make() before touching decompressor_, which points into control_.
    decompressor_ = &control_->core().decompressor();
    // Recorded instead of the real clean-up, which the install-action tests cover.
    decompressor_->setCleanUp([this](const std::wstring& dir, InstallJournal*) {
      cleanUps_.push_back(dir);
      // True when clean-up ran before the first archive item was written, because toplevel.txt is
      // not there yet.
      cleanedBeforeFirstItem_ = !pathExists(dir + L"toplevel.txt");
    });
    return *control_;
  }
  void startProduct(HelperProcess& product, bool quitting) {
    ASSERT_TRUE(startProductStandIn(product, D(), L"OrviZelo.exe", quitting));
  }

  TempFolder dir_{L"decompress"};
  RecordingSetupUI* ui_ = nullptr;  // owned by the controller
  ZeloSetupDecompressor* decompressor_ = nullptr;
  std::unique_ptr<ZeloSetupControl> control_;
  std::vector<std::wstring> cleanUps_;
  bool cleanedBeforeFirstItem_ = false;
};

}  // namespace

TEST_F(DecompressorTest, SilentChainInstallsTheCarriedArchive) {
  zelotest::LogTail tail;
  make().startSetup(L"ZeloSetup.exe -silence \"" + dir_.path() + L"\\Zelo\"");
  EXPECT_EQ(takeQuitCode(), 0);
  EXPECT_EQ(fileText(D() + L"1.1.6.0\\layout\\fonts.xml"), "fonts\n");
  // The folder was passed quoted and without a trailing backslash, yet clean-up received D() with
  // one, so the folder is normalised first.
  EXPECT_EQ(cleanUps_, std::vector<std::wstring>{D()});
  EXPECT_TRUE(cleanedBeforeFirstItem_);
  EXPECT_TRUE(tail.contains(L"ZeloSetupDecompressor::_syncDecompress begin [silence model]."));
  EXPECT_TRUE(tail.contains(L"ZeloSetupControl::onDecompressFinish, success."));
}

TEST_F(DecompressorTest, SilentChainWithTheProductRunningQuitsWithMinusFour) {
  HelperProcess product;
  startProduct(product, true);
  zelotest::LogTail tail;
  make().startSetup(L"ZeloSetup.exe -silence " + D());
  EXPECT_EQ(takeQuitCode(), -4);
  EXPECT_TRUE(tail.contains(L"ZeloSetupDecompressor::_syncDecompress, _isZeloRunning return true."));
  // Quit code -4 comes with no clean-up and no extracted files.
  EXPECT_TRUE(cleanUps_.empty());
  EXPECT_FALSE(pathExists(D() + L"toplevel.txt"));
}

// A program that lost its archive must leave the earlier installation as it was.
TEST_F(DecompressorTest, MissingArchiveFailsBeforeAnythingIsCleanedUp) {
  HMODULE other = LoadLibraryExW(zelotest::helperProgram().c_str(), nullptr,
                                 LOAD_LIBRARY_AS_DATAFILE);
  ASSERT_NE(other, nullptr);
  zelotest::LogTail tail;
  ZeloSetupControl& control = make();
  // The helper program holds no bin.7z resource, so the archive lookup fails and setup quits with
  // -5 before any clean-up.
  decompressor_->setArchiveModule(other);
  control.startSetup(L"ZeloSetup.exe -silence " + D());
  EXPECT_EQ(takeQuitCode(), -5);
  EXPECT_TRUE(cleanUps_.empty());
  EXPECT_TRUE(tail.contains(
      L"ZeloSetupDecompressor::_load7zDataFromResource, Find resource(bin.7z) fail."));
  EXPECT_TRUE(tail.contains(L"ZeloSetupDecompressor::_decompress, _load7zDataFromResource fail."));
  // Freed only after startSetup has returned and the quit code has been read.
  FreeLibrary(other);
}

TEST_F(DecompressorTest, InteractiveWaitsForTheUserThenClosesTheProduct) {
  HelperProcess product;
  startProduct(product, false);  // ignores the request: terminated
  ZeloSetupControl& control = make();
  control.setSetupPath(InstallFolder(D(), 0));
  control.startDecompress(true);
  ASSERT_TRUE(ui_->waitCalls(1));
  EXPECT_EQ(ui_->calls()[0], L"onShowZeloRunning");
  // The worker has reached its wait for the user's answer without reporting anything more.
  ASSERT_TRUE(zelotest::waitUntil([&] { return decompressor_->isWaitingForWake(); }));
  EXPECT_EQ(ui_->calls().size(), 1u);
  control.forceQuit();
  // 15 calls in all: one running notice, 13 progress steps and the finish, allowing up to 20
  // seconds.
  ASSERT_TRUE(ui_->waitCalls(1 + 13 + 1, 20000));
  EXPECT_EQ(ui_->calls()[1], L"onShowProgress 0/13");
  EXPECT_EQ(ui_->calls()[13], L"onShowProgress 12/13");  // the last index is count - 1
  EXPECT_EQ(ui_->calls().back(), L"onDecompressFinish");
  EXPECT_EQ(fileText(D() + L"OrviZelo.exe"), "new product\n");
  // waitExit(0) returns -1000 while the process still runs, so a different value means the product
  // was closed.
  EXPECT_NE(product.waitExit(0), -1000);
}

TEST_F(DecompressorTest, CancelWhileWaitingForTheUserEndsSilently) {
  HelperProcess product;
  startProduct(product, true);
  ZeloSetupControl& control = make();
  control.setSetupPath(InstallFolder(D(), 0));
  control.startDecompress(true);
  ASSERT_TRUE(ui_->waitCalls(1));
  // Stopping during the wait for the user reports nothing beyond the running notice.
  control.stopDecompress();
  EXPECT_EQ(ui_->calls(), std::vector<std::wstring>{L"onShowZeloRunning"});
  EXPECT_TRUE(cleanUps_.empty());
  EXPECT_EQ(product.waitExit(0), -1000);  // the product was left alone
}
