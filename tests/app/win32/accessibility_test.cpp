// The names that screen readers hear for the boxes, as the program hands them to Windows'
// annotation service. Wine has the service but keeps nothing it is given, so these tests put a
// recording service in its place: registered for the service's class in this process, it is
// what the program's own CoCreateInstance finds.
#include <windows.h>
// initguid.h makes oleacc.h define the service's GUIDs here.
#include <initguid.h>
#include <oleacc.h>

#include <map>
#include <string>
#include <string_view>

#include "app/strings.h"
#include "app/toolkit/win32/wide_text.h"
#include "tests/app/win32/window_fixture.h"

namespace {

using app::ControlId;

// COM objects are released, never deleted through their interfaces, which therefore have no
// virtual destructor.
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wnon-virtual-dtor"

// What the program asked to be said for one window.
struct Annotation {
    DWORD object;
    DWORD child;
    std::wstring name;
};

// Keeps the names given for windows and forgets those cleared, as Windows' service does, and
// counts any other call, which the program has no reason to make. It lives as long as the test;
// its references only keep COM's rules.
class RecordingServices final : public IAccPropServices {
public:
    std::map<HWND, Annotation> names;
    int otherCalls = 0;

    HRESULT WINAPI QueryInterface(REFIID interfaceId, void** object) override {
        if (IsEqualIID(interfaceId, IID_IUnknown) ||
            IsEqualIID(interfaceId, IID_IAccPropServices)) {
            *object = static_cast<IAccPropServices*>(this);
            AddRef();
            return S_OK;
        }
        *object = nullptr;
        return E_NOINTERFACE;
    }
    ULONG WINAPI AddRef() override { return ++references_; }
    ULONG WINAPI Release() override { return --references_; }

    HRESULT WINAPI SetHwndPropStr(HWND window, DWORD object, DWORD child, MSAAPROPID property,
                                  LPCWSTR text) override {
        if (!IsEqualGUID(property, PROPID_ACC_NAME) || text == nullptr) {
            return other();
        }
        names[window] = {object, child, text};
        return S_OK;
    }
    HRESULT WINAPI ClearHwndProps(HWND window, DWORD object, DWORD child,
                                  const MSAAPROPID* properties, int count) override {
        for (int index = 0; index < count; ++index) {
            const auto named = names.find(window);
            if (IsEqualGUID(properties[index], PROPID_ACC_NAME) && named != names.end() &&
                named->second.object == object && named->second.child == child) {
                names.erase(named);
            }
        }
        return S_OK;
    }

    HRESULT WINAPI SetPropValue(const BYTE*, DWORD, MSAAPROPID, VARIANT) override {
        return other();
    }
    HRESULT WINAPI SetPropServer(const BYTE*, DWORD, const MSAAPROPID*, int, IAccPropServer*,
                                 AnnoScope) override {
        return other();
    }
    HRESULT WINAPI ClearProps(const BYTE*, DWORD, const MSAAPROPID*, int) override {
        return other();
    }
    HRESULT WINAPI SetHwndProp(HWND, DWORD, DWORD, MSAAPROPID, VARIANT) override { return other(); }
    HRESULT WINAPI SetHwndPropServer(HWND, DWORD, DWORD, const MSAAPROPID*, int, IAccPropServer*,
                                     AnnoScope) override {
        return other();
    }
    HRESULT WINAPI ComposeHwndIdentityString(HWND, DWORD, DWORD, BYTE**, DWORD*) override {
        return other();
    }
    HRESULT WINAPI DecomposeHwndIdentityString(const BYTE*, DWORD, HWND*, DWORD*, DWORD*) override {
        return other();
    }
    HRESULT WINAPI SetHmenuProp(HMENU, DWORD, MSAAPROPID, VARIANT) override { return other(); }
    HRESULT WINAPI SetHmenuPropStr(HMENU, DWORD, MSAAPROPID, LPCWSTR) override { return other(); }
    HRESULT WINAPI SetHmenuPropServer(HMENU, DWORD, const MSAAPROPID*, int, IAccPropServer*,
                                      AnnoScope) override {
        return other();
    }
    HRESULT WINAPI ClearHmenuProps(HMENU, DWORD, const MSAAPROPID*, int) override {
        return other();
    }
    HRESULT WINAPI ComposeHmenuIdentityString(HMENU, DWORD, BYTE**, DWORD*) override {
        return other();
    }
    HRESULT WINAPI DecomposeHmenuIdentityString(const BYTE*, DWORD, HMENU*, DWORD*) override {
        return other();
    }

private:
    HRESULT other() {
        ++otherCalls;
        return E_NOTIMPL;
    }
    ULONG references_ = 1;
};

// Hands out the one recording service to every CoCreateInstance of the service's class.
class RecordingServicesFactory final : public IClassFactory {
public:
    explicit RecordingServicesFactory(RecordingServices& services) : services_(services) {}

