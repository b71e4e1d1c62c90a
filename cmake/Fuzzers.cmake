# The libFuzzer targets need clang, while the rest of the project builds with g++: they are built as a
# separate project (tests/fuzz) with clang, and each target runs briefly over its committed corpus as a test.
include(ExternalProject)
find_program(CLANGXX clang++ REQUIRED)
find_program(CLANGC clang REQUIRED)
set(FUZZ_BINARY_DIR ${CMAKE_CURRENT_BINARY_DIR}/fuzz)
ExternalProject_Add(fuzzers
    SOURCE_DIR ${CMAKE_CURRENT_SOURCE_DIR}/tests/fuzz
    BINARY_DIR ${FUZZ_BINARY_DIR}
    CMAKE_ARGS -DCMAKE_CXX_COMPILER=${CLANGXX} -DCMAKE_C_COMPILER=${CLANGC} -DCMAKE_BUILD_TYPE=RelWithDebInfo
               -DFERNWOOD_ROOT=${CMAKE_CURRENT_SOURCE_DIR} -G Ninja
    BUILD_ALWAYS ON
    INSTALL_COMMAND "")

file(GLOB FUZZ_SOURCES CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/tests/fuzz/fuzz_*.cpp)
foreach(source IN LISTS FUZZ_SOURCES)
    get_filename_component(name ${source} NAME_WE)
    string(REGEX REPLACE "^fuzz_" "" reader ${name})
    set(corpus ${CMAKE_CURRENT_SOURCE_DIR}/tests/fuzz/corpus/${reader})
    set(work ${FUZZ_BINARY_DIR}/new-inputs/${reader})
    # New inputs go to the new-inputs folder; the committed corpus is only read.
    add_test(NAME fuzz.${reader}
             COMMAND sh -c "mkdir -p '${work}' && exec '${FUZZ_BINARY_DIR}/${name}' -max_total_time=${FERNWOOD_FUZZ_SECONDS} -timeout=10 -rss_limit_mb=4096 '${work}' '${corpus}'")
endforeach()
