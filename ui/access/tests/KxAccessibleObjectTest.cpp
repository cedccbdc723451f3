/*
 * Tests the COM object that wraps an accessible interface: dispatch names and ids, Invoke, the
 * interfaces QueryInterface answers, failure after the item is deleted, hit testing, navigation
 * and the default action. Each test takes its object from KxAccessibleObject::create and releases
 * it through ComRef.
 */
#include "ui/access/KxAccessibleObject.h"
#include "ui/access/tests/AccessWorld.h"

#include "ui/core/event/KxEventSignalDispatch.h"
#include "ui/core/event/KxMouseEvents.h"

namespace {

using KxAccessibleObjectTest = AccessTest;

IAccessible* objectFor(KxRttiObject* object) {
  return static_cast<IAccessible*>(KxAccessibleObject::create(object));
}

// Name lookup ignores case, so accname maps like accName. An unknown name fails and writes
// DISPID_UNKNOWN to the id.
TEST_F(KxAccessibleObjectTest, NamesMapToTheStandardDispatchIds) {
  ComRef<IAccessible> accessible(objectFor(&window_));
  const struct {
    const wchar_t* name;
    HRESULT status;
    DISPID id;
  } rows[] = {
      {L"accName", S_OK, -5003},
      {L"accParent", S_OK, -5000},
      {L"accDoDefaultAction", S_OK, -5018},
      {L"accname", S_OK, -5003},
      {L"Quit", DISP_E_UNKNOWNINTERFACE, DISPID_UNKNOWN},
  };
  for (const auto& row : rows) {
    LPOLESTR name = const_cast<LPOLESTR>(row.name);
    DISPID id = 0;
    EXPECT_EQ(accessible->GetIDsOfNames(IID_NULL, &name, 1, 0, &id), row.status);
    EXPECT_EQ(id, row.id) << std::string(row.name, row.name + wcslen(row.name));
  }
}

// Invoke reads properties by dispatch id: -5003 gives the window's title as a BSTR, and -5006
// answers 10 for the frame window. An id the object lacks fails with DISP_E_MEMBERNOTFOUND.
TEST_F(KxAccessibleObjectTest, InvokeCallsTheMemberOfTheId) {
  ComRef<IAccessible> accessible(objectFor(&window_));
  DISPPARAMS none = {nullptr, nullptr, 0, 0};
  VARIANT result;
  VariantInit(&result);
  ASSERT_EQ(accessible->Invoke(-5003, IID_NULL, 0, DISPATCH_PROPERTYGET, &none, &result, nullptr,
                               nullptr),
            S_OK);
  ASSERT_EQ(result.vt, VT_BSTR);
  EXPECT_EQ(std::wstring(result.bstrVal), L"Access World");
  // Frees the BSTR before result is reused.
  VariantClear(&result);
  ASSERT_EQ(accessible->Invoke(-5006, IID_NULL, 0, DISPATCH_PROPERTYGET, &none, &result, nullptr,
                               nullptr),
            S_OK);
  EXPECT_EQ(result.lVal, 10);
  EXPECT_EQ(accessible->Invoke(-4999, IID_NULL, 0, DISPATCH_METHOD, &none, &result, nullptr,
                               nullptr),
            DISP_E_MEMBERNOTFOUND);
}

TEST_F(KxAccessibleObjectTest, InterfacesAnsweredAreTheOnesPromised) {
  ComRef<IAccessible> accessible(objectFor(&window_));
  const IID kServiceProvider = {0x6D5140C1, 0x7436, 0x11CE,
                                {0x80, 0x34, 0x00, 0xAA, 0x00, 0x60, 0x09, 0xFA}};
  const struct {
    const char* what;
    IID iid;
    HRESULT status;
  } rows[] = {
      {"IUnknown", IID_IUnknown, S_OK},
      {"IDispatch", IID_IDispatch, S_OK},
      {"IAccessible", KxAccessibleObject::iidAccessible(), S_OK},
      {"IServiceProvider", kServiceProvider, S_OK},
      {"IEnumVARIANT", IID_IEnumVARIANT, E_NOINTERFACE},
  };
  // Each interface granted carries a reference, which is released at once.
  for (const auto& row : rows) {
    IUnknown* answer = nullptr;
    EXPECT_EQ(accessible->QueryInterface(row.iid, reinterpret_cast<void**>(&answer)), row.status)
        << row.what;
    if (answer) answer->Release();
  }
}

// The COM object outlives the button. After delete, the name read, the child count, the default
// action and even name lookup all report E_FAIL.
TEST_F(KxAccessibleObjectTest, DeletedItemAnswersEveryCallWithFailure) {
  KxPushButton* gone = button(L"Gone", 10, 10);
  ComRef<IAccessible> accessible(objectFor(gone));
  BSTR name = nullptr;
  ASSERT_EQ(accessible->get_accName(childId(CHILDID_SELF), &name), S_OK);
  SysFreeString(name);
  delete gone;
  name = nullptr;
  EXPECT_EQ(accessible->get_accName(childId(CHILDID_SELF), &name), E_FAIL);
  long count = 0;
  EXPECT_EQ(accessible->get_accChildCount(&count), E_FAIL);
  EXPECT_EQ(accessible->accDoDefaultAction(childId(CHILDID_SELF)), E_FAIL);
  DISPID id = 0;
  LPOLESTR member = const_cast<LPOLESTR>(L"accName");
  EXPECT_EQ(accessible->GetIDsOfNames(IID_NULL, &member, 1, 0, &id), E_FAIL);
}

// A miss answers S_FALSE with an empty VARIANT. A hit on the button answers with its name, and a
// hit on bare window area answers with the window itself.
TEST_F(KxAccessibleObjectTest, HitTestOutsideTheWindowIsEmpty) {
  window_.setGeometry(0, 0, 300, 200);
  button(L"Inside", 40, 40);
  ComRef<IAccessible> accessible(objectFor(&window_));
  VARIANT hit;
  const struct {
    const char* what;
    long x, y;
    HRESULT status;
    const wchar_t* name;
  } rows[] = {
      {"outside", -500, -500, S_FALSE, L"<empty>"},
      {"on the button", 60, 60, S_OK, L"Inside"},
      {"on the window itself", 200, 150, S_OK, L"Access World"},
  };
  for (const auto& row : rows) {
    EXPECT_EQ(accessible->accHitTest(row.x, row.y, &hit), row.status) << row.what;
    EXPECT_EQ(answerName(accessible.p, hit), row.name) << row.what;
  }
}

// With A at 10,10, B at 150,0 and C at 10,150, B is the only button right of A, C the one below
// it, and nothing lies left of A. Child order numbers A, B and C as 1, 2 and 3.
TEST_F(KxAccessibleObjectTest, NavigationFollowsScreenPositionsAndChildOrder) {
  window_.setGeometry(0, 0, 400, 300);
  button(L"A", 10, 10);
  button(L"B", 150, 0);
  button(L"C", 10, 150);
  ComRef<IAccessible> accessible(objectFor(&window_));
  const struct {
    const char* what;
    long direction, start;
    const wchar_t* name;
  } rows[] = {
      {"right of A", NAVDIR_RIGHT, 1, L"B"},
      {"below A", NAVDIR_DOWN, 1, L"C"},
      {"left of A", NAVDIR_LEFT, 1, L"<empty>"},
      {"above C", NAVDIR_UP, 3, L"A"},
      {"after A", NAVDIR_NEXT, 1, L"B"},
      {"before A", NAVDIR_PREVIOUS, 1, L"<empty>"},
      {"first child", NAVDIR_FIRSTCHILD, CHILDID_SELF, L"A"},
      {"last child", NAVDIR_LASTCHILD, CHILDID_SELF, L"C"},
  };
  for (const auto& row : rows) {
    VARIANT end;
    VariantInit(&end);
    // The status is ignored; a navigation that finds nothing shows as <empty>.
    accessible->accNavigate(row.direction, childId(row.start), &end);
    EXPECT_EQ(answerName(accessible.p, end), row.name) << row.what;
  }
}

// The default action fires the button's click signal once. After the button is disabled, the
// action fails and the count stays at 1.
TEST_F(KxAccessibleObjectTest, DefaultActionOfAButtonClicksIt) {
  KxPushButton* press = button(L"Press me", 10, 10);
  int clicks = 0;
  press->signals()->listen(KxMouseClickedEvent::staticClassInfo(),
                           [&](KxRttiObject*, KxEvent*) { ++clicks; });
  ComRef<IAccessible> accessible(objectFor(press));
  BSTR action = nullptr;
  ASSERT_EQ(accessible->get_accDefaultAction(childId(CHILDID_SELF), &action), S_OK);
  EXPECT_EQ(std::wstring(action), L"Press");
  SysFreeString(action);
  EXPECT_EQ(accessible->accDoDefaultAction(childId(CHILDID_SELF)), S_OK);
  EXPECT_EQ(clicks, 1);
  press->setEnabled(false);
  EXPECT_NE(accessible->accDoDefaultAction(childId(CHILDID_SELF)), S_OK);
  EXPECT_EQ(clicks, 1) << "a disabled button is not pressed";
}

}  // namespace
