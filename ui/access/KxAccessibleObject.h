#pragma once

#include <windows.h>

#include <oleacc.h>
#include <servprov.h>

#include <memory>

class KxAccessibleInterface;
class KxRttiObject;

// The COM face of one accessible interface, as screen readers reach it: IAccessible (a dual
// IDispatch interface) and IServiceProvider, which hands out the same IAccessible. It owns
// its interface; once the described object is gone every call fails with E_FAIL.
class KxAccessibleObject final : public IAccessible, public IServiceProvider {
 public:
  // Takes interface; the new object holds one reference for the caller.
  explicit KxAccessibleObject(std::unique_ptr<KxAccessibleInterface> accessible);
  // The object describing object with one reference for the caller; null when nothing does.
  static KxAccessibleObject* create(KxRttiObject* object);
  static const IID& iidAccessible();

  KxAccessibleInterface* accessible() const { return accessible_.get(); }

  // IUnknown
  HRESULT STDMETHODCALLTYPE QueryInterface(REFIID iid, void** out) override;
  ULONG STDMETHODCALLTYPE AddRef() override;
  ULONG STDMETHODCALLTYPE Release() override;
  // IDispatch
  HRESULT STDMETHODCALLTYPE GetTypeInfoCount(UINT* count) override;
  HRESULT STDMETHODCALLTYPE GetTypeInfo(UINT index, LCID locale, ITypeInfo** info) override;
  HRESULT STDMETHODCALLTYPE GetIDsOfNames(REFIID iid, LPOLESTR* names, UINT count, LCID locale,
                                          DISPID* ids) override;
  HRESULT STDMETHODCALLTYPE Invoke(DISPID id, REFIID iid, LCID locale, WORD flags,
                                   DISPPARAMS* params, VARIANT* result, EXCEPINFO* exception,
                                   UINT* badArgument) override;
  // IAccessible
  HRESULT STDMETHODCALLTYPE get_accParent(IDispatch** parent) override;
  HRESULT STDMETHODCALLTYPE get_accChildCount(long* count) override;
  HRESULT STDMETHODCALLTYPE get_accChild(VARIANT childId, IDispatch** child) override;
  HRESULT STDMETHODCALLTYPE get_accName(VARIANT childId, BSTR* name) override;
  HRESULT STDMETHODCALLTYPE get_accValue(VARIANT childId, BSTR* value) override;
  HRESULT STDMETHODCALLTYPE get_accDescription(VARIANT childId, BSTR* description) override;
  HRESULT STDMETHODCALLTYPE get_accRole(VARIANT childId, VARIANT* role) override;
  HRESULT STDMETHODCALLTYPE get_accState(VARIANT childId, VARIANT* state) override;
  HRESULT STDMETHODCALLTYPE get_accHelp(VARIANT childId, BSTR* help) override;
  HRESULT STDMETHODCALLTYPE get_accHelpTopic(BSTR* file, VARIANT childId, long* topic) override;
  HRESULT STDMETHODCALLTYPE get_accKeyboardShortcut(VARIANT childId, BSTR* shortcut) override;
  HRESULT STDMETHODCALLTYPE get_accFocus(VARIANT* focus) override;
  HRESULT STDMETHODCALLTYPE get_accSelection(VARIANT* selection) override;
  HRESULT STDMETHODCALLTYPE get_accDefaultAction(VARIANT childId, BSTR* action) override;
  HRESULT STDMETHODCALLTYPE accSelect(long flags, VARIANT childId) override;
  HRESULT STDMETHODCALLTYPE accLocation(long* left, long* top, long* width, long* height,
                                        VARIANT childId) override;
  HRESULT STDMETHODCALLTYPE accNavigate(long direction, VARIANT start, VARIANT* end) override;
  HRESULT STDMETHODCALLTYPE accHitTest(long x, long y, VARIANT* child) override;
  HRESULT STDMETHODCALLTYPE accDoDefaultAction(VARIANT childId) override;
  HRESULT STDMETHODCALLTYPE put_accName(VARIANT childId, BSTR name) override;
  HRESULT STDMETHODCALLTYPE put_accValue(VARIANT childId, BSTR value) override;
  // IServiceProvider
  HRESULT STDMETHODCALLTYPE QueryService(REFGUID service, REFIID iid, void** out) override;

 private:
  ~KxAccessibleObject();

  // The interface childId names: this one for CHILDID_SELF, a child's own otherwise (kept in
  // holder); null when the id is out of range.
  KxAccessibleInterface* target(const VARIANT& childId,
                                std::unique_ptr<KxAccessibleInterface>* holder) const;
  // Runs read on the interface childId names: E_FAIL once the object is gone, E_INVALIDARG for
  // an id out of range.
  template <typename Read>
  HRESULT onTarget(const VARIANT& childId, Read read) const;
  HRESULT text(const VARIANT& childId, int kind, BSTR* out) const;
  HRESULT number(const VARIANT& childId, LONG (*read)(KxAccessibleInterface*), VARIANT* out) const;
  // object as a child id (0 for this object) or as a dispatch object; empty for null.
  HRESULT answer(KxRttiObject* object, VARIANT* out) const;
  HRESULT navigateFrom(KxAccessibleInterface* from, long direction, long startChild,
                       VARIANT* end) const;
  HRESULT invokeMember(DISPID id, DISPPARAMS* params, VARIANT* result);

  LONG references_ = 1;
  std::unique_ptr<KxAccessibleInterface> accessible_;
};
