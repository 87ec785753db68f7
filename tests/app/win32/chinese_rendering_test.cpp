// The Chinese of the real window drawn as glyphs, not as the box of a missing glyph: under Wine the
// fonts behind the default user-interface font only reach a CJK font through the prefix's font
// links, and those depend on the locale Wine runs in. CTest runs these tests once more per locale.
#include <cstdint>
#include <memory>
#include <string>
#include <type_traits>
#include <vector>

#include "tests/app/win32/window_fixture.h"

namespace {

// Code points that no font maps, so every font draws them with its missing-glyph box.
constexpr wchar_t missingGlyph = L'\xFDD0';
constexpr wchar_t otherMissingGlyph = L'\xFDD1';

struct GdiObjectDeleter {
    void operator()(HGDIOBJ object) const { DeleteObject(object); }
};
using FontPtr = std::unique_ptr<std::remove_pointer_t<HFONT>, GdiObjectDeleter>;

// One character at a time drawn black on white in a 32-bit bitmap whose pixels can be compared.
class Canvas {
public:
    Canvas() {
        BITMAPINFO info{};
        info.bmiHeader.biSize = sizeof(BITMAPINFOHEADER);
        info.bmiHeader.biWidth = side;
        info.bmiHeader.biHeight = -side;
        info.bmiHeader.biPlanes = 1;
        info.bmiHeader.biBitCount = 32;
        info.bmiHeader.biCompression = BI_RGB;
        bitmap_.reset(CreateDIBSection(dc_.get(), &info, DIB_RGB_COLORS, &bits_, nullptr, 0));
        SelectObject(dc_.get(), bitmap_.get());
    }

    [[nodiscard]] bool ready() const { return dc_ && bitmap_ && bits_ != nullptr; }

    using Picture = std::vector<std::uint32_t>;

    [[nodiscard]] Picture draw(HFONT font, wchar_t character) {
        RECT whole{0, 0, side, side};
        FillRect(dc_.get(), &whole, static_cast<HBRUSH>(GetStockObject(WHITE_BRUSH)));
        const HGDIOBJ previous = SelectObject(dc_.get(), font);
        SetTextColor(dc_.get(), RGB(0, 0, 0));
        SetBkMode(dc_.get(), TRANSPARENT);
        DrawTextW(dc_.get(), &character, 1, &whole, DT_NOPREFIX | DT_SINGLELINE | DT_NOCLIP);
        SelectObject(dc_.get(), previous);
        GdiFlush();
        const auto* pixels = static_cast<const std::uint32_t*>(bits_);
        return Picture(pixels, pixels + side * side);
    }

    [[nodiscard]] static bool hasInk(const Picture& picture) {
        for (const std::uint32_t pixel : picture) {
            if ((pixel & 0xFFFFFFU) != 0xFFFFFFU) {
                return true;
            }
        }
        return false;
    }

private:
    // Large enough for a character of the caption font at any common DPI.
    static constexpr int side = 64;

    struct DcDeleter {
        void operator()(HDC dc) const { DeleteDC(dc); }
    };
    std::unique_ptr<std::remove_pointer_t<HDC>, DcDeleter> dc_{CreateCompatibleDC(nullptr)};
    std::unique_ptr<std::remove_pointer_t<HBITMAP>, GdiObjectDeleter> bitmap_;
    void* bits_ = nullptr;
};

class ChineseRendering : public MainWindowTest {
protected:
    // The characters beyond ASCII of `text` that `font` draws exactly like a missing glyph.
    [[nodiscard]] std::wstring drawnAsBoxes(HFONT font, std::wstring_view text) {
        Canvas canvas;
        EXPECT_TRUE(canvas.ready());
        const Canvas::Picture box = canvas.draw(font, missingGlyph);
        // A box without ink would match nothing, and every character would seem fine.
        EXPECT_TRUE(Canvas::hasInk(box)) << "the missing-glyph box draws nothing";
        std::wstring boxes;
        for (const wchar_t character : text) {
            if (character > L'\x7F' && canvas.draw(font, character) == box) {
                boxes += character;
            }
        }
        return boxes;
    }

    [[nodiscard]] static HFONT controlFont(HWND control) {
        return reinterpret_cast<HFONT>(SendMessageW(control, WM_GETFONT, 0, 0));
    }

    // The fonts Wine draws the title bar and the menu with.
    [[nodiscard]] static NONCLIENTMETRICSW nonClientMetrics() {
        NONCLIENTMETRICSW metrics{};
        metrics.cbSize = sizeof(metrics);
        EXPECT_TRUE(SystemParametersInfoW(SPI_GETNONCLIENTMETRICS, sizeof(metrics), &metrics, 0));
        return metrics;
    }

    // Every item text of the menu bar and of its drop-down menus.
    [[nodiscard]] static std::vector<std::wstring> menuTexts(HMENU menu) {
        std::vector<std::wstring> texts;
        for (int item = 0; item < GetMenuItemCount(menu); ++item) {
            wchar_t text[64] = {};
            GetMenuStringW(menu, static_cast<UINT>(item), text, 64, MF_BYPOSITION);
            texts.emplace_back(text);
            if (const HMENU dropDown = GetSubMenu(menu, item)) {
                const std::vector<std::wstring> inner = menuTexts(dropDown);
                texts.insert(texts.end(), inner.begin(), inner.end());
            }
        }
        return texts;
    }
};

// Without this the two tests below could pass on a set-up that draws boxes.
TEST_F(ChineseRendering, TellsTheMissingGlyphBoxFromAGlyph) {
    const HFONT font = controlFont(control(app::ControlId::inputLabel));
    const std::wstring text = std::wstring(L"\x6469") + otherMissingGlyph;  // 摩
    EXPECT_EQ(drawnAsBoxes(font, text), std::wstring(1, otherMissingGlyph));
}

TEST_F(ChineseRendering, EveryControlDrawsItsTextInItsFont) {
    for (const app::ControlDefinition& row : app::mainWindowDefinition.controls) {
        const HWND handle = control(row.id);
        const std::wstring text = gui::windowText(handle);
        EXPECT_EQ(drawnAsBoxes(controlFont(handle), text), L"") << row.name << ": " << text;
    }
}

TEST_F(ChineseRendering, CaptionAndMenuDrawTheirTextsInTheNonClientFonts) {
    const NONCLIENTMETRICSW metrics = nonClientMetrics();
    const FontPtr captionFont{CreateFontIndirectW(&metrics.lfCaptionFont)};
    const FontPtr menuFont{CreateFontIndirectW(&metrics.lfMenuFont)};
    ASSERT_TRUE(captionFont && menuFont);

    const std::wstring caption = gui::windowText(frame());
    ASSERT_FALSE(caption.empty());
    EXPECT_EQ(drawnAsBoxes(captionFont.get(), caption), L"") << "caption " << caption;

    const std::vector<std::wstring> items = menuTexts(GetMenu(frame()));
    ASSERT_FALSE(items.empty());
    for (const std::wstring& item : items) {
        EXPECT_EQ(drawnAsBoxes(menuFont.get(), item), L"") << "menu item " << item;
    }
}

}  // namespace
