# Shared build rules: every source folder becomes one static library made of
# the .cpp/.h/.ui files it holds, and every test folder one Qt Test executable.

# vizu_bibliotheque(<name> [LIENS dep...])
function(vizu_bibliotheque nom)
  cmake_parse_arguments(ARG "" "" "LIENS" ${ARGN})
  file(GLOB sources CONFIGURE_DEPENDS
    ${CMAKE_CURRENT_SOURCE_DIR}/*.cpp
    ${CMAKE_CURRENT_SOURCE_DIR}/*.h
    ${CMAKE_CURRENT_SOURCE_DIR}/*.ui)
  list(FILTER sources EXCLUDE REGEX "/main\\.cpp$")
  set(cpp ${sources})
  list(FILTER cpp INCLUDE REGEX "\\.cpp$")
  if(cpp)
    add_library(${nom} STATIC ${sources})
    target_include_directories(${nom} PUBLIC ${CMAKE_CURRENT_SOURCE_DIR})
    target_compile_options(${nom} PRIVATE -Wall -Wextra)
    target_link_libraries(${nom} PUBLIC ${ARG_LIENS})
  else()
    add_library(${nom} INTERFACE)
    target_include_directories(${nom} INTERFACE ${CMAKE_CURRENT_SOURCE_DIR})
    target_link_libraries(${nom} INTERFACE ${ARG_LIENS})
  endif()
endfunction()

# vizu_tests(<folder> LIENS dep...): one executable from the folder's tst_*.cpp
# files; each file holds one test class, all run by the shared launcher.
function(vizu_tests dossier)
  cmake_parse_arguments(ARG "" "" "LIENS" ${ARGN})
  file(GLOB sources CONFIGURE_DEPENDS
    ${CMAKE_CURRENT_SOURCE_DIR}/*.cpp
    ${CMAKE_CURRENT_SOURCE_DIR}/*.h)
  if(NOT sources)
    return()
  endif()
  set(nom tests_${dossier})
  add_executable(${nom} ${sources}
    ${PROJECT_SOURCE_DIR}/tests/common/lanceurTests.cpp
    ${PROJECT_SOURCE_DIR}/tests/common/lanceurTests.h)
  target_include_directories(${nom} PRIVATE ${PROJECT_SOURCE_DIR}/tests/common)
  target_compile_options(${nom} PRIVATE -Wall -Wextra)
  # Tests have no form of their own: they read the application's generated one.
  set_target_properties(${nom} PROPERTIES AUTOUIC OFF)
  target_link_libraries(${nom} PRIVATE ${ARG_LIENS} ressources Qt5::Test Qt5::Widgets)
  # One CTest test per tst_*.cpp file ("app.tst_formulaire"), so that
  # "ctest -j" runs the files of a folder side by side, each on an X screen
  # of its own when Xvfb is there.
  find_program(VIZU_XVFB Xvfb)
  set(ecran "")
  if(VIZU_XVFB)
    set(ecran ${PROJECT_SOURCE_DIR}/cmake/ecranVirtuel.sh)
  endif()
  foreach(source IN LISTS sources)
    get_filename_component(fichier ${source} NAME_WE)
    if(fichier MATCHES "^tst_")
      add_test(NAME ${dossier}.${fichier} COMMAND ${ecran} $<TARGET_FILE:${nom}> --fichier ${fichier})
      set_tests_properties(${dossier}.${fichier} PROPERTIES TIMEOUT ${VIZU_DELAI_TEST}
        ENVIRONMENT "${VIZU_ENVIRONNEMENT_TESTS}")
    endif()
  endforeach()
endfunction()
