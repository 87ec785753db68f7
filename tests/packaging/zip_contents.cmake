# Installs the Windows build into a folder, as cpack does for the .zip, and checks what is at the
# top of it: the program under its own name and a README.txt that Notepad reads.
#   cmake -D build=BUILD_DIR -D prefix=FOLDER -P zip_contents.cmake
include(${CMAKE_CURRENT_LIST_DIR}/install_build.cmake)
file(GLOB contents RELATIVE ${prefix} ${prefix}/*)
list(SORT contents)
if(NOT contents STREQUAL "README.txt;morse-translator.exe")
    message(FATAL_ERROR "the .zip would hold ${contents}, not README.txt and morse-translator.exe")
endif()
file(READ ${prefix}/README.txt readme)
string(FIND "${readme}" "Start morse-translator.exe" named)
if(named EQUAL -1)
    message(FATAL_ERROR "README.txt does not say to start morse-translator.exe")
endif()
set(file ${prefix}/README.txt)
include(${CMAKE_CURRENT_LIST_DIR}/readme_opens_in_notepad.cmake)
