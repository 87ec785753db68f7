#include "tests/stack_alignment/misaligned_call.h"

// Keeps the caller's stack pointer in ebp, moves esp to the boundary below, then `offset` bytes
// past 32 bytes below that, stores the two arguments and calls. Only eax, ecx and edx, which the
// caller saves, are used besides ebp.
asm(R"(
    .text
    .globl morse_test_call_with_stack_off_by
morse_test_call_with_stack_off_by:
    pushl %ebp
    movl  %esp, %ebp
    movl  8(%ebp), %edx
    andl  $12, %edx
    movl  12(%ebp), %eax
    movl  16(%ebp), %ecx
    andl  $-16, %esp
    subl  $32, %esp
    addl  %edx, %esp
    movl  %ecx, (%esp)
    movl  %esp, 4(%esp)
    calll *%eax
    movl  %ebp, %esp
    popl  %ebp
    ret
)");
