// Late-bound calls: IDispatch::Invoke over the standard dispatch ids of IAccessible.
#include "ui/access/KxAccessibleObject.h"

#include "ui/access/KxAccessibleInterface.h"

namespace {

// The index-th positional argument (0 first) as a 32-bit integer variant; an absent one is
// CHILDID_SELF, as for the optional child ids.
VARIANT argument(const DISPPARAMS* params, UINT index) {
  VARIANT value;
  VariantInit(&value);
  value.vt = VT_I4;
  value.lVal = CHILDID_SELF;
  // An absent argument, or one that cannot be converted, leaves CHILDID_SELF.
  if (!params || index >= params->cArgs) return value;
  VARIANT converted;
  VariantInit(&converted);
  // DISPPARAMS holds arguments last first, so positional index i lives at cArgs - 1 - i; with two
  // arguments, index 0 is rgvarg[1].
  if (SUCCEEDED(VariantChangeType(&converted, &params->rgvarg[params->cArgs - 1 - index], 0,
                                  VT_I4)))
    value.lVal = converted.lVal;
  return value;
}

// NOTE: the text is read through its address: the call filling it is an argument of the same
// call, and argument order is unspecified.
HRESULT fromBstr(HRESULT status, BSTR* filled, VARIANT* result) {
  // A failure passes through with the result left untouched.
  if (FAILED(status)) return status;
  BSTR text = *filled;
  if (!result) {
    // Without a result to take it, the string is freed so it is not leaked.
    SysFreeString(text);
    return status;
  }
  result->vt = VT_BSTR;
  // A null text, which the getters pair with S_FALSE, becomes an empty BSTR and S_OK, so
  // late-bound callers always receive a string.
  result->bstrVal = text ? text : SysAllocString(L"");
  return S_OK;
}

HRESULT fromDispatch(HRESULT status, IDispatch** filled, VARIANT* result) {
  IDispatch* object = *filled;
  // A missing object keeps the getter's status and leaves the result empty.
  if (FAILED(status) || !object) return status;
  if (!result) {
    object->Release();
    return status;
  }
  result->vt = VT_DISPATCH;
  result->pdispVal = object;
  return status;
}

// The byref 32-bit integer at the index-th argument; null when it is not one.
long* outLong(const DISPPARAMS* params, UINT index) {
  if (!params || index >= params->cArgs) return nullptr;
  VARIANT& v = params->rgvarg[params->cArgs - 1 - index];
  // Only an exact by-reference VT_I4 is accepted; anything else makes accLocation's case report
  // DISP_E_TYPEMISMATCH.
  return v.vt == (VT_BYREF | VT_I4) ? v.plVal : nullptr;
}

}  // namespace

HRESULT KxAccessibleObject::Invoke(DISPID id, REFIID, LCID, WORD, DISPPARAMS* params,
                                   VARIANT* result, EXCEPINFO*, UINT*) {
  if (!accessible_->isValid()) return E_FAIL;
  // The scratch variant lets invokeMember write its result unconditionally when the caller passed
  // none.
  VARIANT scratch;
  VariantInit(&scratch);
  if (result) VariantInit(result);
  return invokeMember(id, params, result ? result : &scratch);
}

HRESULT KxAccessibleObject::invokeMember(DISPID id, DISPPARAMS* params, VARIANT* result) {
  // Converted once up front: it is the child id for most members, the direction for accNavigate
  // and x for accHitTest.
  const VARIANT first = argument(params, 0);
  BSTR text = nullptr;
  IDispatch* object = nullptr;
  switch (id) {
    case -5000:
      return fromDispatch(get_accParent(&object), &object, result);
    case -5001: {
      long count = 0;
      // If the call fails, count stays 0 and is still written.
      const HRESULT status = get_accChildCount(&count);
      result->vt = VT_I4;
      result->lVal = count;
      return status;
    }
    case -5002:
      return fromDispatch(get_accChild(first, &object), &object, result);
    case -5003:
      return fromBstr(get_accName(first, &text), &text, result);
    case -5004:
      return fromBstr(get_accValue(first, &text), &text, result);
    case -5005:
      return fromBstr(get_accDescription(first, &text), &text, result);
    case -5006:
      // Role, state and focus write straight into the result variant.
      return get_accRole(first, result);
    case -5007:
      return get_accState(first, result);
    case -5008:
      return fromBstr(get_accHelp(first, &text), &text, result);
    case -5010:
      return fromBstr(get_accKeyboardShortcut(first, &text), &text, result);
    case -5011:
      return get_accFocus(result);
    case -5013:
      return fromBstr(get_accDefaultAction(first, &text), &text, result);
    case -5015: {
      // accLocation's four outputs must be the first four arguments, by reference; the child id
      // comes fifth.
      long* left = outLong(params, 0);
      long* top = outLong(params, 1);
      long* width = outLong(params, 2);
      long* height = outLong(params, 3);
      if (!left || !top || !width || !height) return DISP_E_TYPEMISMATCH;
      return accLocation(left, top, width, height, argument(params, 4));
    }
    case -5016:
      return accNavigate(first.lVal, argument(params, 1), result);
    case -5017:
      return accHitTest(first.lVal, argument(params, 1).lVal, result);
    case -5018:
      return accDoDefaultAction(first);
    default:
      return DISP_E_MEMBERNOTFOUND;
  }
}
