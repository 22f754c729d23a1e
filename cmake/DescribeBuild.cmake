# Writes the resources "revision", "buildversion" and "gitlasthash" into RESOURCE_DIR.
# The build number is the environment's BUILD_NUMBER, else the number of commits. Outside a checkout there are none.

function(ask_git variable fallback)
    set(answer "")
    if(EXISTS ${SOURCE_DIR}/.git)
        execute_process(COMMAND git ${ARGN} WORKING_DIRECTORY ${SOURCE_DIR} OUTPUT_VARIABLE answer
                        OUTPUT_STRIP_TRAILING_WHITESPACE ERROR_QUIET)
    endif()
    if(answer STREQUAL "")
        set(answer ${fallback})
    endif()
    set(${variable} ${answer} PARENT_SCOPE)
endfunction()

set(ENV{TZ} UTC)
string(TIMESTAMP now "%Y-%m-%d %H:%M:%S +0000" UTC)
ask_git(commits 0 rev-list --count HEAD)
ask_git(hash unknown rev-parse --short HEAD)
ask_git(date ${now} log -1 --format=%cd --date=iso-local)

set(number ${commits})
if(NOT "$ENV{BUILD_NUMBER}" STREQUAL "")
    set(number $ENV{BUILD_NUMBER})
endif()

file(CONFIGURE OUTPUT ${RESOURCE_DIR}/revision.txt CONTENT "Last Changed Rev: ${commits}\nLast Changed Date: ${date}\n")
file(CONFIGURE OUTPUT ${RESOURCE_DIR}/buildversion.txt CONTENT "${number}\n")
file(CONFIGURE OUTPUT ${RESOURCE_DIR}/gitlasthash.txt CONTENT "${hash}\n")
