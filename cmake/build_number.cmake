# Run as a script in every build: writes the number of commits in SOURCE to OUTPUT. Sources that came without their
# history are build 0.

execute_process(
    COMMAND git --git-dir=${SOURCE}/.git rev-list --count HEAD
    OUTPUT_VARIABLE commits
    OUTPUT_STRIP_TRAILING_WHITESPACE
    ERROR_QUIET)
if(NOT commits MATCHES "^[0-9]+$")
    set(commits 0)
endif()
file(CONFIGURE OUTPUT ${OUTPUT} CONTENT "${commits}\n")
