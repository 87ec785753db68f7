#pragma once

// The product's name and the credit, each stated once, in code page 936 bytes (the text in the
// comment at the end). Plain preprocessor definitions, because the resource script's version
// block takes them too.

// clang-format off
#define MORSE_PRODUCT_NAME "\xC4\xA6\xCB\xB9\xC2\xEB"                    /* 摩斯码 */
#define MORSE_TEAM         "\xB5\xE3\xBB\xAE\xD0\xA1\xD7\xE9"            /* 点划小组 */
#define MORSE_CONTACT      "\xC1\xAA\xCF\xB5\xA3\xBA" "dotdash@example.org" /* 联系：dotdash@example.org */
// clang-format on
