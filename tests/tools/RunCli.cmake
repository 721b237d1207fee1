cmake_minimum_required(VERSION 3.20)
# Runs `muddle` once as a user would type it and checks its exit status and what it printed.
#   -DMUDDLE=exe -DDATA=scratch folder -DARGS="a|b|@DATA@/c" -DSTATUS=n -DEXPECT=regex [-DNO_DISPLAY=ON]
#   [-DNO_LEAK_CHECK=ON: sanitizer builds skip the leak check at exit, for system libraries' own]
#   [-DSTALE_DISPLAY=ON: DISPLAY names a display no server answers at]
# @DATA@ in the arguments is the scratch folder, made fresh, which holds a plain file "plain-file".
file(REMOVE_RECURSE ${DATA})
file(MAKE_DIRECTORY ${DATA})
file(WRITE ${DATA}/plain-file "not a folder\n")
string(REPLACE "@DATA@" "${DATA}" args "${ARGS}")
string(REPLACE "|" ";" args "${args}")
if(NO_DISPLAY)
  unset(ENV{DISPLAY})
  unset(ENV{WAYLAND_DISPLAY})
  unset(ENV{SDL_VIDEODRIVER})
endif()
if(STALE_DISPLAY)
  set(ENV{DISPLAY} ":987")
  unset(ENV{WAYLAND_DISPLAY})
  unset(ENV{SDL_VIDEODRIVER})
  # SDL has the system's D-Bus client up before it finds no display, and that client's own blocks
  # are still held at exit (as in the window tests): the leak check would report them, not ours.
  set(NO_LEAK_CHECK ON)
endif()
if(NO_LEAK_CHECK)
  if(DEFINED ENV{ASAN_OPTIONS})
    set(ENV{ASAN_OPTIONS} "$ENV{ASAN_OPTIONS}:detect_leaks=0")
  else()
    set(ENV{ASAN_OPTIONS} "detect_leaks=0")
  endif()
endif()
execute_process(COMMAND ${MUDDLE} ${args} RESULT_VARIABLE status OUTPUT_VARIABLE out ERROR_VARIABLE err
                TIMEOUT 120)
message("${out}${err}")
if(NOT status STREQUAL "${STATUS}")
  message(FATAL_ERROR "expected exit status ${STATUS}, got ${status}")
endif()
if(NOT "${out}${err}" MATCHES "${EXPECT}")
  message(FATAL_ERROR "expected the output to match \"${EXPECT}\"")
endif()
file(REMOVE_RECURSE ${DATA})
