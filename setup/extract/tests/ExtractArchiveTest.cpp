/*
 * Runs archives through extractArchive into recording sinks and into CDiskOutputer, and checks
 * what each hands over. The recording sinks log names and progress calls, can refuse from a chosen
 * item on, and can stop the run through ICancelQuery. The DiskOutputTest cases check where files
 * land on disk, what happens to held files, how short or failing writes are retried, and how names
 * that would leave their folder are refused.
 */
#include "setup/extract/ExtractArchive.h"

#include "install/DataFolders.h"
#include "setup/InstallDataFolders.h"
#include "setup/extract/ArchiveExtraction.h"
#include "setup/extract/CDiskOutputer.h"
#include "setup/extract/ItemSink.h"
#include "setup/extract/MemoryInStream.h"
#include "setup/extract/tests/ExtractFixtures.h"

#include <shlobj.h>

#include <gtest/gtest.h>

using zelotest::pathExists;
using zelotest::TempFolder;

namespace {

// Records what the extraction hands over; refuses from a chosen item on.
class RecordingSink : public ItemSink {
 public:
  std::vector<std::wstring> names;
  std::vector<std::pair<unsigned, unsigned>> progressCalls;
  // SIZE_MAX never refuses. output refuses once the recorded count exceeds refuseFrom: with 2,
  // items one and two are accepted and the third is refused.
  size_t refuseFrom = SIZE_MAX;

  bool wantItem(const std::wstring&) override { return true; }
  bool output(const std::wstring& name, bool, const uint8_t*, size_t) override {
    names.push_back(name);
    return names.size() <= refuseFrom;
  }
  bool continueLoop() override { return true; }
  void progress(unsigned index, unsigned count) override { progressCalls.push_back({index, count}); }
};

class StopAfter : public ICancelQuery {
 public:
  explicit StopAfter(const RecordingSink& sink, size_t items) : sink_(sink), items_(items) {}
  // Reads the sink's count, so a stop asked for after the fifth item still lets that item finish;
  // the test expects exactly 5 names.
  bool isStopRequested() const override { return sink_.names.size() >= items_; }

 private:
  const RecordingSink& sink_;
  size_t items_;
};

struct ProgressRecorder {
  std::vector<std::pair<unsigned, unsigned>> calls;
  CDiskOutputer::Progress callback() {
    // The lambda captures this, so the recorder must outlive every call the outputer makes through
    // it.
    return [this](unsigned index, unsigned count) { calls.push_back({index, count}); };
  }
};

int extract(const std::vector<uint8_t>& archive, ItemSink& sink, const ICancelQuery* cancel = nullptr) {
  return extractArchive(archive.data(), archive.size(), sink, cancel);
}

}  // namespace

TEST(MemoryInStream, ReadsExactlyOrFailsWithoutWrapping) {
  const uint8_t bytes[8] = {1, 2, 3, 4, 5, 6, 7, 8};
  MemoryInStream stream(bytes, sizeof bytes);
  uint8_t out[8] = {};
  size_t size = 3;
  EXPECT_EQ(stream.vt.Read(&stream.vt, out, &size), SZ_OK);
  EXPECT_EQ(size, 3u);
  EXPECT_EQ(out[2], 3);
  // Position is 3 of 8, so 6 bytes cannot be read. The failed read reports size 0 and leaves
  // position at 3.
  size = 6;  // only 5 left
  EXPECT_EQ(stream.vt.Read(&stream.vt, out, &size), SZ_ERROR_ARCHIVE);
  EXPECT_EQ(size, 0u);
  EXPECT_EQ(stream.position, 3u);
  // A request that would wrap the sum of position and size around.
  size = SIZE_MAX - 1;
  EXPECT_EQ(stream.vt.Read(&stream.vt, out, &size), SZ_ERROR_ARCHIVE);
  Int64 offset = 0;
  EXPECT_EQ(stream.vt.Seek(&stream.vt, &offset, SZ_SEEK_END), SZ_OK);
  EXPECT_EQ(offset, 8);
  offset = 100;  // seeking is unchecked; the next read fails
  stream.vt.Seek(&stream.vt, &offset, SZ_SEEK_SET);
  size = 1;
  EXPECT_EQ(stream.vt.Read(&stream.vt, out, &size), SZ_ERROR_ARCHIVE);
}

