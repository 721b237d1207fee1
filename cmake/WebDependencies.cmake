# The browser build's libraries: Debian's source packages built for WebAssembly by scripts/web into
# MUDDLE_WEB_PREFIX, and emscripten's own OpenAL, EGL and WebGL 2. The targets carry the names the
# native build gives them, so that every folder's CMakeLists.txt stays the same.
if(NOT MUDDLE_WEB_PREFIX)
  message(FATAL_ERROR "MUDDLE_WEB_PREFIX: the folder scripts/web built the libraries into")
endif()
set(web_lib ${MUDDLE_WEB_PREFIX}/lib)
set(web_include ${MUDDLE_WEB_PREFIX}/include)

function(muddle_web_library name)
  cmake_parse_arguments(ARG "" "" "INCLUDES;LIBS;OPTIONS" ${ARGN})
  add_library(${name} INTERFACE IMPORTED GLOBAL)
  if(ARG_INCLUDES)
    set_target_properties(${name} PROPERTIES INTERFACE_INCLUDE_DIRECTORIES "${ARG_INCLUDES}"
                                             INTERFACE_SYSTEM_INCLUDE_DIRECTORIES "${ARG_INCLUDES}")
  endif()
  if(ARG_LIBS)
    set_target_properties(${name} PROPERTIES INTERFACE_LINK_LIBRARIES "${ARG_LIBS}")
  endif()
  if(ARG_OPTIONS)
    set_target_properties(${name} PROPERTIES INTERFACE_LINK_OPTIONS "${ARG_OPTIONS}")
  endif()
endfunction()

# nlohmann-json is headers only: Debian's own, seen through a folder that holds nothing else.
set(web_json ${CMAKE_BINARY_DIR}/web-include)
file(MAKE_DIRECTORY ${web_json})
file(CREATE_LINK /usr/include/nlohmann ${web_json}/nlohmann SYMBOLIC)
muddle_web_library(nlohmann_json::nlohmann_json INCLUDES ${web_json})

muddle_web_library(PkgConfig::BULLET INCLUDES ${web_include}/bullet
                   LIBS "${web_lib}/libBulletDynamics.a;${web_lib}/libBulletCollision.a;${web_lib}/libLinearMath.a")
muddle_web_library(PkgConfig::FRIBIDI INCLUDES ${web_include}/fribidi LIBS ${web_lib}/libfribidi.a)
muddle_web_library(PkgConfig::OPENAL LIBS openal)
muddle_web_library(PkgConfig::SDL2 INCLUDES ${web_include}/SDL2 LIBS ${web_lib}/libSDL2.a)
muddle_web_library(PkgConfig::FREETYPE INCLUDES ${web_include}/freetype2 LIBS "${web_lib}/libfreetype.a;${web_lib}/libz.a")
muddle_web_library(PkgConfig::PNG INCLUDES ${web_include} LIBS "${web_lib}/libpng16.a;${web_lib}/libz.a")
muddle_web_library(PkgConfig::EGL LIBS EGL)
muddle_web_library(PkgConfig::GL LIBS GL OPTIONS "-sMAX_WEBGL_VERSION=2;-sMIN_WEBGL_VERSION=2")
muddle_web_library(PkgConfig::ESPEAK INCLUDES ${web_include} LIBS ${web_lib}/libespeak-ng.a)
muddle_web_library(PkgConfig::CAIRO)  # only the printable book uses it, which the browser has no use for

set(OpenCV_VERSION 4.6.0)
set(web_opencv_libs)
foreach(module video calib3d features2d flann imgproc core)
  list(APPEND web_opencv_libs ${web_lib}/libopencv_${module}.a)
endforeach()
file(GLOB web_opencv_3rdparty ${web_lib}/opencv4/3rdparty/*.a)
add_library(muddle_opencv INTERFACE)
target_include_directories(muddle_opencv SYSTEM INTERFACE ${web_include}/opencv4)
target_link_libraries(muddle_opencv INTERFACE ${web_opencv_libs} ${web_opencv_3rdparty} ${web_lib}/libz.a)
# No picture or video codecs in the browser: the camera comes from the page (getUserMedia).
add_library(muddle_opencv_codecs INTERFACE)
target_link_libraries(muddle_opencv_codecs INTERFACE muddle_opencv)
