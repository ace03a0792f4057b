# Runs the program with one argument and checks how it answers on the
# terminal: its exit status, and a piece of text on the expected output with
# nothing on the other.
#   cmake -DPROGRAM=... -DARGUMENT=... -DSTATUS=... -DSTREAM=stdout|stderr -DTEXT=... -P program_usage.cmake
cmake_policy(VERSION 3.25)
execute_process(COMMAND "${PROGRAM}" "${ARGUMENT}"
    RESULT_VARIABLE status OUTPUT_VARIABLE stdout ERROR_VARIABLE stderr)
if(NOT status STREQUAL STATUS)
    message(FATAL_ERROR "exit status ${status}, expected ${STATUS}\nstdout: ${stdout}\nstderr: ${stderr}")
endif()
if(STREAM STREQUAL "stdout")
    set(expected "${stdout}")
    set(other "${stderr}")
else()
    set(expected "${stderr}")
    set(other "${stdout}")
endif()
string(FIND "${expected}" "${TEXT}" found)
if(found EQUAL -1)
    message(FATAL_ERROR "\"${TEXT}\" not on ${STREAM}\nstdout: ${stdout}\nstderr: ${stderr}")
endif()
# Qt may note a missing runtime folder on the error output; the program itself
# writes nothing else.
string(REGEX REPLACE "QStandardPaths: [^\n]*\n" "" other "${other}")
if(NOT other STREQUAL "")
    message(FATAL_ERROR "unexpected output: ${other}")
endif()
