// SPDX-License-Identifier: GPL-3.0-or-later
// Sanitizer settings built into the fuzz targets, so that a run by hand reports as
// the CTest run does.

// Where undefined behaviour happened, not only that it did.
extern "C" const char* __ubsan_default_options() {
    return "print_stacktrace=1";
}

// fontconfig's own blocks are found unreachable at exit once the Qt application,
// which the targets keep to the end, has used fonts. They are not ours.
extern "C" const char* __lsan_default_suppressions() {
    return "leak:libfontconfig.so\n";
}
