/*
 * Exposes one KxAccessibleInterface as a COM IAccessible and IServiceProvider object. Each call
 * first checks that the described object still exists. It then resolves the VARIANT child id to
 * this interface or to a short-lived interface for a child, reads through that, and converts the
 * result to a BSTR or VARIANT. Objects handed back are new KxAccessibleObjects from create, each
 * carrying one reference that the caller owns; this object itself comes back as CHILDID_SELF
 * instead. The reference count is interlocked, and Release deletes the object at zero, which is
 * the only way the private destructor runs.
 */
#include "ui/access/KxAccessibleObject.h"

#include "ui/access/KxAccessibleDispIds.h"
#include "ui/access/KxAccessibleFactory.h"
#include "ui/access/KxAccessibleInterface.h"

namespace {

// Declared here rather than taken from the import libraries, which not every toolchain has.
constexpr IID kIidUnknown = {0x00000000, 0x0000, 0x0000,
                             {0xC0, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x46}};
// Compared in QueryInterface; the IAccessible id is also the only service that QueryService
// answers.
constexpr IID kIidDispatch = {0x00020400, 0x0000, 0x0000,
                              {0xC0, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x46}};
constexpr IID kIidAccessible = {0x618736E0, 0x3C3D, 0x11CF,
                                {0x81, 0x0C, 0x00, 0xAA, 0x00, 0x38, 0x9B, 0x71}};
constexpr IID kIidServiceProvider = {0x6D5140C1, 0x7436, 0x11CE,
                                     {0x80, 0x34, 0x00, 0xAA, 0x00, 0x60, 0x09, 0xFA}};

// The text kind that stands for the default action's name.
constexpr int kActionName = -1;

// Returns from the enclosing function, so it must stand first, before any output is touched.
#define KX_REQUIRE_ALIVE() \
  if (!accessible_->isValid()) return E_FAIL

// An empty VARIANT means the object itself, and a VT_I4 is taken as is. Any other type becomes -1,
// which child() rejects (index < 1), so onTarget answers E_INVALIDARG.
long childIdOf(const VARIANT& v) {
  if (v.vt == VT_EMPTY) return CHILDID_SELF;
  return v.vt == VT_I4 ? v.lVal : -1;
}

// Empty text gives a null BSTR, which text() reports as S_FALSE. The explicit length keeps any
// embedded null characters.
BSTR toBstr(const KxString& text) {
  return text.isEmpty() ? nullptr : SysAllocStringLen(text.constData(), text.length());
}

}  // namespace

KxAccessibleObject::KxAccessibleObject(std::unique_ptr<KxAccessibleInterface> accessible)
    : accessible_(std::move(accessible)) {}

KxAccessibleObject::~KxAccessibleObject() = default;

KxAccessibleObject* KxAccessibleObject::create(KxRttiObject* object) {
  auto accessible = KxAccessibleFactory::accessibleFor(object);
  // Null whenever the factory supplies no interface for the object.
  return accessible ? new KxAccessibleObject(std::move(accessible)) : nullptr;
}

const IID& KxAccessibleObject::iidAccessible() { return kIidAccessible; }

HRESULT KxAccessibleObject::QueryInterface(REFIID iid, void** out) {
  if (!out) return E_POINTER;
  *out = nullptr;
  // All three ids get the same IAccessible pointer, since IAccessible derives from IDispatch and
  // IUnknown. Each success adds a reference, as COM requires.
  if (IsEqualIID(iid, kIidUnknown) || IsEqualIID(iid, kIidDispatch) ||
      IsEqualIID(iid, kIidAccessible))
    *out = static_cast<IAccessible*>(this);
  else if (IsEqualIID(iid, kIidServiceProvider))
    *out = static_cast<IServiceProvider*>(this);
  else
    return E_NOINTERFACE;
  AddRef();
  return S_OK;
}

ULONG KxAccessibleObject::AddRef() { return static_cast<ULONG>(InterlockedIncrement(&references_)); }

