# Every target of ours compiles with the same strict warnings, turned into errors, on every
# compiler we build with (gcc, clang and mingw-w64 gcc).
set(morse_warning_options
    -Wall -Wextra -Wpedantic -Werror
    -Wconversion -Wsign-conversion -Wshadow -Wnon-virtual-dtor -Wold-style-cast
    -Wcast-align -Woverloaded-virtual -Wimplicit-fallthrough)
add_library(project_warnings INTERFACE)
add_library(morse::warnings ALIAS project_warnings)
target_compile_options(project_warnings INTERFACE ${morse_warning_options} -Wnull-dereference)

# Code over Qt: gcc's -Wnull-dereference follows Qt's inlined QPointer and qobject_cast paths and
# warns inside Qt's own headers, where nothing of ours can say the pointer is set.
add_library(project_qt_warnings INTERFACE)
add_library(morse::qt_warnings ALIAS project_qt_warnings)
target_compile_options(project_qt_warnings INTERFACE ${morse_warning_options})
