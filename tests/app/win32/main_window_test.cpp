// The real window as it opens, where only Win32 can get it wrong: place, texts, font, frame,
// styles.
#include "app/placement.h"
#include "app/strings.h"
#include "app/toolkit/win32/wide_text.h"
#include "tests/app/win32/window_fixture.h"

namespace {

using app::ControlId;
using app::ControlKind;
using toolkit::win32::wideFromCodePage936;

const app::WindowDefinition& definition = app::mainWindowDefinition;

[[nodiscard]] DWORD styleOf(HWND window) {
    return static_cast<DWORD>(GetWindowLongW(window, GWL_STYLE));
}
[[nodiscard]] DWORD extendedStyleOf(HWND window) {
    return static_cast<DWORD>(GetWindowLongW(window, GWL_EXSTYLE));
}

using MainWindowLayout = MainWindowTest;

// The outer rectangle must match the placement helper's centring of the definition's outer size on
// the primary screen. The size itself is checked against the literal 286 by 390, so changing the
// definition's size also means changing these numbers.
TEST_F(MainWindowLayout, OpensCentredAtItsFixedSizeWithTheInputBoxFocused) {
    RECT outer{};
    GetWindowRect(frame(), &outer);
    const app::Point expected = app::centredOnScreen(
        definition.outerSize, {GetSystemMetrics(SM_CXSCREEN), GetSystemMetrics(SM_CYSCREEN)});
    EXPECT_EQ(outer.left, expected.x);
    EXPECT_EQ(outer.top, expected.y);
    EXPECT_EQ(outer.right - outer.left, 286);
    EXPECT_EQ(outer.bottom - outer.top, 390);
    // The frame must be the foreground window and the input box must already hold the focus,
    // without the test focusing anything.
    EXPECT_EQ(GetForegroundWindow(), frame());
    EXPECT_EQ(focused(), ControlId::inputBox);
    EXPECT_EQ(gui::windowText(frame()), wideFromCodePage936(app::strings::windowCaption));
}

TEST_F(MainWindowLayout, TextsAreThoseOfTheDefinitionAndTheBoxesStartEmpty) {
    for (const app::ControlDefinition& row : definition.controls) {
        // Each control's text, read as UTF-16, must equal the definition's code page 936 text
        // converted to UTF-16. The help box's text is checked once more below as bytes.
        EXPECT_EQ(wideText(row.id), wideFromCodePage936(row.text)) << row.name;
    }
    EXPECT_EQ(text(ControlId::helpBox), std::string(app::strings::helpBoxText));
    for (const ControlId box :
         {ControlId::inputBox, ControlId::separatorBox, ControlId::resultBox}) {
        EXPECT_EQ(text(box), "");
    }
    // Both values start at 1, so if EM_GETSEL wrote nothing the expectations fail. The help box
    // must open with an empty selection at position 0.
    DWORD start = 1, end = 1;
    SendMessageW(control(ControlId::helpBox), EM_GETSEL, reinterpret_cast<WPARAM>(&start),
                 reinterpret_cast<LPARAM>(&end));
    EXPECT_EQ(start, 0U);
    EXPECT_EQ(end, 0U);
}

TEST_F(MainWindowLayout, WindowAndControlsUseTheDefaultGuiFont) {
    const auto defaultFont = reinterpret_cast<LRESULT>(GetStockObject(DEFAULT_GUI_FONT));
    for (const app::ControlDefinition& row : definition.controls) {
        // The comparison is by handle: each control must hold the stock DEFAULT_GUI_FONT object
        // itself, not a separately created font that merely looks the same.
        EXPECT_EQ(SendMessageW(control(row.id), WM_GETFONT, 0, 0), defaultFont) << row.name;
    }
}

TEST_F(MainWindowLayout, FrameIsFixedWithMinimiseButNoMaximise) {
    const DWORD style = styleOf(frame());
    EXPECT_EQ(style & (WS_CAPTION | WS_SYSMENU | WS_MINIMIZEBOX),
              static_cast<DWORD>(WS_CAPTION | WS_SYSMENU | WS_MINIMIZEBOX));
    EXPECT_EQ(style & (WS_MAXIMIZEBOX | WS_THICKFRAME), 0U);
    // The class background must be the system button-face brush handle itself, not a brush of the
    // same colour.
    EXPECT_EQ(GetClassLongPtrW(frame(), GCLP_HBRBACKGROUND),
              reinterpret_cast<ULONG_PTR>(GetSysColorBrush(COLOR_BTNFACE)));

    // Neither a double click on the title bar nor the frame's edges change the size.
    RECT outer{};
    GetWindowRect(frame(), &outer);
    // This simulates a double click on the title bar, 8 pixels below the top edge at mid-width. On
    // a maximisable frame that would change the size, so the rectangle must stay exactly the same.
    SendMessageW(frame(), WM_NCLBUTTONDBLCLK, HTCAPTION,
                 MAKELPARAM((outer.left + outer.right) / 2, outer.top + 8));
    settle();
    RECT after{};
    GetWindowRect(frame(), &after);
    EXPECT_TRUE(EqualRect(&outer, &after));
    // The points are on the left edge, the right edge, the bottom edge and the bottom-right
    // corner. right and bottom are exclusive, hence the minus one. None of them may hit-test as
    // any of the sizing codes HTSIZEFIRST to HTSIZELAST.
    for (const POINT edge : {POINT{outer.left, (outer.top + outer.bottom) / 2},
                             POINT{outer.right - 1, (outer.top + outer.bottom) / 2},
                             POINT{(outer.left + outer.right) / 2, outer.bottom - 1},
                             POINT{outer.right - 1, outer.bottom - 1}}) {
        const LRESULT hit = SendMessageW(frame(), WM_NCHITTEST, 0, MAKELPARAM(edge.x, edge.y));
        EXPECT_TRUE(hit < HTSIZEFIRST || hit > HTSIZELAST) << "sizing handle " << hit;
    }
}

// For each control, every bit of present must be set and no bit of absent may be. extendedPresent
// is compared only with the WS_EX_CLIENTEDGE bit, so it is either that bit or 0.
struct ExpectedStyle {
    ControlId id;
    const wchar_t* className;
    DWORD present;
    DWORD absent;
    DWORD extendedPresent;
};

// clang-format off
const ExpectedStyle expectedStyles[] = {
    {ControlId::inputBox,       L"Edit",   ES_MULTILINE | WS_VSCROLL | WS_TABSTOP | ES_WANTRETURN, ES_READONLY | ES_AUTOHSCROLL | WS_HSCROLL | ES_PASSWORD | ES_UPPERCASE | ES_LOWERCASE | ES_NOHIDESEL, WS_EX_CLIENTEDGE},
    {ControlId::resultBox,      L"Edit",   ES_MULTILINE | WS_VSCROLL | WS_TABSTOP | ES_WANTRETURN, ES_READONLY | ES_AUTOHSCROLL | WS_HSCROLL | ES_PASSWORD | ES_UPPERCASE | ES_LOWERCASE | ES_NOHIDESEL, WS_EX_CLIENTEDGE},
    {ControlId::separatorBox,   L"Edit",   ES_AUTOHSCROLL | WS_TABSTOP,                            ES_MULTILINE | ES_READONLY | WS_VSCROLL | ES_PASSWORD | ES_UPPERCASE | ES_LOWERCASE,       WS_EX_CLIENTEDGE},
    {ControlId::helpBox,        L"Edit",   ES_MULTILINE | ES_READONLY | WS_TABSTOP,                WS_VSCROLL | WS_HSCROLL | WS_BORDER | ES_AUTOHSCROLL,                                     0},
    {ControlId::decodeButton,   L"Button", BS_MULTILINE | BS_CENTER | BS_VCENTER | WS_TABSTOP,     BS_DEFPUSHBUTTON | BS_BITMAP | BS_ICON,                                                   0},
    {ControlId::encodeButton,   L"Button", BS_MULTILINE | BS_CENTER | BS_VCENTER | WS_TABSTOP,     BS_DEFPUSHBUTTON | BS_BITMAP | BS_ICON,                                                   0},
    {ControlId::inputLabel,     L"Static", SS_NOPREFIX | SS_CENTERIMAGE,                           WS_TABSTOP | SS_NOTIFY,                                                                   0},
    {ControlId::resultLabel,    L"Static", SS_NOPREFIX | SS_CENTERIMAGE,                           WS_TABSTOP | SS_NOTIFY,                                                                   0},
    {ControlId::separatorLabel, L"Static", SS_NOPREFIX | SS_CENTERIMAGE,                           WS_TABSTOP | SS_NOTIFY,                                                                   0},
};
// clang-format on

TEST_F(MainWindowLayout, ControlsCarryTheStylesOfTheirKind) {
    for (const ExpectedStyle& expected : expectedStyles) {
        const HWND handle = control(expected.id);
        // Names the control in every failure reported during this iteration.
        SCOPED_TRACE(app::controlOf(definition, expected.id).name);
        EXPECT_EQ(gui::className(handle), expected.className);
        EXPECT_EQ(styleOf(handle) & expected.present, expected.present);
        EXPECT_EQ(styleOf(handle) & expected.absent, 0U);
        EXPECT_EQ(extendedStyleOf(handle) & WS_EX_CLIENTEDGE, expected.extendedPresent);
    }
    // A label never starts a second line.
    EXPECT_EQ(styleOf(control(ControlId::inputLabel)) & SS_TYPEMASK,
              static_cast<DWORD>(SS_LEFTNOWORDWRAP));
}

// WM_CTLCOLORSTATIC is sent straight to the frame with a memory DC, just as a static or read-only
// edit control would send it when painting.
TEST_F(MainWindowLayout, LabelsAreDrawnOnNothingAndTheHelpBoxOnTheWindowColour) {
    const HDC context = CreateCompatibleDC(nullptr);
    ASSERT_NE(context, nullptr);
    for (const ControlId label :
         {ControlId::inputLabel, ControlId::resultLabel, ControlId::separatorLabel}) {
        // The mode is reset to OPAQUE before each label, so the frame has to switch it to
        // TRANSPARENT on every call, not only the first.
        SetBkMode(context, OPAQUE);
        const LRESULT brush =
            SendMessageW(frame(), WM_CTLCOLORSTATIC, reinterpret_cast<WPARAM>(context),
                         reinterpret_cast<LPARAM>(control(label)));
        EXPECT_EQ(brush, reinterpret_cast<LRESULT>(GetStockObject(NULL_BRUSH)));
        EXPECT_EQ(GetBkMode(context), TRANSPARENT);
    }
    const LRESULT helpBrush =
        SendMessageW(frame(), WM_CTLCOLORSTATIC, reinterpret_cast<WPARAM>(context),
                     reinterpret_cast<LPARAM>(control(ControlId::helpBox)));
    // The read-only help box asks through the same message and must get the button-face brush. Its
    // DC's background colour must also be set to that same colour.
    EXPECT_EQ(helpBrush, reinterpret_cast<LRESULT>(GetSysColorBrush(COLOR_BTNFACE)));
    EXPECT_EQ(GetBkColor(context), GetSysColor(COLOR_BTNFACE));
    DeleteDC(context);
}

}  // namespace