ULONG KxAccessibleObject::Release() {
  // The decremented value is read before a possible delete, so nothing touches members afterwards.
  const LONG left = InterlockedDecrement(&references_);
  if (left == 0) delete this;
  return static_cast<ULONG>(left);
}

HRESULT KxAccessibleObject::QueryService(REFGUID service, REFIID iid, void** out) {
  if (!out) return E_POINTER;
  *out = nullptr;
  // Any service other than IAccessible is refused before QueryInterface runs.
  if (!IsEqualGUID(service, kIidAccessible)) return E_NOINTERFACE;
  return QueryInterface(iid, out);
}

KxAccessibleInterface* KxAccessibleObject::target(
    const VARIANT& childId, std::unique_ptr<KxAccessibleInterface>* holder) const {
  const long id = childIdOf(childId);
  if (id == CHILDID_SELF) return accessible_.get();
  *holder = KxAccessibleFactory::accessibleFor(accessible_->child(id));
  return holder->get();
}

template <typename Read>
HRESULT KxAccessibleObject::onTarget(const VARIANT& childId, Read read) const {
  KX_REQUIRE_ALIVE();
  // The holder is local, so a child's interface lives only until onTarget returns, and read must
  // not keep the pointer.
  std::unique_ptr<KxAccessibleInterface> holder;
  KxAccessibleInterface* of = target(childId, &holder);
  return of ? read(of) : E_INVALIDARG;
}

HRESULT KxAccessibleObject::answer(KxRttiObject* object, VARIANT* out) const {
  // Initialised first, so the S_FALSE paths leave the variant VT_EMPTY.
  VariantInit(out);
  if (!object) return S_FALSE;
  if (object == accessible_->object()) {
    out->vt = VT_I4;
    out->lVal = CHILDID_SELF;
    return S_OK;
  }
  // The reference create gives is handed over inside the variant.
  KxAccessibleObject* found = create(object);
  if (!found) return S_FALSE;
  out->vt = VT_DISPATCH;
  out->pdispVal = static_cast<IAccessible*>(found);
  return S_OK;
}

HRESULT KxAccessibleObject::GetTypeInfoCount(UINT* count) {
  KX_REQUIRE_ALIVE();
  if (!count) return E_POINTER;
  *count = 0;
  return S_OK;
}

HRESULT KxAccessibleObject::GetTypeInfo(UINT, LCID, ITypeInfo** info) {
  KX_REQUIRE_ALIVE();
  if (info) *info = nullptr;
  return E_NOTIMPL;
}

HRESULT KxAccessibleObject::GetIDsOfNames(REFIID, LPOLESTR* names, UINT count, LCID, DISPID* ids) {
  KX_REQUIRE_ALIVE();
  if (!names || !ids) return E_POINTER;
  HRESULT result = S_OK;
  for (UINT i = 0; i < count; ++i) {
    int32_t id = DISPID_UNKNOWN;
    // Every name still gets an id (DISPID_UNKNOWN when unknown), but a single unknown name makes
    // the whole call fail.
    if (!KxAccessibleDispIds::idOf(names[i], &id)) result = DISP_E_UNKNOWNINTERFACE;
    ids[i] = id;
  }
  return result;
}

HRESULT KxAccessibleObject::get_accParent(IDispatch** parent) {
  KX_REQUIRE_ALIVE();
  if (!parent) return E_POINTER;
  KxAccessibleObject* found = create(accessible_->parent());
  *parent = found ? static_cast<IAccessible*>(found) : nullptr;
  // Having no parent gives S_FALSE with a null pointer rather than an error.
  return found ? S_OK : S_FALSE;
}

HRESULT KxAccessibleObject::get_accChildCount(long* count) {
  KX_REQUIRE_ALIVE();
  if (!count) return E_POINTER;
  *count = accessible_->childCount();
  return S_OK;
}

