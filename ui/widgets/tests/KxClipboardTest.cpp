#include "ui/widgets/tests/EditWorld.h"

#include "ui/core/tests/UiLoopFixtures.h"

#include "testing/ClipboardBlock.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

// A window that notes the clipboard chain messages it receives.
struct ChainRecorder {
  static inline std::vector<UINT> heard;
  HWND window = nullptr;

  static LRESULT CALLBACK proc(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
    if (message == WM_DRAWCLIPBOARD || message == WM_CHANGECBCHAIN) heard.push_back(message);
    return DefWindowProcW(window, message, wParam, lParam);
  }
  ChainRecorder() {
    WNDCLASSW wc = {};
    wc.lpfnWndProc = proc;
    wc.hInstance = GetModuleHandleW(nullptr);
    wc.lpszClassName = L"ZeloClipboardChainRecorder";
    RegisterClassW(&wc);
    window = CreateWindowExW(0, wc.lpszClassName, L"", 0, 0, 0, 0, 0, nullptr, nullptr,
                             wc.hInstance, nullptr);
    heard.clear();
  }
  ~ChainRecorder() { DestroyWindow(window); }
};

}  // namespace

// NOTE: Wine ends such a block itself by putting a 0 over its last unit; Windows keeps it. In
// both cases nothing from beyond the block may follow.
TEST(KxClipboardTest, ReadEndsWithTheBlockWhenItHasNoTerminatingZero) {
  const auto within = [](const std::wstring& read, const std::wstring& block) {
    return read == block || read == block.substr(0, block.size() - 1);
  };
  const wchar_t units[] = {L'C', L':', L'\\', L'Z'};
  ASSERT_TRUE(putClipboardBlock(CF_UNICODETEXT, units, sizeof units));
  EXPECT_PRED2(within, clipboardText(), L"C:\\Z");
  const char bytes[] = {'D', ':', '\\', 'Y'};
  ASSERT_TRUE(putClipboardBlock(CF_TEXT, bytes, sizeof bytes));
  EXPECT_PRED2(within, clipboardText(), L"D:\\Y") << "8-bit text alone is widened";
}

TEST(KxClipboardTest, TextGoesThereAndBackAndAnEmptyTextEmptiesIt) {
  KxClipboard& clipboard = KxClipboard::instance();
  clipboard.setClipboardText(L"C:\\Program Files\\OrviZelo");
  EXPECT_EQ(clipboardText(), L"C:\\Program Files\\OrviZelo");
  clipboard.setClipboardText(KxString());
  EXPECT_EQ(clipboardText(), L"");
  EXPECT_FALSE(IsClipboardFormatAvailable(CF_UNICODETEXT));
}

// The hidden window keeps its place in the viewer chain: it takes the replacement of a viewer
// that leaves right after it, and passes everything else on.
TEST(KxClipboardTest, ViewerChainMessagesArePassedOnToTheNextViewer) {
  KxClipboard& clipboard = KxClipboard::instance();
  HWND self = static_cast<HWND>(clipboard.window());
  ASSERT_NE(self, nullptr);
  HWND next = static_cast<HWND>(clipboard.nextViewer());
  ChainRecorder recorder;
  SendMessageW(self, WM_CHANGECBCHAIN, WPARAM(next), LPARAM(recorder.window));
  EXPECT_EQ(clipboard.nextViewer(), recorder.window);
  EXPECT_TRUE(ChainRecorder::heard.empty()) << "the replacement is not told";

  clipboard.setClipboardText(L"changed");
  EXPECT_TRUE(zelotest::serveUntil([] { return !ChainRecorder::heard.empty(); }))
      << "a clipboard change reaches the next viewer";
  ChainRecorder::heard.clear();
  SendMessageW(self, WM_CHANGECBCHAIN, WPARAM(GetDesktopWindow()), 0);
  EXPECT_EQ(ChainRecorder::heard, std::vector<UINT>{WM_CHANGECBCHAIN});
  EXPECT_EQ(clipboard.nextViewer(), recorder.window);

  SendMessageW(self, WM_CHANGECBCHAIN, WPARAM(recorder.window), LPARAM(next));
  EXPECT_EQ(clipboard.nextViewer(), next);
}
