# Installs the build into a folder of its own and checks that the program, its menu entry, its
# icons and its AppStream metadata land where Linux desktops and software centres look for them,
# and that each icon is as large as the folder it is in says.
#   cmake -D build=BUILD_DIR -D prefix=FOLDER -D appstreamcli=PATH -P installs_where_desktops_look.cmake
include(${CMAKE_CURRENT_LIST_DIR}/install_build.cmake)
set(metainfo share/metainfo/org.example.dotdash.morse_translator.metainfo.xml)
foreach(expected
        bin/morse-translator
        share/applications/morse-translator.desktop
        share/man/man1/morse-translator.1.gz
        ${metainfo})
    if(NOT EXISTS ${prefix}/${expected})
        message(FATAL_ERROR "not installed: ${expected}")
    endif()
endforeach()

# A PNG's width and height are the two big-endian 32-bit numbers at byte 16, in its header chunk.
foreach(size 48 64 128 256)
    set(icon ${prefix}/share/icons/hicolor/${size}x${size}/apps/morse-translator.png)
    if(NOT EXISTS ${icon})
        message(FATAL_ERROR "not installed: the ${size} x ${size} icon")
    endif()
    file(READ ${icon} header HEX LIMIT 24)
    string(SUBSTRING "${header}" 32 16 dimensions)
    string(SUBSTRING "${dimensions}" 0 8 width_hex)
    string(SUBSTRING "${dimensions}" 8 8 height_hex)
    math(EXPR width "0x${width_hex}")
    math(EXPR height "0x${height_hex}")
    if(NOT header MATCHES "^89504e470d0a1a0a" OR NOT width EQUAL size OR NOT height EQUAL size)
        message(FATAL_ERROR "${icon} is not a ${size} x ${size} PNG (${width} x ${height})")
    endif()
endforeach()

file(READ ${prefix}/share/applications/morse-translator.desktop entry)
foreach(line "Name=摩斯码\n" "Exec=morse-translator\n" "Icon=morse-translator\n"
        "StartupWMClass=morse-translator\n" "Categories=Utility")
    string(FIND "${entry}" "\n${line}" found)
    if(found EQUAL -1)
        message(FATAL_ERROR "the menu entry lacks the line ${line}")
    endif()
endforeach()

# What a software centre checks: the metadata, its desktop entry and the icon that entry names.
execute_process(COMMAND ${appstreamcli} validate-tree --no-net ${prefix}
    RESULT_VARIABLE valid OUTPUT_VARIABLE report ERROR_VARIABLE report)
if(NOT valid EQUAL 0)
    message(FATAL_ERROR "appstreamcli validate-tree found errors:\n${report}")
endif()
