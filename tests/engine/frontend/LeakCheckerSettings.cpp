// Settings for the leak checker of sanitizer builds (ignored elsewhere).
//
// Mesa's software rasterizer keeps per-thread data in dynamically loaded modules; the leak
// checker of this toolchain crashes while walking such thread-local blocks, so it skips
// thread-local roots here. What the loader itself keeps only there is not ours to free.
extern "C" const char* __lsan_default_options() { return "use_tls=0"; }
extern "C" const char* __lsan_default_suppressions() { return "leak:add_to_global_resize\nleak:_dl_map_object_deps\n"; }
