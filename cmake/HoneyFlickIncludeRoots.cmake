# The include roots of the layers. Every include names its file from a layer's folder
# (platform/..., game/..., app/...), so what a layer may include is what its root holds;
# a wrong include does not compile. The roots live in the build folder:
#   engine    platform/ without its backend folders: the engine and the device interfaces
#   game      the engine's platform/ and game/
#   backend   all of platform/, backends included
# The app, the tests, the benchmarks and the fuzz targets see all of src/.
#
# A backend folder is any folder inside a platform module (platform/<module>/<backend>/:
# audio/sdl, services/null, ...): a module keeps its interface at its own level and its
# backends one level down. The rule, not a list of names, keeps a new backend out.

set(HF_SOURCE_ROOT ${PROJECT_SOURCE_DIR}/src)
set(HF_INCLUDE_ROOTS ${CMAKE_BINARY_DIR}/include-roots)
set(HF_ENGINE_INCLUDE_ROOT ${HF_INCLUDE_ROOTS}/engine)
set(HF_GAME_INCLUDE_ROOT ${HF_INCLUDE_ROOTS}/game)
set(HF_BACKEND_INCLUDE_ROOT ${HF_INCLUDE_ROOTS}/backend)
set(HF_BACKEND_FOLDER_REGEX "/src/platform/[^/]+/[^/]+/")

# A symbolic link at `link` to `target`, left alone when it is already there.
function(hf_link target link)
  if(IS_SYMLINK ${link})
    file(READ_SYMLINK ${link} current)
    if(current STREQUAL target)
      return()
    endif()
    file(REMOVE ${link})
  endif()
  get_filename_component(folder ${link} DIRECTORY)
  file(MAKE_DIRECTORY ${folder})
  file(CREATE_LINK ${target} ${link} SYMBOLIC)
endfunction()

# The engine root mirrors the interface headers one link per file, so a backend folder
# has no way in. The glob runs again at build time: a header added or removed reruns
# the configure, which adds its link or drops the stale one.
function(hf_mirror_platform_interfaces)
  file(GLOB_RECURSE headers CONFIGURE_DEPENDS ${HF_SOURCE_ROOT}/platform/*.h)
  list(FILTER headers EXCLUDE REGEX "${HF_BACKEND_FOLDER_REGEX}")
  set(wanted)
  foreach(header ${headers})
    file(RELATIVE_PATH rel ${HF_SOURCE_ROOT} ${header})
    list(APPEND wanted ${HF_ENGINE_INCLUDE_ROOT}/${rel})
    hf_link(${header} ${HF_ENGINE_INCLUDE_ROOT}/${rel})
  endforeach()
  file(GLOB_RECURSE present LIST_DIRECTORIES false ${HF_ENGINE_INCLUDE_ROOT}/*)
  foreach(link ${present})
    if(NOT link IN_LIST wanted)
      file(REMOVE ${link})
    endif()
  endforeach()
endfunction()

hf_mirror_platform_interfaces()
hf_link(${HF_ENGINE_INCLUDE_ROOT}/platform ${HF_GAME_INCLUDE_ROOT}/platform)
hf_link(${HF_SOURCE_ROOT}/game ${HF_GAME_INCLUDE_ROOT}/game)
hf_link(${HF_SOURCE_ROOT}/platform ${HF_BACKEND_INCLUDE_ROOT}/platform)

