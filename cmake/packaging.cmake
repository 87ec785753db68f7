# What a user installs: the native Linux program as a .deb, the Windows program as a .zip with
# a short text on how to start it. Both take the project's version; cpack in the build folder
# makes them (scripts/package builds both). Both are called morse-translator, like the program in
# them: Debian's archive has unrelated packages and programs called morse, and apt would take a
# package of that name for an older version of its own.
include(GNUInstallDirs)
set(CPACK_PACKAGE_NAME morse-translator)
set(CPACK_PACKAGE_VENDOR "DotDash")
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "Translate between plain text and Morse code")
set(CPACK_PACKAGE_DESCRIPTION "A small desktop tool with a Simplified Chinese user interface: type or\n\
paste text, press a button, and read its Morse code, or the text back from\n\
Morse code. The command morse-translator-cli does the same translations for\n\
files and pipes of any size.")
set(CPACK_PACKAGE_DIRECTORY ${PROJECT_BINARY_DIR}/packages)
set(CPACK_STRIP_FILES ON)

if(MORSE_TOOLKIT STREQUAL "qt")
    set(CPACK_GENERATOR DEB)
    set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
    execute_process(COMMAND dpkg --print-architecture
        OUTPUT_VARIABLE deb_architecture OUTPUT_STRIP_TRAILING_WHITESPACE)
    set(CPACK_DEBIAN_FILE_NAME "morse-translator_${PROJECT_VERSION}_${deb_architecture}.deb")
    set(CPACK_DEBIAN_PACKAGE_ARCHITECTURE ${deb_architecture})
    set(CPACK_DEBIAN_PACKAGE_MAINTAINER "DotDash <dotdash@example.org>")
    set(CPACK_DEBIAN_PACKAGE_SECTION utils)
    set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
    # Dependencies from the shared libraries the program links, as dpkg-shlibdeps finds them;
    # the Chinese button texts and a CJK font are what the program needs besides.
    set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
    set(CPACK_DEBIAN_PACKAGE_RECOMMENDS "qt6-translations-l10n, fonts-wqy-microhei | fonts-noto-cjk")
    set(CPACK_DEBIAN_PACKAGE_CONTROL_STRICT_PERMISSION ON)
    # What Debian's policy asks of every package besides the program: a copyright file, the
    # changelog and a manual page, the last two compressed as it prescribes.
    set(desktop_files ${PROJECT_SOURCE_DIR}/app/toolkit/qt/install)
    set(changelog_gz ${PROJECT_BINARY_DIR}/changelog.gz)
    set(manual_page_gz ${PROJECT_BINARY_DIR}/morse-translator.1.gz)
    add_custom_command(OUTPUT ${changelog_gz} ${manual_page_gz}
        COMMAND gzip -9nc ${desktop_files}/changelog > ${changelog_gz}
        COMMAND gzip -9nc ${desktop_files}/morse-translator.1 > ${manual_page_gz}
        DEPENDS ${desktop_files}/changelog ${desktop_files}/morse-translator.1
        VERBATIM)
    add_custom_target(morse_package_documents ALL DEPENDS ${changelog_gz} ${manual_page_gz})
    install(FILES ${desktop_files}/copyright ${changelog_gz}
        DESTINATION ${CMAKE_INSTALL_DATADIR}/doc/morse-translator)
    install(FILES ${manual_page_gz} DESTINATION ${CMAKE_INSTALL_MANDIR}/man1)
    include(CPack)
elseif(MORSE_TOOLKIT STREQUAL "win32")
    set(CPACK_GENERATOR ZIP)
    set(CPACK_PACKAGE_FILE_NAME "morse-translator-${PROJECT_VERSION}-win32")
    set(CPACK_INCLUDE_TOPLEVEL_DIRECTORY ON)
    include(CPack)
endif()
