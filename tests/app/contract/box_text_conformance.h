#pragma once

// What a box's text reads as, in code page 936 bytes, and what the box shows when those bytes
// are written back: the same on every toolkit. The table serves the portable conversion itself
// and every backend's boxes.

#include <string>

namespace conformance {

struct BoxTextCase {
    const char* label;
    std::u16string typed;  // what the user types or pastes into the box
    std::string read;      // the bytes that the program reads from it
    std::u16string shown;  // what the box shows once `read` is written into it
};

// clang-format off
inline const BoxTextCase boxTextCases[] = {
    // label                         typed                        read                                          shown
    {"ASCII",                        u"SOS .-/~",                 "SOS .-/~",                                   u"SOS .-/~"},
    {"CR LF line break",             u"a\r\nb",                   "a\r\nb",                                     u"a\r\nb"},
    {"lone CR kept as it is",        u"a\rb",                    "a\rb",                                      u"a\rb"},
    {"full-width forms",             u"\uFF21\uFF42\uFF11\uFF01", "\xA3\xC1\xA3\xE2\xA3\xB1\xA3\xA1",           u"\uFF21\uFF42\uFF11\uFF01"},
    {"heavy horizontal line",        u"\u2501",                   "\xA9\xA5",                                   u"\u2501"},
    {"em dash",                      u"\u2014",                   "\xA1\xAA",                                   u"\u2014"},
    {"full-width hyphen-minus",      u"\uFF0D",                   "\xA3\xAD",                                   u"\uFF0D"},
    {"ideographic full stop",        u"\u3002",                   "\xA1\xA3",                                   u"\u3002"},
    {"middle dot",                   u"\u00B7",                   "\xA1\xA4",                                   u"\u00B7"},
    {"full-width full stop",         u"\uFF0E",                   "\xA3\xAE",                                   u"\uFF0E"},
    {"asterisk",                     u"*",                        "*",                                          u"*"},
    {"black circle",                 u"\u25CF",                   "\xA1\xF1",                                   u"\u25CF"},
    {"Chinese",                      u"\u6469\u65AF\u7801",       "\xC4\xA6\xCB\xB9\xC2\xEB",                   u"\u6469\u65AF\u7801"},
    {"euro sign keeps the next letter", u"\u20ACA",               "\xA2\xE3" "A",                               u"\u20ACA"},
    {"full-width yen sign",          u"\uFFE5",                   "\xA3\xA4",                                   u"\uFFE5"},
    {"ideographic space",            u"\u3000",                   "\xA1\xA1",                                   u"\u3000"},
    {"emoji, one placeholder",       u"\U0001F600A",              "\xA1\xFE" "A",                               u"\u3013A"},
    {"lone high surrogate",          u"\xD800" u"A",              "\xA1\xFE" "A",                               u"\u3013A"},
    {"lone low surrogate",           u"\xDC00",                   "\xA1\xFE",                                   u"\u3013"},
    {"private use at A2 E3",         u"\uE76C",                   "\xA1\xFE",                                   u"\u3013"},
    {"private use written as FF",    u"\uF8F5",                   "\xA1\xFE",                                   u"\u3013"},
    {"no form in code page 936",     u"\u0E01\u00E9",             "\xA1\xFE\xA8\xA6",                           u"\u3013\u00E9"},
};
// clang-format on

}  // namespace conformance