HRESULT KxAccessibleObject::get_accChild(VARIANT childId, IDispatch** child) {
  KX_REQUIRE_ALIVE();
  if (!child) return E_POINTER;
  const long id = childIdOf(childId);
  // Only ids above 0 name children; the object itself (0) and non-integer ids (-1) give
  // E_INVALIDARG.
  KxAccessibleObject* found = id > 0 ? create(accessible_->child(id)) : nullptr;
  *child = found ? static_cast<IAccessible*>(found) : nullptr;
  return found ? S_OK : E_INVALIDARG;
}

HRESULT KxAccessibleObject::text(const VARIANT& childId, int kind, BSTR* out) const {
  if (!out) return E_POINTER;
  *out = nullptr;
  return onTarget(childId, [&](KxAccessibleInterface* of) {
    *out = toBstr(kind < 0 ? of->actionName() : of->text(kind));
    return *out ? S_OK : S_FALSE;
  });
}

HRESULT KxAccessibleObject::number(const VARIANT& childId, LONG (*read)(KxAccessibleInterface*),
                                   VARIANT* out) const {
  if (!out) return E_POINTER;
  // Initialised before onTarget, so failures leave the variant empty.
  VariantInit(out);
  return onTarget(childId, [&](KxAccessibleInterface* of) {
    out->vt = VT_I4;
    out->lVal = read(of);
    return S_OK;
  });
}

HRESULT KxAccessibleObject::get_accName(VARIANT childId, BSTR* name) {
  return text(childId, KxAccessibleInterface::Name, name);
}

HRESULT KxAccessibleObject::get_accValue(VARIANT childId, BSTR* value) {
  return text(childId, KxAccessibleInterface::Value, value);
}

HRESULT KxAccessibleObject::get_accDescription(VARIANT childId, BSTR* description) {
  return text(childId, KxAccessibleInterface::Description, description);
}

HRESULT KxAccessibleObject::get_accHelp(VARIANT childId, BSTR* help) {
  return text(childId, KxAccessibleInterface::Help, help);
}

HRESULT KxAccessibleObject::get_accKeyboardShortcut(VARIANT childId, BSTR* shortcut) {
  return text(childId, KxAccessibleInterface::KeyboardShortcut, shortcut);
}

HRESULT KxAccessibleObject::get_accRole(VARIANT childId, VARIANT* role) {
  return number(childId, [](KxAccessibleInterface* of) -> LONG { return of->role(); }, role);
}

HRESULT KxAccessibleObject::get_accState(VARIANT childId, VARIANT* state) {
  return number(
      childId, [](KxAccessibleInterface* of) { return static_cast<LONG>(of->state()); }, state);
}

HRESULT KxAccessibleObject::get_accHelpTopic(BSTR* file, VARIANT, long* topic) {
  KX_REQUIRE_ALIVE();
  if (file) *file = nullptr;
  // Help topics are never offered; the outputs get null and -1.
  if (topic) *topic = -1;
  return DISP_E_MEMBERNOTFOUND;
}

HRESULT KxAccessibleObject::get_accFocus(VARIANT* focus) {
  KX_REQUIRE_ALIVE();
  if (!focus) return E_POINTER;
  // With no focus inside this object the result is S_FALSE and empty; focus on this object itself
  // comes back as CHILDID_SELF.
  return answer(accessible_->focusChild(), focus);
}

HRESULT KxAccessibleObject::get_accSelection(VARIANT* selection) {
  KX_REQUIRE_ALIVE();
  if (selection) VariantInit(selection);
  return DISP_E_MEMBERNOTFOUND;
}

HRESULT KxAccessibleObject::get_accDefaultAction(VARIANT childId, BSTR* action) {
  return text(childId, kActionName, action);
}

HRESULT KxAccessibleObject::accSelect(long, VARIANT) {
  KX_REQUIRE_ALIVE();
  return DISP_E_MEMBERNOTFOUND;
}