TEST(ExtractArchive, HandsOverEveryItemWithProgressOverAllOfThem) {
  RecordingSink sink;
  ASSERT_EQ(extract(fixtureArchive(L"good"), sink), 0);
  // Progress calls carry a zero-based index and the total, from (0, 13) to (12, 13).
  ASSERT_EQ(sink.names.size(), 13u);  // 5 folders, 8 files
  ASSERT_EQ(sink.progressCalls.size(), 13u);
  for (unsigned i = 0; i < 13; ++i) EXPECT_EQ(sink.progressCalls[i], std::make_pair(i, 13u));
}

TEST(ExtractArchive, DamagedArchivesFailCleanly) {
  for (const wchar_t* name : {L"damaged", L"truncated"}) {
    RecordingSink sink;
    int result = extract(fixtureArchive(name), sink);
    EXPECT_NE(result, 0) << name;
    EXPECT_LT(sink.names.size(), 13u) << name;
  }
  RecordingSink sink;
  // Begins with the two signature letters, but the rest is zeros, so opening must fail. A size of
  // 0 must fail as well.
  const uint8_t garbage[64] = {'7', 'z'};
  EXPECT_NE(extractArchive(garbage, sizeof garbage, sink, nullptr), 0);
  EXPECT_NE(extractArchive(garbage, 0, sink, nullptr), 0);
}

// Counts the bytes handed over and checks that each file is the line-numbered text it was made of.
class ContentSink : public RecordingSink {
 public:
  size_t bytes = 0;
  bool output(const std::wstring& name, bool isDir, const uint8_t* data, size_t size) override {
    bytes += size;
    // A file from a block whose steps were handed over early would show up here: a part of the
    // line-numbered text either begins with something other than a digit 1 to 9 or ends without a
    // newline.
    if (!isDir && size > 0 && (data[size - 1] != '\n' || data[0] < '1' || data[0] > '9'))
      return false;
    return RecordingSink::output(name, isDir, data, size);
  }
};

TEST(ExtractArchive, BlocksOfSeveralStepsHandOverWholeFiles) {
  for (const wchar_t* name : {L"steps-lzma2", L"steps-lzma"}) {
    ContentSink sink;
    EXPECT_EQ(extract(fixtureArchive(name), sink), 0) << name;
    EXPECT_EQ(sink.names.size(), 7u) << name;  // the folder and six files
    // Over 5 MiB unpacked (5u << 20 is 5242880 bytes), so each block is decoded through several
    // ready calls, for both an LZMA2 and an LZMA coder.
    EXPECT_GT(sink.bytes, 5u << 20) << name;
  }
}

// The decoding thread stops when the extraction goes: unused, or left in the middle of a block.
TEST(ExtractArchive, DecodingAheadEndsWithItsExtraction) {
  const std::vector<uint8_t> archive = fixtureArchive(L"steps-lzma2");
  {
    ArchiveExtraction unused(archive.data(), archive.size());
    ASSERT_EQ(unused.openResult(), 0);
    // Leaving the scope destroys the extraction after decoding has started but before extract was
    // called; the destructor must end that decoding.
    unused.startDecoding();
  }
  ArchiveExtraction refused(archive.data(), archive.size());
  refused.startDecoding();
  RecordingSink sink;
  // The second item is refused while later parts of the block may still be decoding; the
  // extraction returns 11 with 2 names recorded.
  sink.refuseFrom = 1;
  EXPECT_EQ(refused.extract(sink, nullptr), 11);
  EXPECT_EQ(sink.names.size(), 2u);
}

TEST(ExtractArchive, RefusedItemStopsWithFailure) {
  RecordingSink sink;
  sink.refuseFrom = 2;
  EXPECT_EQ(extract(fixtureArchive(L"good"), sink), 11);
  EXPECT_EQ(sink.names.size(), 3u);
}

TEST(ExtractArchive, StopEndsAfterTheCurrentItem) {
  RecordingSink sink;
  StopAfter stop(sink, 5);
  // The fixture "many" has more than five items, so stopping after five ends the run early, with
  // 11.
  EXPECT_EQ(extract(fixtureArchive(L"many"), sink, &stop), 11);
  EXPECT_EQ(sink.names.size(), 5u);
}

