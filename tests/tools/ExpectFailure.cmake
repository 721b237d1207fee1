# Runs `muddle ARGS...` (a ;-list) in a fresh data folder and expects exit status 1 with MESSAGE
# on its error output.
file(REMOVE_RECURSE ${DATA})
file(MAKE_DIRECTORY ${DATA})
execute_process(COMMAND ${MUDDLE} --headless --data-dir ${DATA} ${ARGS}
                RESULT_VARIABLE status OUTPUT_VARIABLE out ERROR_VARIABLE err)
message("${out}${err}")
if(NOT status EQUAL 1)
  message(FATAL_ERROR "expected exit status 1, got ${status}")
endif()
string(FIND "${err}" "${MESSAGE}" at)
if(at EQUAL -1)
  message(FATAL_ERROR "expected the message \"${MESSAGE}\"")
endif()
file(REMOVE_RECURSE ${DATA})
