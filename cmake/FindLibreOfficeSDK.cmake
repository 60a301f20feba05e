# Finds the LibreOffice SDK (Debian's libreoffice-dev) for C++ UNO clients.
#
# Result variables:
#   LibreOfficeSDK_FOUND
#   LibreOfficeSDK_PROGRAM_DIR   the office's program directory (soffice, fundamentalrc, types.rdb)
#   LibreOfficeSDK_INCLUDE_DIR   the base headers (cppu, rtl, sal, com/sun/star/uno/Any.h ...)
#   LibreOfficeSDK_CPPUMAKER     the generator of the com/sun/star headers
# Imported target:
#   LibreOfficeSDK::URE          headers, defines and the four UNO runtime libraries
# Function:
#   libreoffice_generate_uno_headers(<target> TYPES <type>...)
#     generates, at build time, the headers of the listed UNO types (and of the
#     types they depend on) into the build tree and puts them on <target>'s
#     private include path. The folder is also <target>'s property
#     LIBREOFFICE_UNO_INCLUDE_DIR, for the white-box tests of <target>.
#
# Hints: LibreOfficeSDK_ROOT (the office's base directory, /usr/lib/libreoffice by default).

set(_lo_roots ${LibreOfficeSDK_ROOT} $ENV{LibreOfficeSDK_ROOT} /usr/lib/libreoffice /opt/libreoffice)

find_path(LibreOfficeSDK_PROGRAM_DIR NAMES fundamentalrc types.rdb
  PATHS ${_lo_roots} PATH_SUFFIXES program NO_DEFAULT_PATH)
find_path(LibreOfficeSDK_INCLUDE_DIR NAMES cppuhelper/bootstrap.hxx
  PATHS /usr/include/libreoffice ${_lo_roots} PATH_SUFFIXES sdk/include NO_DEFAULT_PATH)
find_program(LibreOfficeSDK_CPPUMAKER NAMES cppumaker
  PATHS ${_lo_roots} PATH_SUFFIXES sdk/bin NO_DEFAULT_PATH)

set(_lo_library_names uno_cppuhelpergcc3 uno_cppu uno_salhelpergcc3 uno_sal)
set(_lo_library_dirs)
set(_lo_library_vars)
foreach(_lo_name ${_lo_library_names})
  find_library(LibreOfficeSDK_${_lo_name}_LIBRARY NAMES ${_lo_name}
    PATHS ${_lo_roots} PATH_SUFFIXES sdk/lib program NO_DEFAULT_PATH)
  get_filename_component(_lo_dir "${LibreOfficeSDK_${_lo_name}_LIBRARY}" DIRECTORY)
  list(APPEND _lo_library_dirs "-L${_lo_dir}")
  list(APPEND _lo_library_vars LibreOfficeSDK_${_lo_name}_LIBRARY)
endforeach()
list(REMOVE_DUPLICATES _lo_library_dirs)
# The libraries are linked by name from their folder, not by their full path:
# for a full path CMake would put the folder on the build tree's search path
# and pad that path with an empty entry for the install step, and an empty
# entry makes the loader search the current directory. The one search path is
# the program directory below.
set(_lo_libraries ${_lo_library_dirs})
foreach(_lo_name ${_lo_library_names})
  list(APPEND _lo_libraries "-l${_lo_name}")
endforeach()

include(FindPackageHandleStandardArgs)
find_package_handle_standard_args(LibreOfficeSDK
  REQUIRED_VARS LibreOfficeSDK_PROGRAM_DIR LibreOfficeSDK_INCLUDE_DIR LibreOfficeSDK_CPPUMAKER ${_lo_library_vars})

if(LibreOfficeSDK_FOUND AND NOT TARGET LibreOfficeSDK::URE)
  add_library(LibreOfficeSDK::URE INTERFACE IMPORTED)
  # The SDK's headers are not -Wall -Wextra clean: take them as system headers.
  set_target_properties(LibreOfficeSDK::URE PROPERTIES
    INTERFACE_SYSTEM_INCLUDE_DIRECTORIES "${LibreOfficeSDK_INCLUDE_DIR}"
    INTERFACE_INCLUDE_DIRECTORIES "${LibreOfficeSDK_INCLUDE_DIR}"
    INTERFACE_COMPILE_DEFINITIONS "UNX;GCC;LINUX;CPPU_ENV=gcc3"
    INTERFACE_LINK_LIBRARIES "${_lo_libraries}"
    # The runtime libraries and the bridges they load live in the program
    # directory, which is on no loader path.
    )
endif()

mark_as_advanced(LibreOfficeSDK_PROGRAM_DIR LibreOfficeSDK_INCLUDE_DIR LibreOfficeSDK_CPPUMAKER ${_lo_library_vars})

function(libreoffice_generate_uno_headers target)
  cmake_parse_arguments(PARSE_ARGV 1 _arg "" "" "TYPES")
  set(out_dir ${CMAKE_CURRENT_BINARY_DIR}/${target}_uno_include)
  set(stamp ${out_dir}/generated.stamp)
  list(JOIN _arg_TYPES "$<SEMICOLON>" type_list)
  add_custom_command(OUTPUT ${stamp}
    COMMAND ${CMAKE_COMMAND} -E make_directory ${out_dir}
    COMMAND ${LibreOfficeSDK_CPPUMAKER} -Gc -O${out_dir} "-T${type_list}"
            ${LibreOfficeSDK_PROGRAM_DIR}/types.rdb ${LibreOfficeSDK_PROGRAM_DIR}/types/offapi.rdb
    COMMAND ${CMAKE_COMMAND} -E touch ${stamp}
    DEPENDS ${CMAKE_CURRENT_LIST_FILE}
    COMMENT "Generating the UNO headers of ${target}"
    VERBATIM)
  add_custom_target(${target}_uno_headers DEPENDS ${stamp})
  add_dependencies(${target} ${target}_uno_headers)
  target_include_directories(${target} SYSTEM PRIVATE ${out_dir})
  set_target_properties(${target} PROPERTIES LIBREOFFICE_UNO_INCLUDE_DIR ${out_dir})
endfunction()