class DiskOutputTest : public ::testing::Test {
 protected:
  // Every item of the fixture lands below this folder or below the data folder derived from it.
  std::wstring D() const { return dir_.path() + L"\\Zelo\\"; }
  void TearDown() override {
    // The data folder path ends with a backslash, which is cut off before the tree is removed.
    std::wstring data = setupDataDirUnder(dataRoot(), D());
    zelotest::removeTree(data.substr(0, data.size() - 1));
  }
  TempFolder dir_{L"extract"};
};

TEST_F(DiskOutputTest, ItemsLandBelowTheirTargetRoots) {
  ProgressRecorder notify;
  CDiskOutputer outputer(D(), notify.callback(), dataRoot());
  ASSERT_EQ(extract(fixtureArchive(L"good"), outputer), 0);
  const std::wstring tree = extractFixture(L"tree\\");
  EXPECT_EQ(fileText(D() + L"1.1.6.0\\layout\\fonts.xml"), "fonts\n");
  EXPECT_EQ(zelotest::readFileBytes(D() + L"zelolauncher.exe"),
            zelotest::readFileBytes(tree + L"InstallDir\\zelolauncher.exe"));  // through BCJ2
  EXPECT_EQ(fileText(D() + L"readme.txt"), "other root\n");
  EXPECT_EQ(fileText(D() + L"toplevel.txt"), "top level\n");
  const std::wstring data = setupDataDirUnder(dataRoot(), D());
  EXPECT_EQ(fileText(data + L"ReleaseNotes.txt"), "release notes\n");
  EXPECT_TRUE(pathExists(data + L"install.dat"));
  EXPECT_TRUE(zelotest::readFileBytes(data + L"install.dat").empty());
  EXPECT_FALSE(pathExists(D() + L"InstallDir"));
  EXPECT_FALSE(pathExists(D() + L"AppData"));
  // The root folders give no output on disk but still count as items, so there are as many
  // progress calls as archive entries.
  EXPECT_EQ(notify.calls.size(), 13u);  // the skipped root folders are counted too
}

TEST_F(DiskOutputTest, LockedFileIsSetAsideAndWrittenAnew) {
  SHCreateDirectoryExW(nullptr, D().c_str(), nullptr);
  ASSERT_TRUE(zelotest::writeTextFile(D() + L"OrviZelo.exe", "old product\n"));
  ASSERT_TRUE(zelotest::writeTextFile(D() + L"OrviZelo.exe.old", "older\n"));
  zelotest::HelperProcess holder;
  // Delete sharing lets the held file be renamed aside. The earlier .old file is replaced by the
  // held product, and the new one is written on the first attempt (nTryCount=0).
  const DWORD share = FILE_SHARE_READ | FILE_SHARE_DELETE;  // as for a running program
  ASSERT_TRUE(holder.start(zelotest::helperProgram(),
                           L"helper hold-file \"" + D() + L"OrviZelo.exe\" " + std::to_wstring(share),
                           true));
  zelotest::LogTail tail;
  CDiskOutputer outputer(D(), nullptr, dataRoot());
  ASSERT_EQ(extract(fixtureArchive(L"good"), outputer), 0);
  EXPECT_EQ(fileText(D() + L"OrviZelo.exe"), "new product\n");
  EXPECT_EQ(fileText(D() + L"OrviZelo.exe.old"), "old product\n");
  EXPECT_TRUE(tail.contains(L"CDiskOutputer::_tryToDecompressItem, strFilePath=" + D() +
                            L"OrviZelo.exe, nTryCount=0, bResult=1"));
}

TEST_F(DiskOutputTest, FileThatCannotBeCreatedFailsAfterSixAttempts) {
  // Held open without write or delete sharing: neither a new file nor a rename is possible.
  SHCreateDirectoryExW(nullptr, D().c_str(), nullptr);
  ASSERT_TRUE(zelotest::writeTextFile(D() + L"toplevel.txt", "held\n"));
  zelotest::HelperProcess holder;
  // Share mode 1 is FILE_SHARE_READ alone, so neither a rename nor a new file is possible. The
  // last logged try is nTryCount=5, the sixth counting from 0, and the run returns 11.
  ASSERT_TRUE(holder.start(zelotest::helperProgram(),
                           L"helper hold-file \"" + D() + L"toplevel.txt\" 1", true));
  zelotest::LogTail tail;
  CDiskOutputer outputer(D(), nullptr, dataRoot());
  EXPECT_EQ(extract(fixtureArchive(L"good"), outputer), 11);
  EXPECT_TRUE(tail.contains(L"CDiskOutputer::_tryToDecompressItem, strFilePath=" + D() +
                            L"toplevel.txt, nTryCount=5, bResult=0"));
}

