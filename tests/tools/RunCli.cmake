cmake_minimum_required(VERSION 3.20)
# Runs `muddle` once as a user would type it and checks its exit status and what it printed.
#   -DMUDDLE=exe -DDATA=scratch folder -DARGS="a|b|@DATA@/c" -DSTATUS=n -DEXPECT=regex [-DNO_DISPLAY=ON]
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
