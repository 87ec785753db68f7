// What the executable carries besides its code: manifest, version block, icon, and the kind of
// program it is.
#include <windows.h>

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "tests/app/win32/program_paths.h"

namespace {

// Deleter for std::unique_ptr, so a loaded module is freed on every path out of a test, including
// a failed ASSERT.
struct FreeModule {
    void operator()(HMODULE module) const noexcept { FreeLibrary(module); }
};
using Module = std::unique_ptr<std::remove_pointer_t<HMODULE>, FreeModule>;

// Maps the program as a data file and resource image, so its resources can be read without running
// any of its code; null when the load fails.
[[nodiscard]] Module programAsData() {
    return Module{LoadLibraryExW(programPath().c_str(), nullptr,
                                 LOAD_LIBRARY_AS_DATAFILE | LOAD_LIBRARY_AS_IMAGE_RESOURCE)};
}

[[nodiscard]] std::string_view resourceBytes(HMODULE module, const wchar_t* name,
                                             const wchar_t* type) {
    // A missing resource gives an empty view, which the callers' size and find checks then fail
    // on.
    const HRSRC resource = FindResourceW(module, name, type);
    if (resource == nullptr) {
        return {};
    }
    const HGLOBAL loaded = LoadResource(module, resource);
    // The view points into the mapped module and is valid only while the Module it came from is
    // alive.
    return {static_cast<const char*>(LockResource(loaded)), SizeofResource(module, resource)};
}

class ProgramFile : public testing::Test {
protected:
    void SetUp() override {
        const std::wstring path = programPath();
        DWORD ignored = 0;
        // GetFileVersionInfoSizeW returns 0 when the file has no version block, which leaves the
        // vector empty for the next check.
        versionBlock.resize(GetFileVersionInfoSizeW(path.c_str(), &ignored));
        ASSERT_FALSE(versionBlock.empty()) << "no version block";
        ASSERT_TRUE(GetFileVersionInfoW(path.c_str(), 0, static_cast<DWORD>(versionBlock.size()),
                                        versionBlock.data()));
    }

    [[nodiscard]] std::wstring versionString(const wchar_t* field) {
        // The block name 080404B0 is a language and code page pair; the first test checks that the
        // Translation entry holds the same pair.
        const std::wstring query = std::wstring(L"\\StringFileInfo\\080404B0\\") + field;
        void* value = nullptr;
        UINT length = 0;
        // A missing or empty value becomes a visible marker, so a failed EXPECT prints something
        // readable.
        if (!VerQueryValueW(versionBlock.data(), query.c_str(), &value, &length) || length == 0) {
            return L"(missing)";
        }
        // The value is read up to its terminating null rather than by length.
        return std::wstring(static_cast<const wchar_t*>(value));
    }

