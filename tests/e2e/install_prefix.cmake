# Installs the build into a fresh prefix, as a user installs it, for the end-to-end test of the
# installed program; fails unless the program is then there to run. The build's install manifest
# keeps listing the user's own install.
#
#   cmake -DBUILD_DIR=<build> -DPREFIX=<dir> -P install_prefix.cmake
cmake_minimum_required(VERSION 3.25)
include(${CMAKE_CURRENT_LIST_DIR}/../packaging/install_apart.cmake)

foreach(var BUILD_DIR PREFIX)
    if(NOT DEFINED ${var})
        message(FATAL_ERROR "${var} is not set")
    endif()
endforeach()
file(REMOVE_RECURSE "${PREFIX}")
unset(ENV{DESTDIR})
kovi_install_apart("${BUILD_DIR}" "${PREFIX}" rc out)
if(NOT rc EQUAL 0)
    message(FATAL_ERROR "cmake --install ${BUILD_DIR} --prefix ${PREFIX}: exit ${rc}\n${out}")
endif()
if(NOT EXISTS "${PREFIX}/bin/kovi" OR IS_DIRECTORY "${PREFIX}/bin/kovi")
    message(FATAL_ERROR "not installed: ${PREFIX}/bin/kovi")
endif()
message(STATUS "installed into ${PREFIX}")
