# One library per module folder, its sources found by glob so that adding a file needs no
# edit here; tests and benchmarks likewise, one executable per folder.

set(LF_WARNINGS -Wall -Wextra -Wpedantic -Wshadow -Wnon-virtual-dtor -Wold-style-cast
    -Wcast-align -Woverloaded-virtual -Wnull-dereference -Wimplicit-fallthrough -Werror)
# GCC 12's flow-based warnings misfire inside libstdc++ (std::string, std::function) once the
# optimiser inlines it; they stay on in unoptimised builds, where they are reliable.
set(LF_OPTIMISED_WARNING_EXCEPTIONS -Wno-restrict -Wno-maybe-uninitialized -Wno-array-bounds
    -Wno-stringop-overflow -Wno-stringop-overread -Wno-null-dereference -Wno-mismatched-new-delete)
# clang (the fuzz build) knows some of GCC's warnings under other names, or not at all.
if(CMAKE_CXX_COMPILER_ID STREQUAL "Clang")
  list(APPEND LF_OPTIMISED_WARNING_EXCEPTIONS -Wno-unknown-warning-option)
endif()
set(LF_SANITIZER_FLAGS -fsanitize=address,undefined -fno-omit-frame-pointer -fno-sanitize-recover=all)

function(lf_apply_flags target)
  get_target_property(kind ${target} TYPE)
  if(kind STREQUAL "INTERFACE_LIBRARY")
    return()
  endif()
  target_compile_options(${target} PRIVATE ${LF_WARNINGS}
    $<$<NOT:$<OR:$<CONFIG:Debug>,$<CONFIG:>>>:${LF_OPTIMISED_WARNING_EXCEPTIONS}>)
  if(LF_SANITIZE)
    target_compile_options(${target} PRIVATE ${LF_SANITIZER_FLAGS})
    target_link_options(${target} PRIVATE -fsanitize=address,undefined)
  endif()
  if(LF_FUZZ)
    # Coverage for libFuzzer in every library; only the fuzz targets link its main.
    target_compile_options(${target} PRIVATE -fsanitize=fuzzer-no-link)
  endif()
endfunction()

# lf_module(NAME target DIR folder [DEPS ...]): a static library of every .cpp under DIR
# (an interface library when the folder holds only headers).
function(lf_module)
  cmake_parse_arguments(M "" "NAME;DIR" "DEPS" ${ARGN})
  file(GLOB_RECURSE sources CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/${M_DIR}/*.cpp)
  if(sources)
    add_library(${M_NAME} STATIC ${sources})
    target_include_directories(${M_NAME} PUBLIC ${CMAKE_SOURCE_DIR})
    target_link_libraries(${M_NAME} PUBLIC ${M_DEPS})
    lf_apply_flags(${M_NAME})
  else()
    add_library(${M_NAME} INTERFACE)
    target_include_directories(${M_NAME} INTERFACE ${CMAKE_SOURCE_DIR})
    target_link_libraries(${M_NAME} INTERFACE ${M_DEPS})
  endif()
  if(LF_SANITIZE AND sources)
    target_link_options(${M_NAME} INTERFACE -fsanitize=address,undefined)
  endif()
endfunction()

# lf_tests(NAME target DIR folder [DEPS ...]): one GoogleTest executable of every .cpp under DIR.
function(lf_tests)
  cmake_parse_arguments(T "" "NAME;DIR" "DEPS" ${ARGN})
  file(GLOB_RECURSE sources CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/${T_DIR}/*.cpp)
  if(NOT sources)
    return()
  endif()
  add_executable(${T_NAME} ${sources})
  target_link_libraries(${T_NAME} PRIVATE ${T_DEPS} GTest::gtest GTest::gmock GTest::gtest_main)
  target_include_directories(${T_NAME} PRIVATE ${CMAKE_SOURCE_DIR})
  target_compile_definitions(${T_NAME} PRIVATE LF_SOURCE_DIR="${CMAKE_SOURCE_DIR}")
  lf_apply_flags(${T_NAME})
  gtest_discover_tests(${T_NAME} DISCOVERY_MODE PRE_TEST
                       PROPERTIES ENVIRONMENT "LF_SOURCE_DIR=${CMAKE_SOURCE_DIR}")
endfunction()

# lf_bench(NAME target DIR folder [DEPS ...]): one Google Benchmark executable of a folder.
function(lf_bench)
  cmake_parse_arguments(B "" "NAME;DIR" "DEPS" ${ARGN})
  file(GLOB_RECURSE sources CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/${B_DIR}/*.cpp)
  if(NOT sources)
    return()
  endif()
  add_executable(${B_NAME} ${sources})
  target_link_libraries(${B_NAME} PRIVATE ${B_DEPS} benchmark::benchmark benchmark::benchmark_main)
  target_include_directories(${B_NAME} PRIVATE ${CMAKE_SOURCE_DIR})
  target_compile_definitions(${B_NAME} PRIVATE LF_CONTENT_DIR="${CMAKE_SOURCE_DIR}/content")
  target_compile_options(${B_NAME} PRIVATE ${LF_WARNINGS} ${LF_OPTIMISED_WARNING_EXCEPTIONS})
endfunction()
