# Installs the build into a folder of its own and checks that the program, its menu entry and its
# icon land where Linux desktops look for them.
#   cmake -D build=BUILD_DIR -D prefix=FOLDER -P installs_where_desktops_look.cmake
file(REMOVE_RECURSE ${prefix})
execute_process(COMMAND ${CMAKE_COMMAND} --install ${build} --prefix ${prefix}
    RESULT_VARIABLE installed OUTPUT_QUIET)
if(NOT installed EQUAL 0)
    message(FATAL_ERROR "cmake --install failed")
endif()
foreach(expected
        bin/morse
        share/applications/morse.desktop
        share/icons/hicolor/48x48/apps/morse.png)
    if(NOT EXISTS ${prefix}/${expected})
        message(FATAL_ERROR "not installed: ${expected}")
    endif()
endforeach()
file(READ ${prefix}/share/applications/morse.desktop entry)
foreach(line "Name=摩斯码\n" "Exec=morse\n" "Icon=morse\n" "Categories=Utility")
    string(FIND "${entry}" "\n${line}" found)
    if(found EQUAL -1)
        message(FATAL_ERROR "the menu entry lacks the line ${line}")
    endif()
endforeach()