    HRESULT WINAPI QueryInterface(REFIID interfaceId, void** object) override {
        if (IsEqualIID(interfaceId, IID_IUnknown) || IsEqualIID(interfaceId, IID_IClassFactory)) {
            *object = static_cast<IClassFactory*>(this);
            AddRef();
            return S_OK;
        }
        *object = nullptr;
        return E_NOINTERFACE;
    }
    ULONG WINAPI AddRef() override { return ++references_; }
    ULONG WINAPI Release() override { return --references_; }
    HRESULT WINAPI CreateInstance(IUnknown* outer, REFIID interfaceId, void** object) override {
        if (outer != nullptr) {
            *object = nullptr;
            return CLASS_E_NOAGGREGATION;
        }
        return services_.QueryInterface(interfaceId, object);
    }
    HRESULT WINAPI LockServer(BOOL /*lock*/) override { return S_OK; }

private:
    RecordingServices& services_;
    ULONG references_ = 1;
};

#pragma GCC diagnostic pop

class ScreenReaderNames : public MainWindowTest {
protected:
    void SetUp() override {
        // The window's own apartment comes and goes with it; the registration must outlive it.
        ASSERT_TRUE(SUCCEEDED(CoInitializeEx(nullptr, COINIT_APARTMENTTHREADED)));
        ASSERT_EQ(CoRegisterClassObject(CLSID_AccPropServices, &factory_, CLSCTX_INPROC_SERVER,
                                        REGCLS_MULTIPLEUSE, &registration_),
                  S_OK);
        MainWindowTest::SetUp();
    }
    void TearDown() override {
        MainWindowTest::TearDown();
        CoRevokeClassObject(registration_);
        CoUninitialize();
    }

    RecordingServices services_;
    RecordingServicesFactory factory_{services_};
    DWORD registration_ = 0;
};

TEST_F(ScreenReaderNames, EachBoxIsNamedAfterItsOwnLabelUntilTheWindowCloses) {
    const struct {
        ControlId box;
        std::string_view label;
    } cases[] = {{ControlId::inputBox, app::strings::inputLabel},
                 {ControlId::resultBox, app::strings::resultLabel},
                 {ControlId::separatorBox, app::strings::separatorLabel}};
    EXPECT_EQ(services_.names.size(), std::size(cases)) << "names for controls without a label";
    for (const auto& testCase : cases) {
        const auto named = services_.names.find(control(testCase.box));
        ASSERT_NE(named, services_.names.end()) << "box " << app::indexOf(testCase.box);
        // The box itself, not one of its parts.
        EXPECT_EQ(named->second.object, static_cast<DWORD>(OBJID_CLIENT));
        EXPECT_EQ(named->second.child, static_cast<DWORD>(CHILDID_SELF));
        EXPECT_EQ(named->second.name, toolkit::win32::wideFromCodePage936(testCase.label));
    }
    EXPECT_EQ(services_.otherCalls, 0);

    closeWindow();
    // The service keeps a name for as long as it is not cleared, even for a window handle that
    // a later window is given.
    EXPECT_TRUE(services_.names.empty()) << "names outlive the window";
}

}  // namespace
