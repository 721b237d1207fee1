#pragma once

// The OpenGL 3.3 core entry points. Debian's libGL (GLVND) exports every core function, so we
// link against it directly instead of loading pointers at run time.
#ifndef GL_GLEXT_PROTOTYPES
#define GL_GLEXT_PROTOTYPES 1
#endif
#include <GL/glcorearb.h>
