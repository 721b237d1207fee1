# Third-party libraries, all from Debian's packages (see scripts/setup). Their headers are
# included as system headers so that our warnings-as-errors apply to our code only.
if(EMSCRIPTEN)
  include(${CMAKE_CURRENT_LIST_DIR}/WebDependencies.cmake)
  return()
endif()
find_package(PkgConfig REQUIRED)
find_package(nlohmann_json 3.11 REQUIRED)
find_package(GTest REQUIRED)
find_package(benchmark REQUIRED)
find_package(Threads REQUIRED)

pkg_check_modules(BULLET REQUIRED IMPORTED_TARGET bullet)
pkg_check_modules(FRIBIDI REQUIRED IMPORTED_TARGET fribidi)
pkg_check_modules(OPENAL REQUIRED IMPORTED_TARGET openal)
pkg_check_modules(SDL2 REQUIRED IMPORTED_TARGET sdl2)
pkg_check_modules(SDL2_TTF REQUIRED IMPORTED_TARGET SDL2_ttf)
pkg_check_modules(FREETYPE REQUIRED IMPORTED_TARGET freetype2)
pkg_check_modules(EGL REQUIRED IMPORTED_TARGET egl)
pkg_check_modules(GL REQUIRED IMPORTED_TARGET gl)
pkg_check_modules(PNG REQUIRED IMPORTED_TARGET libpng)
pkg_check_modules(CAIRO REQUIRED IMPORTED_TARGET cairo)
pkg_check_modules(ESPEAK REQUIRED IMPORTED_TARGET espeak-ng)
find_package(OpenCV 4 REQUIRED COMPONENTS core imgproc features2d calib3d flann imgcodecs videoio highgui video)

foreach(t PkgConfig::BULLET PkgConfig::FRIBIDI PkgConfig::OPENAL PkgConfig::SDL2 PkgConfig::SDL2_TTF
          PkgConfig::FREETYPE PkgConfig::EGL PkgConfig::GL PkgConfig::PNG PkgConfig::CAIRO
          PkgConfig::ESPEAK)
  get_target_property(dirs ${t} INTERFACE_INCLUDE_DIRECTORIES)
  if(dirs)
    set_target_properties(${t} PROPERTIES INTERFACE_SYSTEM_INCLUDE_DIRECTORIES "${dirs}")
  endif()
endforeach()
add_library(muddle_opencv INTERFACE)
target_include_directories(muddle_opencv SYSTEM INTERFACE ${OpenCV_INCLUDE_DIRS})
# The codecs (picture files, cameras, video) load hundreds of libraries: only the codec module
# (tracking/camera/media), which the app loads when it needs them, and tests link them.
set(muddle_opencv_libs ${OpenCV_LIBS})
list(REMOVE_ITEM muddle_opencv_libs opencv_imgcodecs opencv_videoio opencv_highgui)
target_link_libraries(muddle_opencv INTERFACE ${muddle_opencv_libs})
add_library(muddle_opencv_codecs INTERFACE)
target_link_libraries(muddle_opencv_codecs INTERFACE muddle_opencv opencv_imgcodecs opencv_videoio)
