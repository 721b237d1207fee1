cmake_minimum_required(VERSION 3.20)
# A session recorded during a scenario replays to the same scene: runs SCENARIO (with a `dump` at
# its end) recording it, replays the recording (with the same `dump`) in a fresh data folder, and
# compares the two object trees.
#   -DMUDDLE=exe -DSCENARIO=file -DDATA=scratch folder
file(REMOVE_RECURSE ${DATA})
file(MAKE_DIRECTORY ${DATA}/first ${DATA}/replay)
file(READ ${SCENARIO} script)
file(WRITE ${DATA}/played.scn "${script}\ndump\n")
execute_process(COMMAND ${MUDDLE} --headless --data-dir ${DATA}/first --scenario ${DATA}/played.scn
                        --record ${DATA}/recorded.scn
                RESULT_VARIABLE status OUTPUT_FILE ${DATA}/played.out ERROR_VARIABLE err)
if(NOT status EQUAL 0)
  message(FATAL_ERROR "the scenario failed (${status}): ${err}")
endif()
file(READ ${DATA}/recorded.scn recording)
message("recorded:\n${recording}")
file(APPEND ${DATA}/recorded.scn "dump\n")
execute_process(COMMAND ${MUDDLE} --headless --data-dir ${DATA}/replay --scenario ${DATA}/recorded.scn
                RESULT_VARIABLE status OUTPUT_FILE ${DATA}/replayed.out ERROR_VARIABLE err)
if(NOT status EQUAL 0)
  message(FATAL_ERROR "the replay failed (${status}): ${err}")
endif()
# The dump's lines: an object's activity mark, name, components and text.
file(STRINGS ${DATA}/played.out played REGEX "^ *[-+] ")
file(STRINGS ${DATA}/replayed.out replayed REGEX "^ *[-+] ")
list(LENGTH played count)
if(count EQUAL 0)
  message(FATAL_ERROR "the scenario printed no dump")
endif()
if(NOT played STREQUAL replayed)
  foreach(line IN ZIP_LISTS played replayed)
    if(NOT line_0 STREQUAL line_1)
      message(FATAL_ERROR "the replay differs:\n  played:   ${line_0}\n  replayed: ${line_1}")
    endif()
  endforeach()
  message(FATAL_ERROR "the replay's dump has a different length")
endif()
file(REMOVE_RECURSE ${DATA})
