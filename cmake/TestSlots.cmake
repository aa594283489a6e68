# How the test run shares the machine. Nearly every test keeps one processor busy from its start
# to its end; the internet sessions and the screenshot tours mostly wait (on the other program's
# next message, on an X server's windows), a third to a half of a processor over their run. As
# ordinary entries they held a place of the run's parallel level while they waited, and on two
# processors a quarter of the run's processor time went unused.
#
# test.sh hands ctest a resource file with one "cores" slot for each processor and a few
# "waits" slots (one for two processors, and one more), and a parallel level of their sum: the busy
# tests take a "cores" slot each, the waiting ones a "waits" slot, so the waiting ones run beside
# as many busy ones as there are processors. Without the resource file (a plain `ctest -j N`)
# ctest ignores the slots and runs N entries of any kind, as before.
set(GRIDVANE_WAITING_TESTS "^(core_internet|windows_screenshots_)")

# Gives every test of the calling folder its slot (call it after the folder's last add_test).
function(gridvane_test_slots)
  get_property(tests DIRECTORY PROPERTY TESTS)
  foreach(test IN LISTS tests)
    if(test MATCHES "${GRIDVANE_WAITING_TESTS}")
      set_tests_properties(${test} PROPERTIES RESOURCE_GROUPS "waits:1")
    else()
      set_tests_properties(${test} PROPERTIES RESOURCE_GROUPS "cores:1")
    endif()
  endforeach()
endfunction()