HRESULT KxAccessibleObject::accLocation(long* left, long* top, long* width, long* height,
                                        VARIANT childId) {
  KX_REQUIRE_ALIVE();
  if (!left || !top || !width || !height) return E_POINTER;
  return onTarget(childId, [&](KxAccessibleInterface* of) {
    // rect() stores width and height in right and bottom, so they are passed straight out; an
    // invisible item reports 0, 0, -1, -1.
    const KxRect r = of->rect();  // (x, y, width, height)
    *left = r.left;
    *top = r.top;
    *width = r.right;
    *height = r.bottom;
    return S_OK;
  });
}

HRESULT KxAccessibleObject::navigateFrom(KxAccessibleInterface* from, long direction,
                                         long startChild, VARIANT* end) const {
  // Indexed by NAVDIR value: NAVDIR_UP through NAVDIR_RIGHT are 1 to 4, so slot 0 is unused.
  static constexpr uint32_t kDirections[] = {
      0, KxAccessibleInterface::Above, KxAccessibleInterface::Below, KxAccessibleInterface::Left,
      KxAccessibleInterface::Right};
  if (direction >= NAVDIR_UP && direction <= NAVDIR_RIGHT)
    return answer(from->navigate(kDirections[direction], 0), end);
  if (direction == NAVDIR_FIRSTCHILD || direction == NAVDIR_LASTCHILD) {
    // First and last child can only be asked for from the object itself. With no children,
    // child(0) is null, giving S_FALSE.
    if (startChild != CHILDID_SELF) return E_INVALIDARG;
    const int index = direction == NAVDIR_FIRSTCHILD ? 1 : from->childCount();
    return answer(from->child(index), end);
  }
  if (direction != NAVDIR_NEXT && direction != NAVDIR_PREVIOUS) return E_INVALIDARG;
  const int step = direction == NAVDIR_NEXT ? 1 : -1;
  // The start is a child of this object, so its neighbour is taken among this object's children,
  // e.g. start 3 with NEXT gives child 4. Stepping past either end gets null from child() and so
  // S_FALSE.
  if (startChild != CHILDID_SELF) return answer(accessible_->child(startChild + step), end);
  // From this object itself: its place among its parent's children.
  auto parent = KxAccessibleFactory::accessibleFor(from->parent());
  const int count = parent ? parent->childCount() : 0;
  for (int i = 1; i <= count; ++i) {
    if (parent->child(i) == from->object()) return answer(parent->child(i + step), end);
  }
  // Reached when there is no parent or this object is not among its children.
  VariantInit(end);
  return S_FALSE;
}

HRESULT KxAccessibleObject::accNavigate(long direction, VARIANT start, VARIANT* end) {
  if (!end) return E_POINTER;
  VariantInit(end);
  // onTarget rejects an invalid start id with E_INVALIDARG; end is already empty by then.
  return onTarget(start, [&](KxAccessibleInterface* from) {
    return navigateFrom(from, direction, childIdOf(start), end);
  });
}

HRESULT KxAccessibleObject::accHitTest(long x, long y, VARIANT* child) {
  KX_REQUIRE_ALIVE();
  if (!child) return E_POINTER;
  VariantInit(child);
  const int index = accessible_->childAt(x, y);
  // x and y are screen coordinates. A point off the object gives S_FALSE; index 0 returns the
  // object itself as CHILDID_SELF.
  if (index < 0) return S_FALSE;
  return answer(index == 0 ? accessible_->object() : accessible_->child(index), child);
}

HRESULT KxAccessibleObject::accDoDefaultAction(VARIANT childId) {
  return onTarget(childId, [](KxAccessibleInterface* of) {
    // doAction returning false means the object has no default action.
    return of->doAction() ? S_OK : DISP_E_MEMBERNOTFOUND;
  });
}

HRESULT KxAccessibleObject::put_accName(VARIANT, BSTR) {
  // Names and values are read-only, but a gone object still reports E_FAIL first.
  KX_REQUIRE_ALIVE();
  return E_NOTIMPL;
}

HRESULT KxAccessibleObject::put_accValue(VARIANT, BSTR) {
  KX_REQUIRE_ALIVE();
  return E_NOTIMPL;
}
