# Shared build rules: every source folder becomes one static library made of
# the .cpp/.h/.ui files it holds, and every test folder one Qt Test executable.

# Precompiled headers: the Qt and standard headers that nearly every file
# reads are parsed once for each target rather than once for each file,
# which is most of the time that the build spends on a short file. Off by
# default where ccache runs the compiler: it does not cache a file built
# with a precompiled header unless told to, and saves more by itself.
if(CMAKE_CXX_COMPILER_LAUNCHER MATCHES "ccache")
  set(entetesPrecompilees OFF)
else()
  set(entetesPrecompilees ON)
endif()
option(VIZU_ENTETES_PRECOMPILEES "Précompiler les en-têtes de Qt et de la bibliothèque standard"
  ${entetesPrecompilees})
set(VIZU_ENTETES_COMMUNES <QObject> <QString> <QStringList> <QVector> <QVector3D>
  <QRegularExpression> <QtMath> <algorithm> <array> <cmath> <functional> <limits> <memory>
  <vector>)

# vizu_entetes(<target> [header...]): the target's precompiled headers, the
# common ones and those given. Precompiling takes about as long as reading
# the headers for eight files: it is for the targets whose files read far
# more headers than they hold code (the tests, the window, the drawings),
# not for the calculations. The file that gathers the generated moc files
# is most often empty and reads none.
function(vizu_entetes cible)
  if(VIZU_ENTETES_PRECOMPILEES)
    target_precompile_headers(${cible} PRIVATE ${VIZU_ENTETES_COMMUNES} ${ARGN})
    get_target_property(dossier ${cible} BINARY_DIR)
    set_source_files_properties(${dossier}/${cible}_autogen/mocs_compilation.cpp
      TARGET_DIRECTORY ${cible} PROPERTIES SKIP_PRECOMPILE_HEADERS ON)
  endif()
endfunction()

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

# vizu_tests(<folder> LIENS dep... [TRANCHES tst_x n ...]): one executable
# from the folder's tst_*.cpp files; each file holds one test class, all run
# by the shared launcher. A file named in TRANCHES with its count n is n
# CTest tests, "<folder>.tst_x.1" ... "<folder>.tst_x.<n>", each running one
# share of its cases (--tranche k/n), so that a long file runs side by side
# with itself.
function(vizu_tests dossier)
  cmake_parse_arguments(ARG "" "" "LIENS;TRANCHES" ${ARGN})
  file(GLOB sources CONFIGURE_DEPENDS
    ${CMAKE_CURRENT_SOURCE_DIR}/*.cpp
    ${CMAKE_CURRENT_SOURCE_DIR}/*.h)
  if(NOT sources)
    return()
  endif()
  set(nom tests_${dossier})
  add_executable(${nom} ${sources})
  target_compile_options(${nom} PRIVATE -Wall -Wextra)
  # Tests have no form of their own: they read the application's generated one.
  set_target_properties(${nom} PROPERTIES AUTOUIC OFF)
  target_link_libraries(${nom} PRIVATE ${ARG_LIENS} lanceurTests)
  # The window's and the views' tests read many widgets; the others few. A
  # folder of one or two files reads the headers once or twice anyway.
  list(LENGTH sources fichiers)
  if(fichiers GREATER 2 AND ARG_LIENS MATCHES "^(application|documents|vue3d)$")
    vizu_entetes(${nom} <QtTest> <QtWidgets>)
  elseif(fichiers GREATER 2)
    vizu_entetes(${nom} <QtTest> <QColor> <QImage> <QPointF> <QVector2D>)
  endif()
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
    if(NOT fichier MATCHES "^tst_")
      continue()
    endif()
    list(FIND ARG_TRANCHES ${fichier} place)
    if(place LESS 0)
      add_test(NAME ${dossier}.${fichier} COMMAND ${ecran} $<TARGET_FILE:${nom}> --fichier ${fichier})
      set_tests_properties(${dossier}.${fichier} PROPERTIES TIMEOUT ${VIZU_DELAI_TEST}
        ENVIRONMENT "${VIZU_ENVIRONNEMENT_TESTS}")
      continue()
    endif()
    math(EXPR place "${place} + 1")
    list(GET ARG_TRANCHES ${place} parts)
    foreach(k RANGE 1 ${parts})
      set(test ${dossier}.${fichier}.${k})
      add_test(NAME ${test}
        COMMAND ${ecran} $<TARGET_FILE:${nom}> --fichier ${fichier} --tranche ${k}/${parts})
      # The shares of a long file start before the short files, which then
      # fill the cores as the shares end.
      set_tests_properties(${test} PROPERTIES TIMEOUT ${VIZU_DELAI_TEST}
        ENVIRONMENT "${VIZU_ENVIRONNEMENT_TESTS}" COST 1000)
    endforeach()
  endforeach()
endfunction()
