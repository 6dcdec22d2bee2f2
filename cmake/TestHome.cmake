# Every test runs with a home of its own, the build's test-home/ (HOME and the XDG folders), so
# that nothing a test or a program it starts keeps (Qt's settings, a browser's profile, caches,
# downloads) lands in the user's home or carries over from an earlier run. The fixture "home"
# empties it first and, once the tests are through, checks that the user's home is untouched
# (scripts/check-home); ctest adds both to any test run alone.
set(PONDREL_TEST_HOME ${CMAKE_BINARY_DIR}/test-home)
set(PONDREL_TEST_HOME_ENVIRONMENT HOME=${PONDREL_TEST_HOME} XDG_CONFIG_HOME=${PONDREL_TEST_HOME}/.config
    XDG_CACHE_HOME=${PONDREL_TEST_HOME}/.cache XDG_DATA_HOME=${PONDREL_TEST_HOME}/.local/share
    XDG_STATE_HOME=${PONDREL_TEST_HOME}/.local/state)
set(home_state ${CMAKE_BINARY_DIR}/home-before-tests.txt)
add_test(NAME HomeNoted COMMAND ${PROJECT_SOURCE_DIR}/scripts/check-home save ${home_state} ${PONDREL_TEST_HOME})
add_test(NAME HomeUntouched COMMAND ${PROJECT_SOURCE_DIR}/scripts/check-home compare ${home_state})
set_tests_properties(HomeNoted PROPERTIES FIXTURES_SETUP home)
set_tests_properties(HomeUntouched PROPERTIES FIXTURES_CLEANUP home)

# The test home for every test of the calling directory, called once its tests are added: those
# added so far, and those gtest_discover_tests finds in the binaries named DISCOVERED, which get
# ENVIRONMENT too. (gtest_discover_tests's own PROPERTIES keep only the first item of a list, so
# their environment is set by a script ctest runs once it has found them.)
function(pondrel_use_test_home)
  cmake_parse_arguments(PARSE_ARGV 0 arg "" "" "DISCOVERED;ENVIRONMENT")
  get_property(tests DIRECTORY PROPERTY TESTS)
  foreach(test ${tests})
    set_property(TEST ${test} APPEND PROPERTY ENVIRONMENT ${PONDREL_TEST_HOME_ENVIRONMENT})
    set_property(TEST ${test} APPEND PROPERTY FIXTURES_REQUIRED home)
  endforeach()
  if(arg_DISCOVERED)
    list(TRANSFORM arg_DISCOVERED APPEND _TESTS OUTPUT_VARIABLE found)
    set(environment ${arg_ENVIRONMENT} ${PONDREL_TEST_HOME_ENVIRONMENT})
    set(script ${CMAKE_CURRENT_BINARY_DIR}/test-home.cmake)
    file(GENERATE OUTPUT ${script} CONTENT "foreach(test IN LISTS ${found})
  set_tests_properties(\"\${test}\" PROPERTIES ENVIRONMENT [==[${environment}]==] FIXTURES_REQUIRED home)
endforeach()
")
    set_property(DIRECTORY APPEND PROPERTY TEST_INCLUDE_FILES ${script})
  endif()
endfunction()
