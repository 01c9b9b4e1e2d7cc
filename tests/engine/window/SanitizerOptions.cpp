// The GL driver (Mesa, with LLVM behind its software renderer) and D-Bus keep allocations for
// the life of the process, some in modules already unloaded at exit, where no suppression can
// name them. Leak checking is therefore off for the window tests alone; the address and
// undefined-behaviour checks stay on, and an ASAN_OPTIONS from the environment still wins.
extern "C" const char* __asan_default_options();
extern "C" const char* __asan_default_options() { return "detect_leaks=0"; }
