// zelo_access_tree: what a screen reader sees of a window of another process.
//   zelo_access_tree [--wait MS] TITLE               prints the accessible tree of the window
//   zelo_access_tree [--wait MS] TITLE --press NAME  runs the default action of the first element
//                                                    named NAME (depth first)
// One element a line, indented two spaces a level, as UTF-8:
//   role=43 name="Next" value="Next" state=0x100000 rect=120,300,80,28
// (rect: screen x, y, width, height). Exit codes: 0 done, 1 usage, 2 no window of that title
// within the wait (default 5000 ms), 3 the window answers no accessible object, 4 no element of
// that name, 5 its default action failed.
#include <windows.h>

#include <oleacc.h>

#include <cstdio>
#include <cwchar>
#include <string>

namespace {

void write(const std::wstring& text) {
  const int size = WideCharToMultiByte(CP_UTF8, 0, text.c_str(), static_cast<int>(text.size()),
                                       nullptr, 0, nullptr, nullptr);
  std::string bytes(static_cast<size_t>(size), '\0');
  WideCharToMultiByte(CP_UTF8, 0, text.c_str(), static_cast<int>(text.size()), &bytes[0], size,
                      nullptr, nullptr);
  DWORD written = 0;
  WriteFile(GetStdHandle(STD_OUTPUT_HANDLE), bytes.data(), static_cast<DWORD>(bytes.size()),
            &written, nullptr);
}

VARIANT self() {
  VARIANT v;
  VariantInit(&v);
  v.vt = VT_I4;
  v.lVal = CHILDID_SELF;
  return v;
}

std::wstring take(BSTR text) {
  std::wstring out = text ? std::wstring(text, SysStringLen(text)) : std::wstring();
  SysFreeString(text);
  return out;
}

std::wstring nameOf(IAccessible* element) {
  BSTR text = nullptr;
  element->get_accName(self(), &text);
  return take(text);
}

std::wstring describe(IAccessible* element) {
  VARIANT role, state;
  VariantInit(&role);
  VariantInit(&state);
  element->get_accRole(self(), &role);
  element->get_accState(self(), &state);
  BSTR value = nullptr;
  element->get_accValue(self(), &value);
  long x = 0, y = 0, width = 0, height = 0;
  element->accLocation(&x, &y, &width, &height, self());
  wchar_t numbers[128];
  std::swprintf(numbers, 128, L"state=0x%lx rect=%ld,%ld,%ld,%ld",
                state.vt == VT_I4 ? static_cast<unsigned long>(state.lVal) : 0ul, x, y, width,
                height);
  return L"role=" + std::to_wstring(role.vt == VT_I4 ? role.lVal : 0) + L" name=\"" +
         nameOf(element) + L"\" value=\"" + take(value) + L"\" " + numbers;
}

// The 1-based child as its own object; null for a simple element or a failure.
IAccessible* childOf(IAccessible* element, long index) {
  VARIANT id;
  VariantInit(&id);
  id.vt = VT_I4;
  id.lVal = index;
  IDispatch* dispatch = nullptr;
  if (element->get_accChild(id, &dispatch) != S_OK || !dispatch) return nullptr;
  IAccessible* child = nullptr;
  dispatch->QueryInterface(IID_IAccessible, reinterpret_cast<void**>(&child));
  dispatch->Release();
  return child;
}

// Prints element and below; with press, stops at the first element of that name and runs its
// default action instead. Returns 0, 4 (not found) or 5 (the action failed).
int walk(IAccessible* element, int depth, const wchar_t* press) {
  if (press && nameOf(element) == press)
    return SUCCEEDED(element->accDoDefaultAction(self())) ? 0 : 5;
  if (!press) write(std::wstring(static_cast<size_t>(depth) * 2, L' ') + describe(element) + L"\n");
  long count = 0;
  element->get_accChildCount(&count);
  for (long i = 1; i <= count; ++i) {
    IAccessible* child = childOf(element, i);
    if (!child) continue;
    const int found = walk(child, depth + 1, press);
    child->Release();
    if (press && found != 4) return found;
  }
  return press ? 4 : 0;
}

HWND findWindow(const wchar_t* title, DWORD waitMs) {
  const DWORD start = GetTickCount();
  for (;;) {
    if (HWND window = FindWindowW(nullptr, title)) return window;
    if (GetTickCount() - start >= waitMs) return nullptr;
    Sleep(20);  // polling another process's window list: there is nothing to wait on
  }
}

}  // namespace

int wmain(int argc, wchar_t** argv) {
  DWORD waitMs = 5000;
  const wchar_t* title = nullptr;
  const wchar_t* press = nullptr;
  for (int i = 1; i < argc; ++i) {
    if (std::wcscmp(argv[i], L"--wait") == 0 && i + 1 < argc)
      waitMs = static_cast<DWORD>(std::wcstoul(argv[++i], nullptr, 10));
    else if (std::wcscmp(argv[i], L"--press") == 0 && i + 1 < argc)
      press = argv[++i];
    else if (!title)
      title = argv[i];
    else
      title = nullptr, i = argc;
  }
  if (!title) {
    write(L"usage: zelo_access_tree [--wait MS] TITLE [--press NAME]\n");
    return 1;
  }
  HWND window = findWindow(title, waitMs);
  if (!window) return 2;
  CoInitialize(nullptr);
  IAccessible* root = nullptr;
  int code = 3;
  if (SUCCEEDED(AccessibleObjectFromWindow(window, static_cast<DWORD>(OBJID_CLIENT),
                                           IID_IAccessible, reinterpret_cast<void**>(&root))) &&
      root) {
    code = walk(root, 0, press);
    root->Release();
  }
  CoUninitialize();
  return code;
}
