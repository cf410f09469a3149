// The options every program of the sanitizer build hands its runtime before main; ASAN_OPTIONS
// given when it runs still add to them and override them.

// The runtime's hook on __tls_get_addr measures each thread's block of a loaded library's
// thread-local storage, to scan it at exit for pointers. Since glibc 2.25 that block comes from
// malloc, but the runtime of GCC 12 (and of LLVM before 17) takes any block that starts 16 bytes
// into a page for the older glibc's layout, reads a bogus range from the two words before it,
// and the leak check dies at exit on it ("Tracer caught signal 11"). The JPEG codec that Qt's
// image plugin loads keeps such storage, so any process that wrote a picture could end like that.
// Without the hook no leak goes unseen: these blocks are heap blocks reached from the thread's
// own table of them, and the leak check follows them as any other reachable block.
extern "C" const char* __asan_default_options() { return "intercept_tls_get_addr=0"; }
