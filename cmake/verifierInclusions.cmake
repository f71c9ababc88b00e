# Checks that includes go one way between the source folders:
#   app -> documents -> view3d -> the structures -> geometry, report
# A folder includes its own headers and those of lower folders only; no
# structure includes another structure, and geometry and report include
# nothing of each other.
#   cmake -DRACINE=<project>/src -P verifierInclusions.cmake
set(niveau_geometry 1)
set(niveau_report 1)
foreach(structure vault honeycombdome zome heliyurt heliyurtcover geodome)
  set(niveau_${structure} 2)
endforeach()
set(niveau_view3d 3)
set(niveau_documents 4)
set(niveau_app 5)

file(GLOB_RECURSE fichiers ${RACINE}/*.h ${RACINE}/*.cpp)
# The folder of every header; the form header that uic writes belongs to app.
set(dossier_ui_fenPrincipale.h app)
foreach(fichier IN LISTS fichiers)
  file(RELATIVE_PATH relatif ${RACINE} ${fichier})
  string(REGEX REPLACE "/.*" "" dossier ${relatif})
  get_filename_component(nom ${fichier} NAME)
  set(dossier_${nom} ${dossier})
endforeach()

set(fautes 0)
foreach(fichier IN LISTS fichiers)
  file(RELATIVE_PATH relatif ${RACINE} ${fichier})
  string(REGEX REPLACE "/.*" "" dossier ${relatif})
  if(NOT DEFINED niveau_${dossier})
    message(SEND_ERROR "${relatif} : dossier ${dossier} sans niveau")
    math(EXPR fautes "${fautes} + 1")
    continue()
  endif()
  file(STRINGS ${fichier} lignes REGEX "^[ \t]*#[ \t]*include[ \t]*\"")
  foreach(ligne IN LISTS lignes)
    string(REGEX REPLACE "^[^\"]*\"([^\"]*)\".*" "\\1" inclus ${ligne})
    get_filename_component(inclus ${inclus} NAME)
    set(cible ${dossier_${inclus}})
    if(cible AND NOT cible STREQUAL dossier
       AND NOT niveau_${cible} LESS niveau_${dossier})
      message(SEND_ERROR "${relatif} inclut ${inclus} de ${cible}")
      math(EXPR fautes "${fautes} + 1")
    endif()
  endforeach()
endforeach()
if(fautes GREATER 0)
  message(FATAL_ERROR "${fautes} inclusion(s) à contre-sens")
endif()
