# Installs the Windows build into a folder, as cpack does for the .zip, and checks what is at the
# top of it: the window's program and the command line under their own names and a README.txt
# that Notepad reads.
#   cmake -D build=BUILD_DIR -D prefix=FOLDER -P zip_contents.cmake
include(${CMAKE_CURRENT_LIST_DIR}/install_build.cmake)
file(GLOB contents RELATIVE ${prefix} ${prefix}/*)
list(SORT contents)
set(expected "README.txt;morse-translator-cli.exe;morse-translator.exe")
if(NOT contents STREQUAL expected)
    message(FATAL_ERROR "the .zip would hold ${contents}, not ${expected}")
endif()
file(READ ${prefix}/README.txt readme)
foreach(named "Start morse-translator.exe" "morse-translator-cli.exe --help")
    string(FIND "${readme}" "${named}" at)
    if(at EQUAL -1)
        message(FATAL_ERROR "README.txt does not say \"${named}\"")
    endif()
endforeach()
set(file ${prefix}/README.txt)
include(${CMAKE_CURRENT_LIST_DIR}/readme_opens_in_notepad.cmake)
