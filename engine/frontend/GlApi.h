#pragma once

// The OpenGL entry points: OpenGL 3.3 core on the desktop (Debian's libGL, GLVND, exports every
// core function, so we link against it directly instead of loading pointers at run time), and
// OpenGL ES 3.0 in the browser (WebGL 2), whose functions the drawing code keeps to.
#ifdef __EMSCRIPTEN__
#include <GLES3/gl3.h>
#else
#ifndef GL_GLEXT_PROTOTYPES
#define GL_GLEXT_PROTOTYPES 1
#endif
#include <GL/glcorearb.h>
#endif
