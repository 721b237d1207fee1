// The browser build's C library declares sched_getaffinity but has none: a page runs the app on
// one thread, which is all the CPU set would say.
#define _GNU_SOURCE
#include <errno.h>
#include <sched.h>

int sched_getaffinity(pid_t pid, size_t size, cpu_set_t* set) {
    (void)pid;
    (void)size;
    (void)set;
    errno = ENOSYS;
    return -1;
}

int __sched_cpucount(size_t size, const cpu_set_t* set) {
    (void)size;
    (void)set;
    return 1;
}
