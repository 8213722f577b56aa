# cmake -DHEADLESS=... -DSCRIPT=... -DOUT=... -P take_screenshots.cmake
# Plays the screenshot script in OUT with a data folder of its own, so that a build never touches
# the builder's players, and fails the build, saying why, when the script no longer plays.

file(REMOVE_RECURSE "${OUT}/data")
file(MAKE_DIRECTORY "${OUT}/data")
execute_process(
  COMMAND "${CMAKE_COMMAND}" -E env "XDG_DATA_HOME=${OUT}/data" SDL_VIDEODRIVER=dummy SDL_AUDIODRIVER=dummy
          "${HEADLESS}" --script "${SCRIPT}"
  WORKING_DIRECTORY "${OUT}"
  RESULT_VARIABLE status
  OUTPUT_VARIABLE transcript
  ERROR_VARIABLE errors)
file(REMOVE_RECURSE "${OUT}/data")
string(REGEX MATCH "(^|\n)error\t[^\n]*" script_error "${transcript}")
if(NOT status EQUAL 0 OR script_error)
  message(FATAL_ERROR "The screenshot script ${SCRIPT} failed (${status}):${script_error}\n${errors}")
endif()