    std::vector<char> versionBlock;
};

TEST_F(ProgramFile, VersionBlockNamesTheProductInChineseForThePrc) {
    EXPECT_EQ(versionString(L"ProductName"), L"\u6469\u65AF\u7801");  // 摩斯码
    EXPECT_EQ(versionString(L"FileDescription"), L"\u6469\u65AF\u7801");
    EXPECT_EQ(versionString(L"FileVersion"), L"1.0.0.0");
    EXPECT_EQ(versionString(L"ProductVersion"), L"1.0.0.0");
    const std::wstring team = L"\u70B9\u5212\u5C0F\u7EC4";  // 点划小组
    EXPECT_EQ(versionString(L"CompanyName"), team);
    EXPECT_NE(versionString(L"LegalCopyright").find(team), std::wstring::npos);
    EXPECT_NE(versionString(L"Comments").find(team), std::wstring::npos);

    void* value = nullptr;
    UINT length = 0;
    ASSERT_TRUE(
        VerQueryValueW(versionBlock.data(), L"\\VarFileInfo\\Translation", &value, &length));
    // 4 bytes hold one language WORD and one code page WORD.
    ASSERT_EQ(length, 4U);
    EXPECT_EQ(static_cast<const WORD*>(value)[0], 0x0804);
    EXPECT_EQ(static_cast<const WORD*>(value)[1], 0x04B0);

    ASSERT_TRUE(VerQueryValueW(versionBlock.data(), L"\\", &value, &length));
    const auto* fixed = static_cast<const VS_FIXEDFILEINFO*>(value);
    EXPECT_EQ(fixed->dwFileVersionMS, 0x00010000U);
    EXPECT_EQ(fixed->dwFileVersionLS, 0U);
    EXPECT_EQ(fixed->dwProductVersionMS, 0x00010000U);
    EXPECT_EQ(fixed->dwProductVersionLS, 0U);
    // No flag may be set among those the mask marks as valid.
    EXPECT_EQ(fixed->dwFileFlags & fixed->dwFileFlagsMask, 0U);
    EXPECT_EQ(fixed->dwFileOS, static_cast<DWORD>(VOS__WINDOWS32));
    EXPECT_EQ(fixed->dwFileType, static_cast<DWORD>(VFT_APP));
}

TEST_F(ProgramFile, IconGroupHoldsOne50By50ImageWith32Bits) {
    const Module program = programAsData();
    ASSERT_TRUE(program);
    const std::string_view group = resourceBytes(program.get(), L"DEFAULT_ICON", RT_GROUP_ICON);
    // A group: reserved, type 1, count, then one 14-byte entry per image.
    ASSERT_EQ(group.size(), 6U + 14U);
    // Bytes are read unsigned and WORDs assembled little-endian, so byte(4)|byte(5)<<8 is the
    // image count.
    const auto byte = [&group](std::size_t at) { return static_cast<unsigned char>(group[at]); };
    EXPECT_EQ(byte(4) | byte(5) << 8, 1);
    // The single entry starts at offset 6: width and height at 6 and 7, and its bit count at 12
    // and 13.
    EXPECT_EQ(byte(6), 50);
    EXPECT_EQ(byte(7), 50);
    EXPECT_EQ(byte(12) | byte(13) << 8, 32);
}

TEST_F(ProgramFile, ManifestAsksForAdministratorAndCommonControls6) {
    const Module program = programAsData();
    ASSERT_TRUE(program);
    const std::string manifest{
        resourceBytes(program.get(), MAKEINTRESOURCEW(1), MAKEINTRESOURCEW(24))};
    for (const char* expected :
         {R"(level="requireAdministrator")", R"(uiAccess="false")",
          R"(name="DotDash.MorseCode" version="1.0.0.0")",
          R"(name="Microsoft.Windows.Common-Controls")", R"(version="6.0.0.0")",
          R"(publicKeyToken="6595b64144ccf1df")", R"(processorArchitecture="x86")"}) {
        // The failing substring is printed, so a mismatch shows which attribute is missing.
        EXPECT_NE(manifest.find(expected), std::string::npos) << expected;
    }
}

TEST_F(ProgramFile, IsA32BitWindowsGuiProgram) {
    // Only LOAD_LIBRARY_AS_DATAFILE is passed here, so the handle gives access to the file's
    // headers as laid out on disk.
    const Module program{LoadLibraryExW(programPath().c_str(), nullptr, LOAD_LIBRARY_AS_DATAFILE)};
    ASSERT_TRUE(program);
    // A data file mapping marks its base address with the low bit.
    const auto* base = reinterpret_cast<const unsigned char*>(
        reinterpret_cast<ULONG_PTR>(program.get()) & ~ULONG_PTR{3});
    const auto* dos = reinterpret_cast<const IMAGE_DOS_HEADER*>(base);
    // e_lfanew is the offset of the NT headers; FileHeader has the same layout in the 32-bit and
    // 64-bit forms, so Machine is read correctly in either case.
    const auto* headers = reinterpret_cast<const IMAGE_NT_HEADERS32*>(base + dos->e_lfanew);
    EXPECT_EQ(headers->FileHeader.Machine, IMAGE_FILE_MACHINE_I386);
    EXPECT_EQ(headers->OptionalHeader.Subsystem, IMAGE_SUBSYSTEM_WINDOWS_GUI);
}

}  // namespace
