# Every tst_*.cpp in a test folder is one QtTest program linked to the folder's library.
# A file named tst_*_data.cpp (or any test that reads the built game) also waits for the data build.
function(zp_test_dir dir lib)
  file(GLOB _tests CONFIGURE_DEPENDS ${dir}/tst_*.cpp)
  file(GLOB _helpers CONFIGURE_DEPENDS ${dir}/helper_*.cpp ${dir}/helper_*.h)
  foreach(t IN LISTS _tests)
    get_filename_component(_name ${t} NAME_WE)
    set(_data "")
    if(_name MATCHES "_data$" OR _name MATCHES "^tst_e2e")
      set(_data DATA)
    endif()
    zp_test(${_name} SOURCES ${t} ${_helpers} LIBS ${lib} ${ARGN} ${_data})
  endforeach()
endfunction()

function(zp_test_folder lib)
  zp_test_dir(${CMAKE_CURRENT_SOURCE_DIR} ${lib} ${ARGN})
endfunction()
