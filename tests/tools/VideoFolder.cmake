cmake_minimum_required(VERSION 3.20)
# `--video FOLDER` over two of the book's own page pictures: each is shown a second, from when
# the app has started, so a 70-frame run (two seconds) sees both pages in turn; with --loop and
# a longer run the first page comes round again (the recording shows it found a second time).
#   -DMUDDLE=exe -DDATA=scratch folder
file(REMOVE_RECURSE ${DATA})
file(MAKE_DIRECTORY ${DATA}/video ${DATA}/data)
execute_process(COMMAND ${MUDDLE} book --out ${DATA}/pages RESULT_VARIABLE status OUTPUT_QUIET)
if(NOT status EQUAL 0)
  message(FATAL_ERROR "muddle book failed")
endif()
file(COPY_FILE ${DATA}/pages/04-Page05.png ${DATA}/video/1.png)
file(COPY_FILE ${DATA}/pages/07-Page09.png ${DATA}/video/2.png)
execute_process(COMMAND ${MUDDLE} --headless --video ${DATA}/video --frames 70 --data-dir ${DATA}/data
                        --cache-dir ${DATA}/cache
                RESULT_VARIABLE status OUTPUT_VARIABLE out ERROR_VARIABLE err)
message("${out}${err}")
if(NOT status EQUAL 0 OR NOT out MATCHES "pages seen: Page05, Page09;")
  message(FATAL_ERROR "expected both pages seen, one after the other")
endif()
execute_process(COMMAND ${MUDDLE} --headless --video ${DATA}/video --loop --picture-seconds 0.5 --frames 90
                        --data-dir ${DATA}/data --cache-dir ${DATA}/cache --record ${DATA}/looped.scn
                RESULT_VARIABLE status OUTPUT_VARIABLE out ERROR_VARIABLE err)
file(STRINGS ${DATA}/looped.scn finds REGEX "Page05 3|find Page05")
list(LENGTH finds count)
message("${out}${err}looped: ${finds}")
if(NOT status EQUAL 0 OR count LESS 2)
  message(FATAL_ERROR "expected the looping folder to show Page05 again")
endif()
file(REMOVE_RECURSE ${DATA})
