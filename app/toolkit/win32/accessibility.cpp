/*
 * Sets the text of each labelled control's label as that control's accessible name through the
 * accessibility property service, and removes those names again. Every call creates the service
 * afresh, but only inside the COM apartment that the window's ComApartment entered on
 * construction. Without that apartment, or if creation fails, both calls do nothing. ComApartment
 * balances a successful CoInitializeEx with CoUninitialize when it is destroyed.
 */
#include "app/toolkit/win32/accessibility.h"

#include <windows.h>
// initguid.h makes oleacc.h define the service's GUIDs here, so no import library for them is
// needed.
#include <initguid.h>
#include <oleacc.h>

#include <memory>
#include <string>

#include "app/toolkit/win32/native_window.h"
#include "app/toolkit/win32/wide_text.h"

namespace toolkit::win32 {

namespace {

struct ReleaseInterface {
    // Drops the reference that CoCreateInstance handed out once the services pointer goes out of
    // scope.
    void operator()(IUnknown* object) const noexcept { object->Release(); }
};
using PropertyServices = std::unique_ptr<IAccPropServices, ReleaseInterface>;

[[nodiscard]] PropertyServices propertyServices(const Window& window) noexcept {
    if (!window.apartment.entered()) {
        return nullptr;
    }
    void* services = nullptr;
    // The apartment-threaded initialisation above is what allows this in-process creation on the
    // window's thread.
    if (FAILED(CoCreateInstance(CLSID_AccPropServices, nullptr, CLSCTX_INPROC_SERVER,
                                IID_IAccPropServices, &services))) {
        return nullptr;
    }
    return PropertyServices{static_cast<IAccPropServices*>(services)};
}

}  // namespace

ComApartment::ComApartment() noexcept
    : entered_(SUCCEEDED(CoInitializeEx(nullptr, COINIT_APARTMENTTHREADED))) {}

ComApartment::~ComApartment() {
    if (entered_) {
        CoUninitialize();
    }
}

void nameBoxesAfterLabels(const Window& window) noexcept {
    const PropertyServices services = propertyServices(window);
    if (!services) {
        return;
    }
    // Only controls with labelledBy get a name, and they take it from the label's definition text
    // rather than from the live label window.
    for (const app::ControlDefinition& control : window.definition.controls) {
        if (!control.labelledBy) {
            continue;
        }
        const app::ControlDefinition& label =
            app::controlOf(window.definition, *control.labelledBy);
        // Label texts are code page 936 bytes, and the property wants UTF-16.
        const std::wstring name = wideFromCodePage936(label.text);
        // A failure leaves the platform's own name, which is all a reader would have otherwise.
        static_cast<void>(services->SetHwndPropStr(controlHandle(window, control.id),
                                                   static_cast<DWORD>(OBJID_CLIENT), CHILDID_SELF,
                                                   PROPID_ACC_NAME, name.c_str()));
    }
}

void clearBoxNames(const Window& window) noexcept {
    const PropertyServices services = propertyServices(window);
    if (!services) {
        return;
    }
    // Only the name property is cleared, which is why the count passed is 1.
    MSAAPROPID names[] = {PROPID_ACC_NAME};
    for (const app::ControlDefinition& control : window.definition.controls) {
        // The same condition as in nameBoxesAfterLabels, so exactly the controls that were named
        // lose their name.
        if (control.labelledBy) {
            static_cast<void>(services->ClearHwndProps(controlHandle(window, control.id),
                                                       static_cast<DWORD>(OBJID_CLIENT),
                                                       CHILDID_SELF, names, 1));
        }
    }
}

}  // namespace toolkit::win32
