// Leaks of the libraries below us that LeakSanitizer would report in these
// tests. Qt 6.4's FFmpeg audio decoder hands avcodec_open2 an options
// dictionary that it never frees: 52 bytes for each file decoded. Only that
// plugin calls FFmpeg, and the unwinder stops inside libavutil (it has no
// frame pointers), so the module is what can be named.
extern "C" const char* __lsan_default_suppressions() {
    return "leak:libavutil.so\n";
}

// The list of suppressions used, printed after every test program, tells
// nothing new.
extern "C" const char* __lsan_default_options() {
    return "print_suppressions=0";
}
