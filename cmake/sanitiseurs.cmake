# -DVIZU_SANITISEURS=ON builds everything with GCC's (or clang's) address and
# undefined-behaviour checks, LeakSanitizer included; a build folder of its
# own holds it (scripts/test uses build-san/). Any report stops the program
# with a failure, so that a test that trips one fails.
option(VIZU_SANITISEURS "Construire avec AddressSanitizer et UndefinedBehaviorSanitizer" OFF)

# The run-time options every program of the build needs, as NAME=value
# items: for the tests' environment and for the programs the build runs.
set(VIZU_ENVIRONNEMENT_SANITISEURS "")
# Seconds a test file may run. A limit only catches a test that hangs: the
# longest file takes a few minutes on a quiet machine, and a shared machine
# at a load of 50 runs it several times slower, the checked build (below)
# several times slower again. Qt Test's own limit on one test function
# (300 s unless told) stays a little under the file's, so that a hang names
# its function.
set(VIZU_DELAI_TEST 3600)
if(VIZU_SANITISEURS)
  set(VIZU_DELAI_TEST 10800)
  add_compile_options(-fsanitize=address,undefined -fno-sanitize-recover=all
    -fno-omit-frame-pointer)
  add_link_options(-fsanitize=address,undefined)
  # The GL driver and its GLX loader are unloaded before the leak check,
  # which then cannot name their frames, and the suppressions of their own
  # process-long memory would not match. Preloaded, they stay loaded to the
  # end; ASan then no longer comes first in the library list, which it
  # accepts when told.
  set(pilotesGL "")
  foreach(pilote dri/swrast_dri.so libGLX_mesa.so.0)
    set(chemin /usr/lib/${CMAKE_LIBRARY_ARCHITECTURE}/${pilote})
    if(EXISTS ${chemin})
      list(APPEND pilotesGL ${chemin})
    endif()
  endforeach()
  string(REPLACE ";" ":" pilotesGL "${pilotesGL}")
  set(VIZU_ENVIRONNEMENT_SANITISEURS
    "ASAN_OPTIONS=detect_leaks=1:abort_on_error=1:verify_asan_link_order=0"
    "LD_PRELOAD=${pilotesGL}"
    "LSAN_OPTIONS=suppressions=${PROJECT_SOURCE_DIR}/cmake/fuites.supp:print_suppressions=0"
    "UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1")
endif()
# The tests' environment: the build's own options, then Qt Test's limit.
math(EXPR delaiFonction "(${VIZU_DELAI_TEST} - 60) * 1000")
set(VIZU_ENVIRONNEMENT_TESTS ${VIZU_ENVIRONNEMENT_SANITISEURS}
  "QTEST_FUNCTION_TIMEOUT=${delaiFonction}")