// A short write is retried from the start of the same open file: the file ends up holding the
// item exactly, and nothing is set aside while the file is open.
TEST_F(DiskOutputTest, ShortWritesAreRetriedThroughTheOpenFile) {
  int calls = 0;
  CDiskOutputer outputer(D(), nullptr, dataRoot());
  outputer.setFileWriter([&](HANDLE file, const uint8_t* data, size_t size) -> size_t {
    DWORD written = 0;
    // The first two calls write half of the item. The third writes it whole, so the log shows
    // success at nTryCount=2 and the file holds all 16 bytes.
    const DWORD part = ++calls <= 2 ? static_cast<DWORD>(size / 2) : static_cast<DWORD>(size);
    WriteFile(file, data, part, &written, nullptr);
    return written;
  });
  zelotest::LogTail tail;
  const std::string item = "0123456789abcdef";
  ASSERT_TRUE(outputer.output(L"InstallDir/retry.txt", false,
                              reinterpret_cast<const uint8_t*>(item.data()), item.size()));
  EXPECT_EQ(fileText(D() + L"retry.txt"), item);
  EXPECT_FALSE(pathExists(D() + L"retry.txt.old"));
  EXPECT_TRUE(tail.contains(L"CDiskOutputer::_tryToDecompressItem, strFilePath=" + D() +
                            L"retry.txt, nTryCount=2, bResult=1"));
}

TEST_F(DiskOutputTest, WritesThatKeepFailingGiveUpAfterFiveAttempts) {
  int calls = 0;
  CDiskOutputer outputer(D(), nullptr, dataRoot());
  // The writer always writes nothing. The outputer gives up after 5 calls, returns false and
  // leaves no .old file.
  outputer.setFileWriter([&](HANDLE, const uint8_t*, size_t) -> size_t { return ++calls, 0; });
  zelotest::LogTail tail;
  const uint8_t byte = 'x';
  EXPECT_FALSE(outputer.output(L"InstallDir/never.txt", false, &byte, 1));
  EXPECT_EQ(calls, 5);
  EXPECT_FALSE(pathExists(D() + L"never.txt.old"));
  EXPECT_TRUE(tail.contains(L"CDiskOutputer::_tryToDecompressItem, strFilePath=" + D() +
                            L"never.txt, nTryCount=5, bResult=0"));
}

TEST_F(DiskOutputTest, HostileNamesAreRefusedAndNothingLeavesTheFolder) {
  const struct {
    const wchar_t* archive;
    const wchar_t* logged;
  } cases[] = {
      {L"hostile-dotdot", L"InstallDir/../../escaped.txt"},
      {L"hostile-drive", L"InstallDir/C:\\escaped.txt"},
      {L"hostile-rooted", L"InstallDir/\\escaped.txt"},
      {L"hostile-bare", L".."},
  };
  // Each fixture holds one name that is refused with 11 and logged. The checks after the loop look
  // for a stray file in the folder above D(), on T: and on C:.
  for (const auto& c : cases) {
    zelotest::LogTail tail;
    CDiskOutputer outputer(D(), nullptr, dataRoot());
    EXPECT_EQ(extract(fixtureArchive(c.archive), outputer), 11) << c.archive;
    EXPECT_TRUE(tail.contains(std::wstring(L"CDiskOutputer::output, refuse item ") + c.logged +
                              L", it has no place below its target folder."))
        << c.archive;
  }
  EXPECT_FALSE(pathExists(dir_.path() + L"\\escaped.txt"));
  EXPECT_FALSE(pathExists(L"T:\\escaped.txt"));
  EXPECT_FALSE(pathExists(L"C:\\escaped.txt"));
}
