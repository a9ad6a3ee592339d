# Writes the program's version and the date of the sources it was built from
# (the last commit, YYMMDD; the day of the build outside a git checkout).
# Run by the build with -DSOURCE_DIR=... -DOUT=... -DVERSION=...; the file is
# only rewritten when it changes, so an unchanged tree recompiles nothing.
find_package(Git QUIET)
set(_date "")
if(GIT_FOUND)
  execute_process(COMMAND ${GIT_EXECUTABLE} -C ${SOURCE_DIR} log -1 --format=%cd --date=format:%y%m%d
                  OUTPUT_VARIABLE _date OUTPUT_STRIP_TRAILING_WHITESPACE ERROR_QUIET RESULT_VARIABLE _rc)
  if(NOT _rc EQUAL 0)
    set(_date "")
  endif()
endif()
if(NOT _date MATCHES "^[0-9][0-9][0-9][0-9][0-9][0-9]$")
  string(TIMESTAMP _date "%y%m%d")
endif()
set(_text "// Made by the build (cmake/BuildVersion.cmake); not to be edited.
namespace core {
extern const char buildVersion[];
extern const char buildDate[];
const char buildVersion[] = \"${VERSION}\";
const char buildDate[] = \"${_date}\";
} // namespace core
")
if(EXISTS ${OUT})
  file(READ ${OUT} _old)
else()
  set(_old "")
endif()
if(NOT _old STREQUAL _text)
  file(WRITE ${OUT} "${_text}")
endif()
