# Checks that a text for Windows users reads well in Notepad on every Windows the program runs on:
# Notepad before Windows 10 1903 takes a text without the UTF-8 byte order mark for the system's
# code page, which garbles Chinese, and shows a line that ends in LF alone joined to the next.
#   cmake -D file=README.txt -P readme_opens_in_notepad.cmake
file(READ ${file} hex HEX)
if(NOT hex MATCHES "^efbbbf")
    message(FATAL_ERROR "${file} does not begin with the UTF-8 byte order mark")
endif()
# One byte to a word, so that a pattern cannot match across two bytes' digits.
string(REGEX REPLACE "(..)" " \\1" bytes "${hex}")
string(REPLACE " 0d 0a" "" without_crlf "${bytes}")
if(without_crlf STREQUAL bytes)
    message(FATAL_ERROR "${file} has no CR LF line break")
endif()
if(without_crlf MATCHES " 0[ad]( |$)")
    message(FATAL_ERROR "${file} has a CR or an LF that is not part of a CR LF pair")
endif()
